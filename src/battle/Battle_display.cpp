// The battle's displays: the player's HP, the enemy's gauges and the typed message window.
#include <string>

#include "battle/Battle.h"
#include "platform/base/Utf16.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"

namespace zen {

void Battle::myhpFunc() {
  // The shown number and fill are kept apart from myhp: hpStep gets the pair last shown and
  // returns the next, so the display can trail the real HP.
  const battle::HpShown s = battle::hpStep({tmyhp, tmyhpbar}, myhp, myhpm);
  tmyhp = s.number;
  tmyhpbar = s.fill;
  const std::string t = std::to_string(tmyhp) + "/" + std::to_string(myhpm);
  for (const char* n : {"hptxt", "hptxtback"})
    if (auto tf = mc->getChildByNameAs<TextField>(n); tf && tf->text() != t) tf->setText(t);
  if (auto bar = mc->getChildByNameAs<MovieClip>("myhpbar"))
    if (auto b = bar->getChildByName("b")) b->setScaleX(tmyhpbar);
}

void Battle::layGauges() {
  gauges = battle::gaugeLayout(enehpm, eneysyokiiti);
  for (int32_t r = 0; r < 4; ++r) {
    auto& row = enehpbarRows[r];
    row->setVisible(r < gauges.rows);
    row->setY(gauges.rowY[r]);
  }
  for (int32_t i = 0; i < battle::kGauges; ++i) {
    // Five gauges to a row, named from g1: index 7 is g3 in the second row, as 7 / 5 = 1 and 7 % 5
    // + 1 = 3.
    auto g = enehpbarRows[i / 5]->getChildByNameAs<MovieClip>("g" + std::to_string(i % 5 + 1));
    if (!g) continue;
    g->setVisible(gauges.shown[i]);
    if (auto b = g->getChildByName("b")) b->setScaleX(gauges.fill[i]);
  }
}

void Battle::setGaugeRows(double width) {
  // 400 is the full width, where the scale is 1; introGaugeWidth stops at the same value.
  for (auto& row : enehpbarRows) row->setScaleX(width / 400);
}

void Battle::enehpFunc() {
  const int32_t before = gauges.top;
  battle::gaugeStep(gauges, enehp, enehpm);
  // A step can move the top gauge on, so both the old and the new one are redrawn; the old would
  // otherwise keep its last look.
  for (int32_t i : {before, gauges.top}) {
    auto g = enehpbarRows[i / 5]->getChildByNameAs<MovieClip>("g" + std::to_string(i % 5 + 1));
    if (!g) continue;
    g->setVisible(gauges.shown[i]);
    if (auto b = g->getChildByName("b")) b->setScaleX(std::max(0.0, gauges.fill[i]));
  }
}

void Battle::textEEF(Event&) {
  if (txt != ttxt) {
    ttxt = txt;
    txti = 0;
  }
  const int32_t length = int32_t(utf16Length(ttxt));
  if (txti < length + 5) {
    txti = battle::typeStep(txti, length);
    // Cut by UTF-16 length rather than bytes, so a multi-byte character is not split by its bytes.
    // The count may be below zero, which shows nothing yet.
    const std::string shown = utf16Prefix(ttxt, std::size_t(std::max(0, txti)));
    battleTF->setText(shown);
    battlebTF->setText(shown);
  } else if (battleTF->text() != ttxt) {
    battleTF->setText(ttxt);
    battlebTF->setText(ttxt);
  }
}

void Battle::addTextBattleLogNouUpdata(const std::string& str) {
  for (int i = 5; i > 0; --i) txtbattlelog[i] = txtbattlelog[i - 1];
  txtbattlelog[0] = str;
  std::string all;
  for (int i = 0; i < 6; ++i) all += (i ? "\n" : "") + txtbattlelog[i];
  txt = ttxt = all;
  // Far past any text's length, so textEEF does not type the log out; setting ttxt along with txt
  // keeps it from starting over.
  txti = 1 << 30;
  battleTF->setText(all);
  battlebTF->setText(all);
}

}  // namespace zen
