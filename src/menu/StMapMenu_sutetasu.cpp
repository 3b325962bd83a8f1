/*
 * Lets the player spread free status points over five stats and stores the result in GData on OK.
 * While the page is open, sutetasuEEF animates the hero each frame, polls the finger and hands it
 * to allot, which owns the pending points and their pace; preview and buttonStates then bring
 * texts and buttons in line with allot. The stats in GData stay untouched until MMU handles OK, so
 * CANCEL and BACK just drop the pending state. start and leave are a pair: the listeners and
 * buttons added by one are removed by the other.
 */
#include "menu/StMapMenu_sutetasu.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/AssetRegistry.h"
#include "battle/GameOverRules.h"
#include "core/GData.h"
#include "core/Game.h"
#include "core/L.h"
#include "core/SeBgm.h"
#include "field/StageMap.h"
#include "menu/StMapMenu.h"
#include "menu/StMapMenu_top.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Event.h"
#include "platform/display/Make.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "toolkit/BlButton.h"
#include "toolkit/ModalDialog.h"
#include "toolkit/Select2YNDialog.h"
#include "toolkit/Tool_Text.h"

namespace zen {

namespace {

// Row i starts at 308 + i * 56, which puts AGI at 476 and LUC at 532. The stat names, the notes
// and the ALL and HALF buttons are all placed from this grid, so they move together.
constexpr int32_t kRowY = 308;
constexpr int32_t kRowStep = 56;
constexpr int32_t kStatButtonY = 672;
// The notes under AGI and LUC.
constexpr int32_t kNoteSize = 15;
// From the notes' left edge to the right edge of the stat plate (52 + 536).
constexpr double kNoteRoom = 588 - 66;

template <class T>
std::shared_ptr<T> named(const std::shared_ptr<MovieClip>& clip, const std::string& name) {
  auto o = clip ? clip->getChildByNameAs<T>(name) : nullptr;
  return o ? o : make<T>();
}

std::string num(int64_t v) { return std::to_string(v); }

// Dimming and touch go together. fingerOn reads the same mouseEnabled flag, so a dimmed button is
// also skipped when the finger is polled.
void live(BlButton& b, bool on) {
  b.setAlpha(on ? 1 : 0.5);
  b.setMouseEnabled(on);
}

}  // namespace

// A gain of 15 with a fraction of 0.5 gives 7.5, cut to 7, and reads "+15(+7)"; with 0.05 it gives
// 0.75, cut to 0, and reads "+15". The isfinite test is needed because a NaN also compares unequal
// to 0.
std::string StMapMenu_sutetasu::previewText(int64_t gain, double fraction) {
  if (gain == 0) return "";
  const double b = std::trunc(double(gain) * fraction);
  std::string s = "+" + num(gain);
  if (b != 0 && std::isfinite(b)) s += "(+" + formatNumber(b) + ")";
  return s;
}

StMapMenu_sutetasu::StMapMenu_sutetasu(Game* g, StMapMenu* p) : ga(g), par(p) {
  art_ = AssetRegistry::instance().clip("menusutetasumc");
  if (!art_) art_ = make<MovieClip>();
  addChild(art_);
  // The order fixes the indexes used below: 0 to 4 are the stat values, 5 the free points, 6 to 10
  // the gain previews and 11 the pending count.
  for (const char* n : {"t1", "t2", "t3", "t4", "t5", "t6", "t11", "t22", "t33", "t44", "t55", "t66"})
    sutetasuTextFV.push_back(named<TextField>(art_, n));
  lvstrtf = named<TextField>(art_, "lvstrtf");
  lvtxt = named<TextField>(art_, "lvtxt");
  gtxt = named<TextField>(art_, "gtxt");
  exptxt = named<TextField>(art_, "exptxt");
  if (auto bar = art_->getChildByNameAs<MovieClip>("expbar")) expbarFill = bar->getChildByName("b");
  if (!expbarFill) expbarFill = make<Sprite>();
  lvstrtf->setText(L::Str("LV", "LV", "LV", "LV", "LV", "NV", "LV"));

  SBit = make<Bitmap>(nullptr, false);
  SBit->setX(68);
  SBit->setY(196);
  SBit->setScaleX(3);
  SBit->setScaleY(3);
  addChild(SBit);

  const int32_t lf = L::FontNum();
  auto text = [&](int32_t x, int32_t y, int32_t font, int32_t size, const std::string& s, uint32_t c = 0xFFFFFF) {
    auto t = Tool_Text::TFLEFTGet(x, y, font, size, c, s);
    labels_.push_back(t);
    return t;
  };
  text(52, 144, lf, 18,
       L::Str("ステータスポイントを振り分けるとステータスを\n"
              "\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000"
              "強化することができます。",
              "\nYou can upgrade your status by distributing Stat Point.", "\n只要分配能力點數就可以強化素質",
              "\n将属性点分配后，可以强化属性", "스테이터스 포인트를 분배하면\n스테이터스를 강화하는 것이 가능합니다 ",
              "Puedes subir tus atributos\ndistribuyendo los Puntos de atributo",
              "\nStatus dapat diperkuat dengan membagi Stat Point"));
  text(180, 232, 1, 20, L::Str("所持金", "MONEY", "MONEY", "MONEY", "MONEY", "DINERO", "MONEY"), 0xFFE08A);
  const std::string statNames[5] = {"HP", L::Str("攻撃力", "ATK"), L::Str("防御力", "DEF"), L::Str("素早さ", "AGI"),
                                    L::Str("運", "LUC")};
  for (int32_t i = 0; i < 5; ++i) text(66, kRowY + i * kRowStep, 1, 22, statNames[i], 0xFFE08A);
  auto agiNote = text(66, kRowY + 3 * kRowStep + 28, lf, kNoteSize,
       L::Str("連続攻撃、クリティカル率は素早さに依存します。", "Combo attack and critical rate depend on AGI.",
              "AGI影響連續攻擊、必殺率", "连击、暴击率取决于AGI", "연속공격、크리티컬률은 AGI에 의존",
              "Las combinaciones de ataques y el porcentaje de críticos dependen de la AGI",
              "Serangan beruntun dan rasio kritis tergantung pada AGI"),
       0xC8D4F0);
  auto lucNote = text(66, kRowY + 4 * kRowStep + 28, lf, kNoteSize,
       L::Str("クリティカル率、獲得アイテム・金額は運に依存します。",
              "Critical rate, gained items, and gained money depend on LUC.", "LUC影響必殺率、獲得道具、金額",
              "暴击率、所得物品、金额取决于LUC", "크리티컬률、획득아이템、금액은 LUC에 의존",
              "El porcentaje de críticos, los objetos y el dinero obtenidos dependen de la LUC",
              "Rasio kritis, perolehan item dan jumlah uang tergantung pada LUC"),
       0xC8D4F0);
  // A note longer than the stat plate (the Spanish ones) is drawn a little narrower to stay on
  // it, at the same size.
  for (auto* note : {&agiNote, &lucNote})
    if (const double w = (*note)->width(); w > kNoteRoom) (*note)->setScaleX(kNoteRoom / w);
  auto small = text(66, 592, 1, 20, L::Str("残り", "", "", "", "", "", ""));
  // The word before this label is non-empty in the first language alone, so the 44 of extra room
  // is added just for that one.
  text(66 + (L::LNum == 0 ? 44 : 0), 592, lf, 20,
       L::Str("ステータスポイント", "Stat Point", "能力點數", "属性点", "스테이터스 포인트", "Puntos de atributo",
              "Stat Point"));
  (void)small;
  text(66, 624, lf, 14,
       L::Str("ステータスポイントはレベルアップすると獲得できます。", "Stat Point can be gained when a level up occurs.",
              "只要升級就能獲得能力點數", "升级后可获得属性点", "스테이터스 포인트는 레벨업하면 획득할 수 있습니다",
              "Podrás conseguir puntos de atributo al subir de nivel", "Stat Point didapat jika naik level"),
       0xC8D4F0);
  text(60, 646, lf, 14,
       L::Str("強化するステータスを選択してください。（長押し可能）",
              "Please select the status you would like to upgrade (button can be long pushed)",
              "請選擇要強化的能力(可以長按住)", "请选择强化属性(可以长按)", "강화할 스테이터스를 선택해주세요 (길게 누르기 가능)",
              "Selecciona el atributo que quieras subir (puedes dejarlo pulsado)",
              "Pilih status yang akan diperkuat (bisa dengan menekan lama)"));
  for (const auto& t : labels_) addChild(t);

  // The push order from here on must match the Button enum, since buttonStates, fingerOn and MMU
  // find the buttons by index. They are built once here and put on the page by start.
  for (int32_t i = 0; i < 5; ++i)
    sutetasusBV.push_back(make<BlButton>(52 + i * 108, kStatButtonY, 104, 56, Tool_Text::TFBlGet(24, statNames[i], 0, 0, 1)));
  sutetasusBV.push_back(make<BlButton>(110, 748, 200, 56, Tool_Text::TFBlGet(26, L::Str("キャンセル", "CANCEL"))));
  sutetasusBV.push_back(make<BlButton>(330, 748, 200, 56, Tool_Text::TFBlGet(26, L::Str("決定", "OK"))));
  sutetasusBV.push_back(make<BlButton>(90, 836, 460, 80, Tool_Text::TFBlGet(36, L::modoru())));
  // ALL goes first to fill indexes 8 to 12, then HALF for 13 to 17, although HALF stands to the
  // left on the screen (444 against 520).
  for (int32_t kind = 0; kind < 2; ++kind) {
    const std::string label = kind == 0 ? L::Str("極振", "ALL") : L::Str("半振", "HALF");
    for (int32_t i = 0; i < 5; ++i)
      sutetasusBV.push_back(make<BlButton>(kind == 0 ? 520 : 444, kRowY - 8 + i * kRowStep, 70, 44,
                                           Tool_Text::TFBlGet(20, label, 0, 0, 1), nullptr, 1, 0, 0, 12,
                                           i == 4 ? 24 : 20));
  }
}

StMapMenu_sutetasu::~StMapMenu_sutetasu() = default;

// The frame listener doubles as the open flag: start adds it and leave removes it, so no separate
// state has to be kept in step.
bool StMapMenu_sutetasu::isOpen() const { return hasListener(Event::ENTER_FRAME, this, &StMapMenu_sutetasu::sutetasuEEF); }

void StMapMenu_sutetasu::start() {
  auto& g = *ga->gdata;
  par->addChild(std::static_pointer_cast<StMapMenu_sutetasu>(self()));
  SBitSyu = 0;
  SBitMotion = 0;
  if (!g.SBitDV.empty() && !g.SBitDV[0].empty()) SBit->setBitmapData(g.SBitDV[0][0]);
  lvtxt->setText(num(g.lv));
  gtxt->setText(num(g.g) + "G");
  exptxt->setText(formatNumber(g.exp) + "/" + formatNumber(g.onenextexp));
  expbarFill->setScaleX(StMapMenu_sutetasuAllot::expBarFraction(g.exp, g.onenextexp));
  // Must come before buttonStates, which decides from allot's counts what can be touched.
  allot.reset(g.stPt);
  statsText();
  addEventListener(MouseEvent::MOUSE_UP, this, &StMapMenu_sutetasu::MMU);
  addEventListener(Event::ENTER_FRAME, this, &StMapMenu_sutetasu::sutetasuEEF);
  for (const auto& b : sutetasusBV) addChild(b);
  buttonStates();
}

// Redraws the stored values and wipes the previews, so it fits opening and OK, when nothing is
// pending. The position of the pending count is measured after t6 has its new text, because it
// depends on that width.
void StMapMenu_sutetasu::statsText() {
  const auto& g = *ga->gdata;
  const int64_t base[5] = {g.hp, g.atk, g.def, g.speed, g.luk};
  const int64_t bonus[5] = {g.ehp, g.eatk, g.edef, g.espeed, g.eluk};
  for (int32_t i = 0; i < 5; ++i) sutetasuTextFV[i]->setText(GameOverRules::statText(base[i], bonus[i]));
  auto& t6 = *sutetasuTextFV[5];
  t6.setText(num(g.stPt));
  for (int32_t i = 6; i < 12; ++i) sutetasuTextFV[i]->setText("");
  // The pending count reads as a deduction right after the free points.
  sutetasuTextFV[11]->setX(t6.x() + t6.width() - 2);
}

// Writes just the entries that are not 0 and clears nothing. That is enough while points are being
// added, as pending counts do not shrink then; CANCEL and statsText do the clearing.
void StMapMenu_sutetasu::preview() {
  const auto& g = *ga->gdata;
  const double frac[5] = {g.ebhp, g.ebatk, g.ebdef, g.ebspeed, g.ebluk};
  for (int32_t i = 0; i < 5; ++i)
    if (allot.gain[i] != 0) sutetasuTextFV[6 + i]->setText(previewText(allot.gain[i], frac[i]));
  if (allot.tstPt != 0) sutetasuTextFV[11]->setText("-" + num(allot.tstPt));
}

void StMapMenu_sutetasu::buttonStates() {
  const bool stats = allot.statButtonsLive();
  for (int32_t i = 0; i < 5; ++i) {
    live(*sutetasusBV[HP + i], stats);
    live(*sutetasusBV[AllHP + i], stats);
    live(*sutetasusBV[HalfHP + i], stats);
  }
  // A run that has started but not yet pended a point also counts, so CANCEL can stop it from its
  // first frame.
  const bool decide = allot.tstPt > 0 || allot.gokuhurion || allot.hanhurion;
  live(*sutetasusBV[Cancel], decide);
  live(*sutetasusBV[Ok], decide);
  live(*sutetasusBV[Back], true);
}

void StMapMenu_sutetasu::sutetasuEEF(Event&) {
  heroFrame();
  allotFrame();
}

// A pose lasts 90 frames, then another row of SBitDV is drawn by lot. Where the table has no
// picture for the row and column, the last one stays up.
void StMapMenu_sutetasu::heroFrame() {
  const auto& rows = ga->gdata->SBitDV;
  if (SBitMotion >= 90) {
    auto draw = [] { return std::min(toInt(Random::next() * 10), 9); };
    int32_t s = draw();
    // Rows 3, 5 and 6 are drawn again once, so they can still come up but less often. Row 9 has to
    // survive two more draws: with a uniform random number it appears about 13 times in 10000.
    if (s == 3 || s == 5 || s == 6) s = draw();
    if (s == 9) s = draw();
    if (s == 9) s = draw();
    SBitSyu = s;
    SBitMotion = 0;
  }
  const std::size_t row = std::size_t(SBitSyu);
  // Three pictures of four frames each: motion 0 to 3 shows column 0, 4 to 7 column 1, 8 to 11
  // column 2, then it starts over. Row 9 stays on column 0.
  const std::size_t col = SBitSyu == 9 ? 0 : std::size_t((SBitMotion % 12) / 4);
  if (row < rows.size() && col < rows[row].size() && rows[row][col]) SBit->setBitmapData(rows[row][col]);
  SBitMotion += 1;
}

// Polls the pointer instead of waiting for events, because a held finger must count on each frame.
// stat is written only on a hit, and the group order decides if buttons overlap.
StMapMenu_sutetasuAllot::Hit StMapMenu_sutetasu::fingerOn(int32_t& stat) const {
  using Hit = StMapMenu_sutetasuAllot::Hit;
  const Stage* st = stage();
  if (!st) return Hit::None;
  const double x = st->mouseX(), y = st->mouseY();
  const struct {
    int32_t first;
    Hit hit;
  } groups[] = {{HP, Hit::Stat}, {AllHP, Hit::All}, {HalfHP, Hit::Half}};
  for (const auto& gr : groups)
    for (int32_t i = 0; i < 5; ++i) {
      const auto& b = *sutetasusBV[gr.first + i];
      if (b.mouseEnabled() && b.parent() && b.hitTestPoint(x, y)) {
        stat = i;
        return gr.hit;
      }
    }
  return Hit::None;
}

bool StMapMenu_sutetasu::dialogUp() const {
  return ModalDialog::openOver(*ga) != nullptr;
}

// The early return skips allot.frame altogether, so a running ALL or HALF stands still while the
// dialog is up and goes on afterwards.
void StMapMenu_sutetasu::allotFrame() {
  // A finger polled on a dialog's button must not pend points under it.
  if (dialogUp()) return;
  int32_t stat = 0;
  const bool running = allot.gokuhurion || allot.hanhurion;
  // A run has its own stat and ignores the finger, so there is no need to look for one.
  const auto hit = running ? StMapMenu_sutetasuAllot::Hit::None : fingerOn(stat);
  const int64_t before = allot.tstPt;
  const bool wasRunning = running;
  const auto f = allot.frame(ga->mousedown, hit, stat);
  if (f.click) ga->sebgm->ok2start();
  if (allot.tstPt != before || f.allStarted || wasRunning || allot.hanhurion) preview();
  buttonStates();
}

void StMapMenu_sutetasu::MMU(MouseEvent& e) {
  auto* t = e.target();
  auto& g = *ga->gdata;
  if (t == sutetasusBV[Cancel].get()) {
    ga->sebgm->okstart();
    // reset also clears the ALL and HALF flags, so CANCEL ends a run as well as dropping its
    // points.
    allot.reset(g.stPt);
    for (int32_t i = 6; i < 12; ++i) sutetasuTextFV[i]->setText("");
    buttonStates();
  } else if (t == sutetasusBV[Ok].get()) {
    ga->sebgm->okstart();
    // keep reads the pending gains, so it has to run before the reset below, and that reset needs
    // the new g.stPt to start the next allotment from what is left.
    const auto kept = allot.keep({g.hp, g.atk, g.def, g.speed, g.luk}, g.stPt, g.tukattastpt);
    int32_t* base[5] = {&g.hp, &g.atk, &g.def, &g.speed, &g.luk};
    for (std::size_t i = 0; i < 5; ++i) *base[i] = kept.base[i];
    g.stPt = kept.stPt;
    g.tukattastpt = kept.tukattastpt;
    // Called once the new base stats are in place and before statsText reads the bonuses next to
    // them.
    g.EqStUpdate();
    allot.reset(g.stPt);
    statsText();
    buttonStates();
    // Comes last, when the stats, the free points and the spent points all hold their new values.
    g.sodataFunc_Status(1);
  } else if (t == sutetasusBV[Back].get()) {
    // Leaving would lose the pending points, so the player is asked first. With none pending the
    // page closes at once.
    if (allot.tstPt > 0) {
      ga->sebgm->okstart();
      // The dialog holds the page weakly, so its answer does nothing if the page is gone. The
      // locked pointer keeps the page alive until leave returns, which still uses par after the
      // page is off its parent.
      std::weak_ptr<StMapMenu_sutetasu> page = std::static_pointer_cast<StMapMenu_sutetasu>(self());
      ga->addChild(make<Select2YNDialog>(
          L::Str("決定ボタンを押さないとステータスは強化されません。\n戻りますか?",
                 "Status will not be upgraded if you do not push the OK button.\nReturn to the MAIN MENU?",
                 "必須按下OK按鈕才能強化能力", "只有点击OK按钮，才能开始强化属性。",
                 "OK버튼을 누르지 않으면 스테이터스가 강화되지 않습니다",
                 "El atributo no subirá hasta que no pulses el botón OK",
                 "Status tidak akan diperkuat jika tidak menekan tombol OK"),
          [page] {
            if (auto p = page.lock()) p->leave();
          }));
    } else {
      if (g.stPt == 0 && ga->stagemap) ga->stagemap->tyuEnd();
      ga->sebgm->okstart();
      leave();
    }
  }
}

// Pending points are dropped without touching GData. The same object can be opened again, since
// start puts the buttons, the listeners and the hero picture back.
void StMapMenu_sutetasu::leave() {
  removeEventListener(MouseEvent::MOUSE_UP, this, &StMapMenu_sutetasu::MMU);
  removeEventListener(Event::ENTER_FRAME, this, &StMapMenu_sutetasu::sutetasuEEF);
  for (const auto& b : sutetasusBV)
    if (b->parent() == this) removeChild(b);
  SBit->setBitmapData(nullptr);
  allot.reset(0);
  if (auto* p = parent()) p->removeChild(this);
  par->top->startf();
}

}  // namespace zen
