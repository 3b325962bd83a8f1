/*
 * Runs the result screen of a finished run: it fades in over the stage, counts up the level,
 * reveals the hero panel and then the lower panel with its buttons. The constructor builds what
 * does not depend on the run's figures; startf adds the rest and starts two frame listeners, one
 * for the fade and one that steps eefmode from 0 to 4. On reaching 4, HighLvUpdata offers the
 * score and stores a new best, and MMU begins to accept taps. The title button leads to endf,
 * which closes and saves the run before the stage map takes over.
 */
#include "battle/GameOver.h"

#include <algorithm>
#include <string>

#include "battle/GameOverRules.h"
#include "battle/GameOverTexts.h"
#include "core/Const.h"
#include "core/GData.h"
#include "core/Game.h"
#include "core/GameSaveData.h"
#include "core/L.h"
#include "core/ScoreCheck.h"
#include "core/SeBgm.h"
#include "core/SoData.h"
#include "services/Ranking.h"
#include "services/Sns.h"
#include "field/StageMap.h"
#include "menu/StMapMenu.h"
#include "platform/base/Numbers.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Event.h"
#include "platform/display/Make.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "toolkit/BlButton.h"
#include "toolkit/Select1Dialog.h"
#include "toolkit/Select2YNDialog.h"
#include "toolkit/Tool_Text.h"
#include "toolkit/WindowBackWallSh.h"

#include "assets/AssetRegistry.h"

namespace zen {

namespace {

int32_t H(int32_t y960, int32_t y1080) { return Const::Gamen2Get(y960, y1080); }

// Gives null when the picture is not registered, and the buttons are then made with a null
// picture.
std::shared_ptr<BitmapData> picture(const char* name) {
  auto img = AssetRegistry::instance().sharedPicture(name);
  return img ? BitmapData::sharing(img) : nullptr;
}

// A run's stats in the order HP, ATK, DEF, AGI, LUC.
struct Stat {
  // The run's own value and the part added to it, kept apart because the record stores both as
  // separate texts. The pointers below lead into the save record, so a Stat is meant for use
  // within one call.
  int32_t base, bonus;
  std::optional<std::string>* baseText;
  std::optional<std::string>* shown;
  std::optional<std::string>* bonusText;
};

}  // namespace

// Keeps the language and mode it was built for, so that builtForNow can judge it later. If the
// level clip is missing, an empty clip takes its place, and the code after it can use
// gameovertext1 without a null test.
GameOver::GameOver(Game* g) : GameOverVar(g), builtForLanguage_(L::LNum), builtForHardmode_(g->gdata->hardmode) {
  // What the first frames show depends on no run but its language and mode, so it can be
  // built on an idle frame before the run ends (StageMap's results made ahead).
  buildHeadline();
  gameovertext1 = AssetRegistry::instance().clip("gameovertext1mc");
  if (!gameovertext1) gameovertext1 = make<MovieClip>();
  gameovertext1->setX(40);
  gameovertext1->setY(H(214, 262));
  addChild(gameovertext1);
  if (L::LNum == 5)
    if (auto u = gameovertext1->getChildByNameAs<TextField>("lvstrtf")) u->setText("NV");
  showLevel(0);
}

// A screen made ahead is usable only while both values still match, since its texts and the hard
// mode badge are fixed at construction.
bool GameOver::builtForNow() const {
  return builtForLanguage_ == L::LNum && builtForHardmode_ == ga->gdata->hardmode;
}

GameOver::~GameOver() = default;

// buildLowerPanel has to come first of the three builders: it creates sp2, to which the other two
// add texts. The fade and the stages run side by side on separate listeners. MMU is attached at
// once but ignores taps until eefmode is 4.
void GameOver::startf() {
  ga->addChild(std::static_pointer_cast<GameOver>(self()));
  fadeFrames_ = 0;
  setAlpha(GameOverRules::fadeInAlpha(0));
  addEventListener(Event::ENTER_FRAME, this, &GameOver::fadeEEF);
  ga->sebgm->bgmstop();
  ga->sebgm->bgmstartf(15);
  buildLowerPanel();
  buildCharacterPanel();
  buildStatistics();
  lv = 0;
  eefmode = 0;
  eefi = 0;
  SBitMotion = 0;
  addEventListener(Event::ENTER_FRAME, this, &GameOver::gameoverEEF);
  addEventListener(MouseEvent::MOUSE_UP, this, &GameOver::MMU);
}

void GameOver::showLevel(int64_t v) {
  if (auto t = gameovertext1->getChildByNameAs<TextField>("lvtxt")) t->setText(std::to_string(v));
}

// The panel starts invisible, at opacity 0 and deaf to the mouse; stage 3 of gameoverEEF undoes
// all of this. Its place above the backdrop is looked up through back, which must already be a
// child.
void GameOver::buildLowerPanel() {
  const auto& g = *ga->gdata;
  const auto& rec = *ga->gamesavedata;
  sp2 = make<Sprite>();
  sp2->graphics().beginFill(0xFFFFFF, 0.23);
  sp2->graphics().drawRect(20, H(508, 590), 600, H(440, 474));
  sp2->graphics().endFill();
  sp2->setVisible(false);
  sp2->setAlpha(0);
  sp2->setMouseEnabled(false);
  sp2->setMouseChildren(false);
  // Under the headline and the level, just over the backdrop.
  addChildAt(sp2, getChildIndex(back.get()) + 1);

  const int32_t rowA = H(768, 880), rowB = H(858, 980);
  soubiBl = make<BlButton>(30, rowA, 280, 64, Tool_Text::TFBlGet(24, GameOverTexts::equipButton()));
  rankinguBl = make<BlButton>(330, rowA, 280, 64, Tool_Text::TFBlGet(24, GameOverTexts::rankingButton()));
  titleBl = make<BlButton>(30, rowB, 250, 76, Tool_Text::TFBlGet(28, GameOverTexts::titleButton()));
  tweetBl = make<BlButton>(452, rowB - 2, 80, 80, nullptr, picture("twitterpng"));
  lineButton = make<BlButton>(540, rowB - 2, 80, 80, nullptr, picture("linepng"));
  for (const auto& b : {soubiBl, rankinguBl, titleBl, tweetBl, lineButton}) sp2->addChild(b);
  // The button is still created for other languages, so MMU can compare against it without a null
  // test; it is hidden and moved off the screen instead.
  if (L::LNum != 0) {
    lineButton->setVisible(false);
    lineButton->setX(-1000);
  }
  // gameovercount is raised in endf, so here it does not yet include this run. Without the review
  // button hyoukaBl stays null, which MMU checks for.
  if (GameOverRules::reviewShown(rec.gameovercount)) {
    hyoukaBl = make<BlButton>(292, rowB, 150, 76, Tool_Text::TFBlGet(22, GameOverTexts::reviewButton()));
    sp2->addChild(hyoukaBl);
  }

  sp2->addChild(make<WindowBackWallSh>(318, H(588, 688), 286, 120));
  sp2->addChild(Tool_Text::TFLANGet(328, H(594, 694), 11, 0, 0, GameOverTexts::tutorialNote()));

  // Must be asked before HighLvUpdata raises Highlv to this run's level, after which the
  // comparison would be made against the run itself.
  newBest_ = GameOverRules::newBest(g.lv, rec.Highlv);
  if (newBest_) {
    bestLabel = Tool_Text::TFCENTERGet(0, H(516, 600), 640, L::FontNum(), 24, 0xFFE08A, GameOverTexts::bestLevel());
    sp2->addChild(bestLabel);
  }
  gtxt = Tool_Text::TFCENTERGet(0, H(550, 640), 640, L::FontNum(), 24, 0xFFFFFF, GameOverTexts::money(g.g));
  sp2->addChild(gtxt);
}

void GameOver::buildHeadline() {
  addChild(Tool_Text::TFCENTERGet(0, H(100, 126), 640, L::FontNum(), 52, 0xFFFFFF, GameOverTexts::headline()));
  addChild(Tool_Text::TFCENTERGet(0, H(170, 204), 640, 1, 26, 0xFFE08A, "Result"));
  if (ga->gdata->hardmode != 0) {
    auto badge = make<Sprite>();
    auto t = Tool_Text::TFLEFTGet(0, 0, L::FontNum(), 26, 0xFF5864, GameOverTexts::hardBadge());
    t->setX(12);
    t->setY(6);
    badge->addChild(t);
    // The frame follows the text: 12 pixels of room at each side and 6 above and below, so a text
    // of 60 by 30 gets a frame of 84 by 42.
    const double w = t->width() + 24, h = t->height() + 12;
    badge->graphics().lineStyle(6, 0xFF5864);
    badge->graphics().drawRect(0, 0, w, h);
    badge->setX(470);
    badge->setY(H(112, 140));
    badge->setRotation(-6);
    addChild(badge);
  }
}

// Shows a forecast of the character's experience: with 100 stored and a run of level 25, total is
// 125. a is the character level before the run and b the one after it. The record itself is not
// changed until endf adds the run's level.
void GameOver::buildCharacterPanel() {
  const auto& g = *ga->gdata;
  auto& rec = *ga->gamesavedata;
  kyaraSP = make<Sprite>();
  kyaraSP->graphics().beginFill(0xFFFFFF, 0.23);
  kyaraSP->graphics().drawRect(20, 0, 600, 150);
  kyaraSP->graphics().endFill();
  kyaraSP->setY(H(346, 410));
  kyaraSP->setVisible(false);
  addChild(kyaraSP);
  SBit = make<Bitmap>(nullptr, false);
  if (!g.SBitDV.empty() && !g.SBitDV[0].empty()) SBit->setBitmapData(g.SBitDV[0][0]);
  SBit->setX(44);
  SBit->setY(26);
  SBit->setScaleX(3);
  SBit->setScaleY(3);
  kyaraSP->addChild(SBit);

  const int32_t hero = std::clamp(g.heronum, 0, int32_t(rec.kyarakutaKozinExp.size()) - 1);
  const int64_t cur = rec.kyarakutaKozinExp.empty() ? 0 : rec.kyarakutaKozinExp[std::size_t(hero)];
  const int64_t total = cur + g.lv;
  const int32_t a = GameSaveData::getkyaraLv(toInt(double(cur)));
  const int32_t b = GameSaveData::getkyaraLv(toInt(double(total)));
  std::string text;
  if (rec.kyarakutalv == 0) {
    text = GameOverTexts::K1() + "\n\n" + GameOverTexts::K2();
  } else {
    text = GameOverTexts::K1() + "\n\n\n";
    if (rec.okKyaraLvUp()) {
      text += GameOverTexts::K3(g.lv, total) + "\n" + (a == b ? GameOverTexts::K4(a) : GameOverTexts::K6(a, b));
      // When the level stays the same an extra note goes into the lower panel, which is why sp2
      // must exist by now.
      bonusNote_ = a == b;
    } else {
      text += "\n\n" + GameOverTexts::K7(a);
    }
  }
  kyaraSP->addChild(Tool_Text::TFLANGet(160, 8, 17, 0, 0, text));
  if (bonusNote_) sp2->addChild(Tool_Text::TFLANGet(322, H(712, 812), 12, 0, 0, GameOverTexts::K5()));
}

void GameOver::buildStatistics() {
  const auto& g = *ga->gdata;
  const auto s = GameOverTexts::stats(g.sumg, g.deadcount, GameOverRules::bossesBeaten(g.bossHanteiV), g.BattleTimes);
  sp2->addChild(Tool_Text::TFLANGet(36, H(590, 690), 16, 0, 0, s.labels));
  if (!s.values.empty()) sp2->addChild(Tool_Text::TFLANGet(36, H(590, 690), 16, 0, 0, s.values));
}

// The stage map is hidden once this screen is fully opaque; hiding it earlier would show a gap
// through the fade. fadeInAlpha has to reach 1, or the listener would stay attached.
void GameOver::fadeEEF(Event&) {
  fadeFrames_ += 1;
  setAlpha(GameOverRules::fadeInAlpha(fadeFrames_));
  if (alpha() < 1) return;
  removeEventListener(Event::ENTER_FRAME, this, &GameOver::fadeEEF);
  if (ga->stagemap) ga->stagemap->setVisible(false);
}

// Stages: 0 waits, 1 counts the level, 2 fades in the hero panel and plays the pose, 3 fades in
// the lower panel, 4 is the resting state. eefi is the frame counter of the current stage and must
// be 0 when the next one begins.
void GameOver::gameoverEEF(Event&) {
  const auto& g = *ga->gdata;
  switch (eefmode) {
    case 0:
      if (++eefi >= GameOverRules::kWaitFrames) {
        eefmode = 1;
        eefi = 0;
      }
      break;
    case 1:
      lv = GameOverRules::countStep(lv, g.lv);
      ga->sebgm->lvupstart();
      showLevel(GameOverRules::shownLevel(lv, g.lv));
      // Ends when the count has passed the run's level, not when it meets it: for level 40, a
      // count of 40 goes on for another frame. countStep must therefore be able to step beyond
      // g.lv. showLevel is given shownLevel's figure, not the raw count.
      if (lv > g.lv) {
        eefmode = 2;
        eefi = 0;
      }
      break;
    case 2:
      if (eefi == 0) {
        kyaraSP->setVisible(true);
        kyaraSP->setAlpha(0);
      } else if (eefi <= GameOverRules::kPanelFadeFrames) {
        // The conversion to double matters: as whole numbers the quotient would be 0 until the
        // last step. Halfway through the fade it gives 0.5.
        kyaraSP->setAlpha(eefi / double(GameOverRules::kPanelFadeFrames));
      } else if (eefi >= GameOverRules::kPoseStart) {
        // With fewer than nine rows of hero pictures this is an empty row, so the bounds test
        // below fails and the hero keeps the current picture while the pose time still runs out.
        const auto& row = g.SBitDV.size() > 8 ? g.SBitDV[8] : std::vector<std::shared_ptr<BitmapData>>{};
        const std::size_t f = std::size_t(GameOverRules::victoryFrame(SBitMotion));
        if (f < row.size() && row[f]) SBit->setBitmapData(row[f]);
        SBitMotion += 1;
        if (SBitMotion >= GameOverRules::kPoseFrames) {
          eefmode = 3;
          eefi = 0;
          // Leaves the switch before eefi is increased, so stage 3 starts from 0.
          break;
        }
      }
      eefi += 1;
      break;
    case 3:
      sp2->setVisible(true);
      eefi += 1;
      sp2->setAlpha(GameOverRules::lowerPanelAlpha(eefi));
      if (sp2->alpha() >= 1) {
        // Buttons take input only when fully visible. The listener is removed before HighLvUpdata,
        // which must run once per screen because it opens a dialog and may save.
        sp2->setMouseEnabled(true);
        sp2->setMouseChildren(true);
        eefmode = 4;
        removeEventListener(Event::ENTER_FRAME, this, &GameOver::gameoverEEF);
        HighLvUpdata();
      }
      break;
    default:
      break;
  }
}

// True if the run records a starting version equal to the present one and its level passes the
// plausibility test for its mode. A run without a recorded version gets no offer.
bool GameOver::offerDue() const {
  const auto& g = *ga->gdata;
  return g.startGameVersion && *g.startGameVersion == ga->appVar &&
         ScoreCheck::plausible(g.lv, g.lvC2, g.hardmode);
}

// Computed when the dialog calls back, from the same level, mode and player id that are current at
// that moment.
int32_t GameOver::scoreCheckValue() const {
  const auto& g = *ga->gdata;
  return ScoreCheck::checkValue(g.lv, ga->gamesavedata->playerid, g.hardmode);
}

void GameOver::HighLvUpdata() {
  auto& g = *ga->gdata;
  auto& rec = *ga->gamesavedata;
  if (offerDue()) {
    // The dialog holds a weak pointer, so it does not keep this screen alive; if the screen is
    // gone by the time of the answer, nothing is sent.
    std::weak_ptr<GameOver> self_ = std::static_pointer_cast<GameOver>(self());
    ga->addChild(make<Select2YNDialog>(GameOverTexts::D1(g.lv), [self_] {
      if (auto s = self_.lock()) s->ga->ranking->AddScore(s->ga->gdata->lv, s->scoreCheckValue());
    }));
  } else if (L::LNum == 0) {
    ga->addChild(make<Select1Dialog>(GameOverTexts::D2(g.lv)));
  }
  Stat stats[5] = {{g.hp, g.ehp, &rec.shpn, &rec.shp, &rec.sehpn},
                   {g.atk, g.eatk, &rec.satkn, &rec.satk, &rec.seatkn},
                   {g.def, g.edef, &rec.sdefn, &rec.sdef, &rec.sedefn},
                   {g.speed, g.espeed, &rec.sspeedn, &rec.sspeed, &rec.sespeedn},
                   {g.luk, g.eluk, &rec.slukn, &rec.sluk, &rec.selukn}};
  // A record that has no stats yet gets the base texts even if this run is not a new best. The
  // save below belongs to the new best alone.
  if (!rec.shpn)
    for (auto& s : stats) *s.baseText = std::to_string(s.base);
  if (GameOverRules::newBest(g.lv, rec.Highlv)) {
    rec.Highlv = g.lv;
    for (auto& s : stats) {
      *s.baseText = std::to_string(s.base);
      *s.shown = GameOverRules::statText(s.base, s.bonus);
      *s.bonusText = std::to_string(s.bonus);
    }
    // Stops at the shortest of 8 slots and the two lists, so neither list is read or written past
    // its end.
    for (std::size_t i = 0; i < 8 && i < rec.HighItemEquip.size() && i < g.ItemEquip.size(); ++i)
      rec.HighItemEquip[i] = g.ItemEquip[i];
    rec.sodataFunc(1);
  }
}

// Taps are ignored until stage 4 and again once endf has begun. Buttons are told apart by
// comparing the event's target with each pointer.
void GameOver::MMU(MouseEvent& e) {
  if (eefmode != 4 || ending_) return;
  auto* t = e.target();
  auto& g = *ga->gdata;
  if (t == soubiBl.get()) {
    ga->sebgm->okstart();
    ga->stmapmenu->GameOverStartf();
  } else if (t == rankinguBl.get()) {
    ga->sebgm->okstart();
    ga->ranking->Open(nullptr, g.hardmode);
  } else if (t == titleBl.get()) {
    ga->sebgm->okstart();
    // Highlv already includes this run here, since HighLvUpdata ran when stage 4 was reached. With
    // a warning, endf waits for the dialog's answer; without one it runs at once.
    if (GameOverRules::titleWarning(g.g, ga->gamesavedata->Highlv)) {
      std::weak_ptr<GameOver> self_ = std::static_pointer_cast<GameOver>(self());
      ga->addChild(make<Select2YNDialog>(GameOverTexts::D3(g.g), [self_] {
        if (auto s = self_.lock()) s->endf();
      }));
    } else {
      endf();
    }
  } else if (t == tweetBl.get()) {
    ga->sebgm->okstart();
    // Counted and saved on the tap itself, whereas the other share button counts inside the
    // callback it passes on.
    ga->gamesavedata->tweetcount += 1;
    ga->gamesavedata->sodataFunc(1);
    ga->sns->twitter(GameOverTexts::share(g.lv));
  } else if (t == lineButton.get()) {
    ga->sebgm->okstart();
    GameSaveData* rec = ga->gamesavedata.get();
    ga->sns->line(GameOverTexts::share(g.lv, true), [rec] {
      rec->linecount += 1;
      rec->sodataFunc(1);
    });
  } else if (hyoukaBl && t == hyoukaBl.get()) {
    ga->sebgm->okstart();
    ga->rebyuFunc();
  }
}

// The ending_ flag makes a second call harmless, for instance from a dialog answered after the run
// was closed. The level and items are read from g after EndGame, so EndGame has to leave them in
// place.
void GameOver::endf() {
  if (ending_) return;
  ending_ = true;
  removeEventListener(Event::ENTER_FRAME, this, &GameOver::gameoverEEF);
  removeEventListener(Event::ENTER_FRAME, this, &GameOver::fadeEEF);
  removeEventListener(MouseEvent::MOUSE_UP, this, &GameOver::MMU);
  auto& g = *ga->gdata;
  auto& rec = *ga->gamesavedata;
  g.EndGame();
  rec.gameovercount += 1;
  // Comes after the increment, so the run is listed under its own number: the first run as 1.
  GameOverRules::pushRun(rec.gameovercountV, rec.gameovercount);
  // Element by element: the record's vectors keep their own lengths.
  const auto copyInto = [](std::vector<int32_t>& to, const std::vector<int32_t>& from) {
    for (std::size_t i = 0; i < to.size() && i < from.size(); ++i) to[i] = from[i];
  };
  copyInto(rec.gameItemEquip, g.ItemEquip);
  copyInto(rec.gameItemBUKIKazu, g.ItemBUKIKazu);
  copyInto(rec.gameItemBOUGUKazu, g.ItemBOUGUKazu);
  copyInto(rec.gameItemAKUSEKazu, g.ItemAKUSEKazu);
  rec.gameItemEquipSetLockOkNum = g.ItemEquipSetLockOkNum;
  rec.gameItemEquipSetNum = g.ItemEquipSetNum;
  copyInto(rec.gameItemEquipSet1, g.ItemEquipSet1);
  copyInto(rec.gameItemEquipSet2, g.ItemEquipSet2);
  copyInto(rec.gameItemEquipSet3, g.ItemEquipSet3);
  copyInto(rec.gameItemEquipSet4, g.ItemEquipSet4);
  copyInto(rec.gameItemEquipSet5, g.ItemEquipSet5);
  if (rec.kyarakutalv != 0) rec.addExpKyarakutaKozinExp(g.lv);
  // The record and the run's end go to the device in one write: a run is never counted
  // (or its character experience added) without also being over.
  rec.sodataFunc(2);
  g.sodataFunc_Status(2);
  ga->sodata->flush();

  // Holds a reference to this screen, because removal from the parent may drop the last one while
  // the lines below still use ga.
  auto keep = std::static_pointer_cast<GameOver>(self());
  sp2->removeChildren();
  removeChildren();
  graphics().clear();
  if (auto* p = parent()) p->removeChild(this);
  ga->backBitDelFunc();
  if (ga->stagemap) ga->stagemap->EndToMenuGoToTitleFunc();
}

}  // namespace zen
