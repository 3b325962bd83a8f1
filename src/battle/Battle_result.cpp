// The win and loss results inside the battle's frame handler.
#include <algorithm>
#include <string>

#include "assets/AssetRegistry.h"
#include "battle/Battle.h"
#include "battle/BattleResultRules.h"
#include "battle/BattleTexts.h"
#include "battle/EfSp.h"
#include "core/GData.h"
#include "core/Game.h"
#include "core/Item.h"
#include "core/L.h"
#include "core/SeBgm.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/display/Make.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "toolkit/Tool_Text.h"

namespace zen {
namespace {

std::shared_ptr<TextField> field(const std::shared_ptr<MovieClip>& clip, const char* name) {
  // A missing clip or field gives null, which setText passes over, so a panel lacking a field is
  // still usable.
  return clip ? clip->getChildByNameAs<TextField>(name) : nullptr;
}

void setText(const std::shared_ptr<MovieClip>& clip, const char* name, const std::string& t) {
  if (auto tf = field(clip, name); tf && tf->text() != t) tf->setText(t);
}

}  // namespace

void Battle::EEFWinResultFunc() {
  // 110 builds the panel in one frame and leads to 112, the enemy's exit. That runs until the
  // panel is opaque, then 113 counts the gains up until winFinish sets 120. In 120 winCountUp
  // keeps running for the pose and the item's reveal.
  switch (mode) {
    case 110: winSetUp(); break;
    case 112: winExit(); break;
    case 113:
    case 120: winCountUp(); break;
    default: break;
  }
}

void Battle::winSetUp() {
  ga->sebgm->bgmstartf(7);
  auto& d = *ga->gdata;
  battleresultMc = AssetRegistry::instance().clip("BattleResultMc");
  // An empty clip stands in so that the labels and position calls below still work; the lookups of
  // its named children give null and are checked.
  if (!battleresultMc) battleresultMc = make<MovieClip>();
  battleresultMc->setX(40);
  battleresultMc->setY(290);
  battleresultMc->setAlpha(0);
  const int32_t lf = L::FontNum();
  auto goldLabel = Tool_Text::TFLEFTGet(24, 12, lf, 22, 0xBFD0FF, battletxt::goldLabel());
  battleresultMc->addChild(goldLabel);
  // The money label (Japanese only) stands in front of the money.
  auto moneyLabel = Tool_Text::TFLEFTGet(24, 52, lf, 20, 0xBFD0FF, battletxt::moneyLabel());
  battleresultMc->addChild(moneyLabel);
  if (auto gt = field(battleresultMc, "gtxt"); gt && !moneyLabel->text().empty())
    gt->setX(moneyLabel->x() + moneyLabel->width() + 10);
  battleresultMc->addChild(Tool_Text::TFLEFTGet(24, 88, lf, 22, 0xBFD0FF, battletxt::expLabel()));
  auto item = battleresultMc->getChildByNameAs<MovieClip>("item");
  if (item) {
    item->addChild(Tool_Text::TFLEFTGet(104, 8, lf, 18, 0xBFD0FF, battletxt::itemLabel()));
    item->setVisible(false);
  }
  addChild(battleresultMc);
  herogNumber = d.g;
  getG = g;
  getExp = exp;
  // Nothing is paid yet. mySumG holds the money to arrive at and getExpNokori the old and new
  // experience together, 30 + 100 = 130 for example; winCountUp works towards both over the
  // following frames.
  mySumG = battle::moneyAfterWin(d.g, g);
  getExpNokori = d.exp + exp;
  lvupsitanum = 0;
  SBitMotion = 0;
  itemgettxt = "";
  setText(battleresultMc, "gtxt", std::to_string(d.g) + "G");
  setText(battleresultMc, "gptxt", "+" + std::to_string(g) + "G");
  setText(battleresultMc, "exptxt", formatNumber(d.exp) + "/" + formatNumber(d.onenextexp));
  setText(battleresultMc, "expptxt", "+" + formatNumber(exp));
  // A need of zero or less gives an empty bar rather than a division by zero.
  if (auto bar = battleresultMc->getChildByNameAs<MovieClip>("expbar"))
    if (auto b = bar->getChildByName("b")) b->setScaleX(d.onenextexp > 0 ? std::clamp(d.exp / d.onenextexp, 0.0, 1.0) : 0);
  // Only prepared here; winExit puts it in the message window on the frames that ask for the
  // message.
  resultttxt = battletxt::winFirstLine() + battletxt::winGains(std::to_string(g), formatNumber(exp));
  if (getItemSyu != -1 && item) {
    const Item it = ga->ItemDataGet(getItemSyu, getItemlistnum);
    item->gotoAndStop(getItemSyu == 2 ? 2 : 1);
    item->setVisible(true);
    item->setAlpha(0);
    setText(item, "itemnametxt", it.name);
    itemBit = make<Bitmap>(it.BitD);
    // The icon is a child of the panel and not of item, so it needs item's position added and an
    // alpha of its own, which winCountUp changes along with item's.
    itemBit->setX(item->x() + 28);
    itemBit->setY(item->y() + 29);
    itemBit->setAlpha(0);
    battleresultMc->addChild(itemBit);
    BattleResultItemEn = AssetRegistry::instance().clip("BattleResultItemEnMc");
    if (BattleResultItemEn) {
      BattleResultItemEn->setX(320);
      BattleResultItemEn->setY(543);
      BattleResultItemEn->setWidth(440);
      BattleResultItemEn->setHeight(106);
      BattleResultItemEn->setAlpha(0);
      // Added to the battle itself after the panel, so its position is in battle coordinates and
      // it is drawn above the panel.
      addChild(BattleResultItemEn);
    }
    itemgettxt = "\n" + battletxt::dropLine(it.name);
  }
  mode = 112;
  // eefi counts frames within a mode, so it goes back to 0 with the change.
  eefi = 0;
}

void Battle::victoryPose() {
  heroFrame(8, battle::heroColumn(SBitMotion));
  // One step for each call. The count runs on from winExit into winCountUp, so the pose does not
  // jump back when the mode changes.
  ++SBitMotion;
}

void Battle::winExit() {
  const int32_t f = eefi;
  const battle::ExitFrame e = battle::exitFrame(f, eneBaseScale_);
  if (f <= 12) {
    ColorTransform ct;
    ct.redMultiplier = ct.greenMultiplier = ct.blueMultiplier = e.tint;
    eneBit->setColorTransform(ct);
    for (auto& row : enehpbarRows) row->setAlpha(e.tint);
  }
  if (e.moves) {
    eneBit->setY(eneBit->y() + e.dy);
    eneBit->setScaleX(e.scale);
    eneBit->setScaleY(e.scale);
    // Keeps the shrinking picture centred on 320: 200 wide at scale 0.5 is placed at 320 - 50 =
    // 270.
    eneBit->setX(320 - (eneBitD ? eneBitD->width() : 0) * e.scale / 2);
    eneBit->setAlpha(e.alpha);
    if (e.hidden) eneBit->setVisible(false);
  }
  if (e.pose) victoryPose();
  if (e.message) txt = resultttxt;
  if (f >= 22) {
    battleresultMc->setAlpha(e.panelAlpha);
    if (e.panelAlpha >= 1) {
      mode = 113;
      eefi = 0;
      // Leaving here keeps eefi at 0; the increment below would make winCountUp begin at frame 1.
      return;
    }
  }
  ++eefi;
}

void Battle::winCountUp() {
  auto& d = *ga->gdata;
  const int32_t f = eefi;
  // The dropped item's reveal.
  if (itemBit && f >= 35 && f <= 60) {
    auto& en = BattleResultItemEn;
    const double d1 = Random::next(), d2 = Random::next();
    // Without the glow clip its starting alpha and size are used instead, so the icon still fades
    // in.
    const battle::RevealFrame r =
        battle::revealFrame(f, en ? en->alpha() : 1, en ? en->width() : 440, en ? en->height() : 106, d1, d2);
    if (en) {
      en->setAlpha(r.glowAlpha);
      en->setWidth(r.glowWidth);
      en->setHeight(r.glowHeight);
    }
    if (r.iconChanges) {
      itemBit->setAlpha(r.iconAlpha);
      if (auto item = battleresultMc->getChildByNameAs<MovieClip>("item")) item->setAlpha(r.iconAlpha);
    }
  }
  // The pace is taken before levelStep, which may raise d.lv and d.onenextexp through the
  // callback.
  const battle::Pace pace = battle::paceOf(d.exp, getExp, d.onenextexp, lvupsitanum, d.lv);
  // levelStep does the arithmetic and calls back for each level it wants. The callback compares
  // d.lv before and after, so a level that did not rise is reported as such, and it reads
  // onenextexp after lvupFunc to hand over the new need.
  const battle::LevelStep step = battle::levelStep(getExpNokori, getExp, d.onenextexp, pace.n, [&d] {
    const int32_t before = d.lv;
    d.lvupFunc();
    return battle::LevelUp{d.lv != before, d.onenextexp};
  });
  getExpNokori = step.nokori;
  getExp = step.toHandOut;
  // Until the step reports done, the remainder lives in getExpNokori and is not written to d.exp
  // here.
  if (step.done) d.exp = step.nokori;
  lvupsitanum += step.levels;
  const bool leveled = step.levels > 0;
  for (int32_t i = 0; i < step.popups; ++i) efSp->LvUpTextSet(304, 650);
  if (leveled) {
    // Setting ttxt as well makes textEEF see no new text, so the level count changes in place
    // instead of the whole message being typed again.
    txt = ttxt = resultttxt + "\n" + battletxt::countingLine(std::to_string(lvupsitanum));
    ga->sebgm->lvupstart();
  }
  // The last argument tells the step that the closing is already done, which holds from mode 120
  // on, when this function still runs each frame.
  switch (battle::countUpStep(f, d.g, mySumG, getExp, mode != 113)) {
    case battle::CountUpStep::Gold: {
      const battle::GoldCount c = battle::goldStep(herogNumber, g, mySumG, pace.p);
      herogNumber = c.herogNumber;
      d.g = c.money;
      getG = c.getG;
      break;
    }
    case battle::CountUpStep::Finish: winFinish(); break;
    case battle::CountUpStep::Wait: break;
  }
  setText(battleresultMc, "gtxt", std::to_string(d.g) + "G");
  // The gain follows the money's right edge, which shifts as the number grows.
  if (auto gt = field(battleresultMc, "gtxt"))
    if (auto gp = field(battleresultMc, "gptxt")) gp->setX(gt->x() + gt->width() + 8);
  setText(battleresultMc, "gptxt", "+" + std::to_string(getG) + "G");
  const double need = d.onenextexp;
  double fill = need > 0 ? d.exp / need : 0;
  if (leveled) {
    // The counter spins while levels go by.
    const double spin = Random::next();
    // Display only, d.exp is not touched: with a need of 500 and a spin of 0.5 the field shows
    // 250/500.
    setText(battleresultMc, "exptxt", formatNumber(std::floor(spin * need)) + "/" + formatNumber(need));
    fill = Random::next();
  } else {
    setText(battleresultMc, "exptxt", formatNumber(d.exp) + "/" + formatNumber(need));
  }
  // Held at zero, as a remainder below it would print a minus sign after the plus.
  setText(battleresultMc, "expptxt", "+" + formatNumber(std::max(0.0, getExp)));
  if (auto bar = battleresultMc->getChildByNameAs<MovieClip>("expbar"))
    if (auto b = bar->getChildByName("b")) b->setScaleX(std::clamp(fill, 0.0, 1.0));
  victoryPose();
  // Also counts in mode 120, so the reveal on frames 35 to 60 still plays out when the counting
  // ends earlier.
  ++eefi;
}

void Battle::winFinish() {
  auto& d = *ga->gdata;
  const battle::WinClose w = battle::winClose(mySumG, d.sumg, g, lvupsitanum, d.GetPlusStPt, BossSyu,
                                              d.nokoriBattleTimes, d.MAXnokoriBattleTimes, d.onenextexp, d.exp);
  // The closing values replace the running count, so the money ends on what winClose makes of
  // mySumG, wherever the count-up had got to.
  d.g = w.money;
  getG = 0;
  d.sumg = w.sumg;
  d.nokoriBattleTimes = w.used;
  // Uses g and exp, the battle's full gains; getG and getExp have been counted down by now.
  std::string m = battletxt::closingGains(std::to_string(g), formatNumber(exp));
  if (lvupsitanum > 0) {
    m += battletxt::levelLine(std::to_string(lvupsitanum), std::to_string(d.lv), std::to_string(w.statPoints));
  } else {
    m += battletxt::nextLevelLine(formatNumber(w.nextNeed));
  }
  m += itemgettxt;
  m += w.refund > 0 ? battletxt::refundLine(std::to_string(w.refund), std::to_string(w.left))
                    : battletxt::pointLine(std::to_string(w.left));
  m += battletxt::winTouchLine(w.left > 0, ga->mousedown);
  txt = m;
  mode = 120;
}

void Battle::EEFLoseResultFunc() {
  auto& d = *ga->gdata;
  // Runs for a single frame: the battle points and the death count are charged here, and moving on
  // to 161 keeps them from being charged again.
  if (mode == 160) {
    ga->sebgm->bgmstopf(0.5);
    resultttxt = battletxt::lossFirst();
    txt = resultttxt;
    const battle::LossClose l = battle::lossClose(d.nokoriBattleTimes, d.MAXnokoriBattleTimes, d.hardmode == 1, d.deadcount);
    d.nokoriBattleTimes = l.used;
    d.deadcount = l.deadcount;
    heroFrame(9, 0);
    mode = 161;
    eefi = 0;
    return;
  }
  if (mode != 161) return;
  heroFrame(9, 0);
  const int32_t f = eefi;
  if (battle::lossDot(f)) {
    resultttxt += ".";
    // Both strings get the dot, so it is appended in place; with txt alone the message would be
    // retyped from the start.
    txt = ttxt = resultttxt;
  }
  if (f == battle::kLossEndFrame) {
    const int32_t left = battle::pointsLeft(d.MAXnokoriBattleTimes, d.nokoriBattleTimes);
    txt = battletxt::lossPoints(std::to_string(left)) + battletxt::lossTouchLine(left > 0);
    // Neither branch of this function handles 170, so the closing text stays and the frames stop
    // counting. The points shown already include the charge made in mode 160.
    mode = 170;
  }
  ++eefi;
}

}  // namespace zen
