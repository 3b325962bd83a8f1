// The field in play: the walking frame, the gauge and its rolls, a battle's start and
// return with its points, warps and notices, the BONUS button on the wall clock, the end of
// the run on the results screen and the way back to the title, the tutorial pages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <deque>
#include <vector>

#include "battle/Battle.h"
#include "battle/GameOver.h"
#include "battle/GameOverRules.h"
#include "core/GameSaveData.h"
#include "field/FieldScreen.h"
#include "field/StageMapBottomI.h"
#include "field/StageMapLoadSp.h"
#include "field/Tyutoriaru.h"
#include "menu/StMapMenu.h"
#include "menu/StMapMenu_top.h"
#include "core/Const.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Matrix.h"
#include "platform/store/KeyValueStore.h"
#include "toolkit/BlButton.h"
#include "toolkit/Select1Dialog.h"
#include "toolkit/Select2YNDialog.h"
#include "toolkit/SelectDialog.h"

using namespace zen;
using zen::test::FieldScreen;

namespace {

class StageMapFlowTest : public FieldScreen {
 protected:
  // A run on the map with walking active: the first page of the tutorial already seen.
  void walking(int32_t mode = 0) {
    walkingRun({1, 0, 0, 0}, mode);
    ASSERT_TRUE(walkingOn());
  }
  void tap(double x, double y) {
    stage->pointerDown(x, y);
    stage->pointerUp(x, y);
  }
  // The scripted random source: values in turn, then `rest`.
  void script(std::deque<double> v, double rest) {
    values = std::move(v);
    Random::setSource([this, rest] {
      if (values.empty()) return rest;
      double x = values.front();
      values.pop_front();
      return x;
    });
  }
  std::deque<double> values;
};

TEST_F(StageMapFlowTest, LeftwardWalkDoesNotCreepUpward) {
  walking();
  const int32_t y0 = map().sY;
  stage->pointerDown(map().sX - 200, y0);
  for (int i = 0; i < 20; ++i) {
    stage->pointerMove(map().sX - 200, y0);
    tick();
  }
  EXPECT_LT(map().sX, 320);
  EXPECT_EQ(map().sY, y0);
  EXPECT_EQ(map().SBitMUKI, 1);
}

TEST_F(StageMapFlowTest, FingerOnTheHeroFillsTheGaugeWithoutMoving) {
  script({}, 0.99);  // no roll succeeds before the certain one at 100
  walking();
  stage->pointerDown(320, 480);
  tick(10);
  EXPECT_EQ(map().sX, 320);
  EXPECT_EQ(map().sY, 480);
  EXPECT_NEAR(map().encount, 10 * 0.58, 1e-9);  // degree 0 in the first zone at level 1
  stage->pointerUp(320, 480);
  tick(5);
  EXPECT_NEAR(map().encount, 10 * 0.58, 1e-9);  // no finger, no gauge
  stage->pointerDown(320, 480);
  tick(200);
  // The gauge reached 100 and started the battle for certain.
  EXPECT_EQ(map().encount, -1);
  EXPECT_TRUE(map().BattleStartOn);
  EXPECT_EQ(game()->battle->parent(), game());
  EXPECT_FALSE(walkingOn());
}

TEST_F(StageMapFlowTest, RollAtAMarkUsesTheSquareOfTheGauge) {
  script({}, 0.26);
  walking();
  stage->pointerDown(320, 480);
  int frames = 0;
  while (map().encount != -1 && frames < 300) {
    tick();
    ++frames;
  }
  // The chance is the gauge's square, not the mark's: passing 50 the gauge stands at 50.46
  // (0.2546, under 0.26); passing 55 at 55.1 (0.3036) the battle starts, on frame 95.
  EXPECT_EQ(frames, 95);
}

TEST_F(StageMapFlowTest, BattleStartSpendsAPointAndUsesEveryCharge) {
  walking();
  auto& g = gd();
  g.StageLvBonasData1 = {21, 0, 53, 0, 0, 0, 0, 0, 0, 0};
  g.StageLvBonasData2 = {11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  g.StageLvBonasData3 = {0, 0, 0, 0, 0, 0, 0, 0, 0, 7};
  map().StageSLV = 0;
  map().BattleStertFunc();
  EXPECT_EQ(game()->battle->BounasSyu, 2);  // the last use still counts for this battle
  EXPECT_EQ(g.StageLvBonasData1, (std::vector<int32_t>{0, 0, 52, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(g.StageLvBonasData2[0], 0);
  EXPECT_EQ(g.StageLvBonasData3[9], 6);
  EXPECT_EQ(g.nokoriBattleTimes, 1);
  EXPECT_EQ(g.BattleTimes, 1);
  EXPECT_EQ(device.store("sodata")->getInt("Battle_BossSyu"), -1);
  EXPECT_EQ(device.store("sodata")->getBool("BattleStartOn"), true);
  // A second start in the same moment does nothing.
  MouseEvent e(MouseEvent::CLICK, false, 0, 0, false);
  map().KyouseiEnkauntoMouseDown(e);
  EXPECT_EQ(g.nokoriBattleTimes, 1);
}

TEST_F(StageMapFlowTest, LostBattleReturnsAfterEighteenFramesWithoutBonuses) {
  walking();
  map().BattleStertFunc();
  const auto before = gd().StageLvBonasData1;
  map().RestartToBattleFunc(1, -1);
  EXPECT_EQ(ticksUntilLoaded(), 18);
  EXPECT_FALSE(game()->battle->parent());
  EXPECT_EQ(map().encount, 0);
  EXPECT_FALSE(map().BattleStartOn);
  EXPECT_EQ(game()->gamesavedata->losebattle, 1);
  EXPECT_EQ(gd().StageLvBonasData1, before);
  EXPECT_TRUE(walkingOn());
  EXPECT_EQ(device.store("sodata")->getBool("BattleStartOn"), false);
}

TEST_F(StageMapFlowTest, BossWarpThenTutorialPageThenAbilityNotice) {
  walking();
  map().BattleStertFunc(9);
  game()->gamesavedata->winbattle = 0;
  game()->gamesavedata->sentousyuuryougoSettei = 0;
  map().RestartToBattleFunc(0, 9);  // the first win ever
  EXPECT_EQ(map().MapNum, 56);
  EXPECT_EQ(game()->gamesavedata->WinbossV[9], 1);
  EXPECT_EQ(gd().bossHanteiV[9], 1);
  EXPECT_EQ(game()->gamesavedata->kyarakutalv, 1);
  EXPECT_EQ(ticksUntilLoaded(), 27);
  EXPECT_EQ(map().sX, 320);
  EXPECT_EQ(map().sY, 530);
  // Page 1 first, with the MENU button blinking; the notice when it closes.
  auto page = dialog<Select1Dialog>();
  ASSERT_TRUE(page);
  EXPECT_EQ(game()->tyu->dataV, (std::vector<int32_t>{1, 1, 0, 0}));
  EXPECT_EQ(game()->gamesavedata->winbattle, 1);
  EXPECT_TRUE(map().tyuBlinking());
  EXPECT_FALSE(walkingOn());
  press(*page->button());
  auto notice = dialog<Select1Dialog>();
  ASSERT_TRUE(notice);
  EXPECT_NE(notice, page);
  press(*notice->button());
  EXPECT_FALSE(dialog<Select1Dialog>());
  EXPECT_TRUE(walkingOn());
  EXPECT_FALSE(game()->stmapmenu->parent());
}

TEST_F(StageMapFlowTest, BonusesAfterAWarpLandOnTheDestination) {
  walking();
  map().BattleStertFunc(9);
  const std::vector<int32_t> left = gd().StageLvBonasData1;  // block 1's record as the battle began
  script({}, 0.2);  // every roll draws a bonus
  map().RestartToBattleFunc(0, 9);
  ticksUntilLoaded();
  ASSERT_EQ(map().MapNum, 56);
  EXPECT_EQ(gd().BonasDataMapNum[0], 56);
  EXPECT_EQ(gd().BonasDataMapNum[1], 1);
  EXPECT_EQ(gd().StageLvBonasData2, left);  // nothing written onto the block left behind
  int32_t drawn = 0;
  for (int32_t r : gd().StageLvBonasData1) drawn += r != 0;
  EXPECT_GT(drawn, 0);
  for (int32_t z = map().zoneCount(56); z < int32_t(gd().StageLvBonasData1.size()); ++z)
    EXPECT_EQ(gd().StageLvBonasData1[z], 0) << z;
}

TEST_F(StageMapFlowTest, AFinishedBattleIsSavedAsOverBeforeTheReload) {
  walking();
  map().BattleStertFunc(-1);
  EXPECT_EQ(game()->sodata->so->getBool("BattleStartOn"), true);
  const int32_t wins = game()->gamesavedata->winbattle;
  map().RestartToBattleFunc(0, -1);
  // Closing the game now, during the reload, must find the battle over and counted.
  EXPECT_EQ(game()->sodata->so->getBool("BattleStartOn"), false);
  EXPECT_EQ(game()->sodata->so->getInt("winbattle"), wins + 1);
}

TEST_F(StageMapFlowTest, TutorialBlinkCycleAndSecondWinStopsIt) {
  walking();
  map().tyuInit();
  tick(19);
  EXPECT_EQ(map().menuButton->colorTransform().greenOffset, 0);
  tick(1);
  EXPECT_EQ(map().menuButton->colorTransform().greenOffset, 80);
  EXPECT_EQ(game()->stmapmenu->top->topBV[StMapMenu_top::Status]->colorTransform().blueOffset, 140);
  tick(20);
  EXPECT_EQ(map().menuButton->colorTransform().greenOffset, 0);
  tick(20);
  game()->gamesavedata->winbattle = 2;
  EXPECT_TRUE(game()->tyu->startf());
  EXPECT_FALSE(map().tyuBlinking());
  EXPECT_EQ(map().menuButton->colorTransform().greenOffset, 0);
  EXPECT_EQ(game()->tyu->dataV, (std::vector<int32_t>{1, 0, 1, 0}));
  // Shown once; a fifth win shows nothing.
  EXPECT_FALSE(game()->tyu->startf());
  game()->gamesavedata->winbattle = 5;
  EXPECT_FALSE(game()->tyu->startf());
}

TEST_F(StageMapFlowTest, TutorialPagesFollowLifetimeWinsAndShortSavesFillWithZero) {
  newRun();
  ticksUntilLoaded();
  auto first = dialog<Select1Dialog>();
  ASSERT_TRUE(first);  // page 0 when the first run's map opens
  press(*first->button());
  EXPECT_TRUE(walkingOn());
  map().MapEEFStart();
  EXPECT_FALSE(dialog<Select1Dialog>());  // never again
  device.store("sodata")->set("dataV", std::vector<int32_t>{1});
  game()->tyu->sodataFunc(0);
  EXPECT_EQ(game()->tyu->dataV, (std::vector<int32_t>{1, 0, 0, 0}));
}

TEST_F(StageMapFlowTest, LastBattlePointEndsTheRunAndReturnsToTheTitle) {
  walking();
  auto& g = gd();
  g.nokoriBattleTimes = g.MAXnokoriBattleTimes - 1;
  game()->gamesavedata->sentousyuuryougoSettei = 1;
  game()->gamesavedata->winbattle = 10;
  map().BattleStertFunc();
  map().RestartToBattleFunc(0, -1);
  ticksUntilLoaded();
  // The results screen, not the after-battle question.
  ASSERT_TRUE(game()->gameover);
  EXPECT_EQ(game()->gameover->parent(), game());
  EXPECT_FALSE(dialog<Select2YNDialog>());
  // A picture of the field stands in for it under the results, so what the field drew is let
  // go at once rather than when the title leaves it.
  EXPECT_FALSE(map().visible());
  const auto& stand = game()->backBit->bitmapData();
  ASSERT_TRUE(stand);
  EXPECT_NE(stand->getColorBoundsRect(0xFFFFFFFFu, stand->getPixel32(0, 0), false).width, 0) << "a blank stand-in";
  EXPECT_FALSE(map().holdsBlockDrawing());
  int32_t held = 0;
  for (int32_t row = 0; row < StageMapVar::GridRows; ++row)
    for (int32_t col = 0; col < StageMapVar::GridColumns; ++col)
      held += map().cellPicture(row, col) && map().cellPicture(row, col)->width() > 1;
  EXPECT_EQ(held, 0);
  const int32_t runs = game()->gamesavedata->gameovercount;
  // The opening plays through; the leaderboard offer is answered no.
  tick(12 + GameOverRules::countFrames(g.lv) + 52 + 20);
  if (auto offer = dialog<Select2YNDialog>()) press(*offer->noButton());
  press(*game()->gameover->titleBl);
  EXPECT_FALSE(game()->gameover);
  EXPECT_EQ(game()->gamesavedata->gameovercount, runs + 1);
  EXPECT_EQ(game()->gamesavedata->gameovercountV[0], runs + 1);
  EXPECT_FALSE(g.gameon);
  ASSERT_TRUE(game()->title);
  EXPECT_EQ(game()->title->parent(), game());
  EXPECT_FALSE(map().parent());
}

// An ordinary battle (no boss, so no warp) is followed by a whole draw of the block: through
// the battle, where a picture of the field stands in for it, none of its cells are held, and
// the return draws every one again before the field shows again.
TEST_F(StageMapFlowTest, AnOrdinaryBattleHoldsNoCellOfItsBlock) {
  walking();
  const int32_t block = map().MapNum;
  auto held = [&](int32_t state) {
    int32_t n = 0;
    for (int32_t row = 0; row < StageMapVar::GridRows; ++row)
      for (int32_t col = 0; col < StageMapVar::GridColumns; ++col)
        if (map().cellRecord(row, col)[0] == block && map().cellPicture(row, col) &&
            map().cellPicture(row, col)->width() > 1 && (state < 0 || map().cellLoadState(row, col) == state))
          ++n;
    return n;
  };
  const int32_t cells = held(-1);
  ASSERT_GT(cells, 9);
  // The picture standing in for the field is the field as it was, its buttons hidden.
  BitmapData expected(640, Const::AppH() - 100, false, 0xFF000000);
  for (auto* b : {map().menuButton.get(), map().sokuEnkauntoButton.get(), map().bounasukaButton.get()})
    if (b) b->setVisible(false);
  map().stageMapBottomI->setBackCache(false);
  Matrix up;
  up.translate(0, -100);
  expected.draw(map(), up);
  map().stageMapBottomI->setBackCache(true);
  map().BattleStertFunc();
  ASSERT_TRUE(game()->backBit->bitmapData());
  EXPECT_EQ(game()->backBit->bitmapData()->toImage().pixels, expected.toImage().pixels);
  EXPECT_EQ(held(-1), 0);
  EXPECT_FALSE(map().visible());
  map().RestartToBattleFunc(0, -1);
  // The field shows again only under the opaque cover until the window is laid out again
  // with the cells drawn again (step 24).
  int32_t seen = 0;
  while (map().loading()) {
    if (map().visible() && map().mapLoadEEFdankai <= 24) {
      ++seen;
      EXPECT_EQ(map().StageMapLoad->alpha(), 1) << "step " << map().mapLoadEEFdankai;
      EXPECT_EQ(map().StageMapLoad->parent(), game());
    }
    tick();
  }
  EXPECT_GT(seen, 0);
  EXPECT_EQ(held(2), cells) << "the return draws the whole block";
}

// The field's picture at each battle's start is drawn by a renderer that keeps what it drew
// (the panel's texts, the labels of the block) from one picture to the next: the picture at a
// later battle must still be the field drawn afresh.
TEST_F(StageMapFlowTest, ALaterBattlesPictureOfTheFieldIsTheFieldDrawnAfresh) {
  walking();
  for (int32_t battle = 0; battle < 3; ++battle) {
    SCOPED_TRACE(battle);
    BitmapData expected(640, Const::AppH() - 100, false, 0xFF000000);
    for (auto* b : {map().menuButton.get(), map().sokuEnkauntoButton.get(), map().bounasukaButton.get()})
      if (b) b->setVisible(false);
    map().stageMapBottomI->setBackCache(false);
    Matrix up;
    up.translate(0, -100);
    expected.draw(map(), up);
    map().stageMapBottomI->setBackCache(true);
    map().BattleStertFunc();
    ASSERT_TRUE(game()->backBit->bitmapData());
    EXPECT_EQ(game()->backBit->bitmapData()->toImage().pixels, expected.toImage().pixels);
    // Won: the level rises and the panel's figures change; the block is drawn again.
    map().RestartToBattleFunc(0, -1);
    ticksUntilLoaded();
    tick(10);
    game()->backBitDelFunc();
  }
}

TEST_F(StageMapFlowTest, AfterBattleQuestionNoResumesAndDoesNotAskAgain) {
  walking();
  game()->gamesavedata->sentousyuuryougoSettei = 1;
  game()->gamesavedata->winbattle = 10;
  map().BattleStertFunc();
  map().RestartToBattleFunc(0, -1);
  ticksUntilLoaded();
  auto q = dialog<Select2YNDialog>();
  ASSERT_TRUE(q);
  press(*q->noButton());
  EXPECT_TRUE(walkingOn());
  map().MapEEFStart();
  EXPECT_FALSE(dialog<Select2YNDialog>());
}

TEST_F(StageMapFlowTest, MenuOpensOverTheSnapshotAndClosingResumes) {
  walking();
  press(*map().menuButton);
  EXPECT_EQ(game()->stmapmenu->parent(), game());
  EXPECT_FALSE(walkingOn());
  EXPECT_FALSE(map().visible());
  tick(4);
  press(*game()->stmapmenu->top->topBV[StMapMenu_top::Close]);
  tick(4);
  EXPECT_FALSE(game()->stmapmenu->parent());
  EXPECT_TRUE(map().visible());
  EXPECT_TRUE(walkingOn());
}

class BonusButtonTest : public StageMapFlowTest {
 protected:
  void SetUp() override {
    StageMapFlowTest::SetUp();
    const char* tz = std::getenv("TZ");
    if (tz) oldTz = tz;
    setenv("TZ", "UTC", 1);
    tzset();
  }
  void TearDown() override {
    StageMapFlowTest::TearDown();
    if (oldTz.empty()) unsetenv("TZ"); else setenv("TZ", oldTz.c_str(), 1);
    tzset();
  }
  static double at(int d, int h) {
    std::tm tm{};
    tm.tm_year = 2026 - 1900;
    tm.tm_mon = 4;
    tm.tm_mday = d;
    tm.tm_hour = h;
    return static_cast<double>(timegm(&tm)) * 1000;
  }
  std::string oldTz;
};

TEST_F(BonusButtonTest, DailyLimitForgottenByTheBonusDay) {
  walking();
  auto& rec = *game()->gamesavedata;
  rec.gameBounas1_usecount = 5;
  rec.gameBounas1_date = StoreDate{at(9, 23)};
  rec.gameBounas2_usecount = 1;
  rec.gameBounas2_date = StoreDate{at(10, 2)};
  Clock::setFixed(at(10, 1));
  press(*map().bounasukaButton);
  EXPECT_EQ(rec.gameBounas1_usecount, 0);  // yesterday is forgotten at once
  EXPECT_EQ(rec.gameBounas2_usecount, 1);  // today before 04:00 is kept until 04:00
  auto d = dialog<SelectDialog>();
  ASSERT_TRUE(d);
  EXPECT_FALSE(walkingOn());
  EXPECT_TRUE(d->buttons()[0]->mouseEnabled());
  EXPECT_FALSE(d->buttons()[1]->mouseEnabled());
  press(*d->buttons()[2]);
  EXPECT_TRUE(walkingOn());
}

TEST_F(BonusButtonTest, MoneyBonusPaysAndCounts) {
  walking();
  auto& rec = *game()->gamesavedata;
  Clock::setFixed(at(10, 12));
  const int32_t g0 = gd().g;
  script({}, 0.25);
  press(*map().bounasukaButton);
  auto d = dialog<SelectDialog>();
  ASSERT_TRUE(d);
  press(*d->buttons()[1]);
  EXPECT_EQ(gd().g, g0 + 4625);  // int(0.25 * 500 + 500) + 4000
  EXPECT_EQ(rec.gameBounas2_sumusecount, 1);
  EXPECT_EQ(gd().oneBounas2_usecount, 1);
  ASSERT_TRUE(rec.gameBounas2_date);
  EXPECT_EQ(rec.gameBounas2_date->ms, at(10, 12));
  auto paid = dialog<Select1Dialog>();
  ASSERT_TRUE(paid);
  press(*paid->button());
  EXPECT_TRUE(walkingOn());
  // Once a run: the next press offers the money bonus greyed.
  press(*map().bounasukaButton);
  EXPECT_FALSE(dialog<SelectDialog>()->buttons()[1]->mouseEnabled());
}

TEST_F(BonusButtonTest, MapBonusFillsFreeZonesAndReloads) {
  walking();
  Clock::setFixed(at(10, 12));
  press(*map().bounasukaButton);
  auto d = dialog<SelectDialog>();
  ASSERT_TRUE(d);
  press(*d->buttons()[0]);
  EXPECT_TRUE(map().loading());
  const int32_t Z = map().zoneCount(1);
  EXPECT_EQ(gd().StageLvBonasData1[0], 25);  // a zone with a bonus keeps it
  for (int32_t z = 1; z < Z; ++z) {
    EXPECT_GE(gd().StageLvBonasData1[z] % 10, 2) << z;
    EXPECT_LE(gd().StageLvBonasData1[z] % 10, 6) << z;
  }
  EXPECT_EQ(gd().oneBounas1_usecount, 1);
  EXPECT_EQ(ticksUntilLoaded(), 22);
  EXPECT_TRUE(walkingOn());
  EXPECT_EQ(map().sX, 320);
}

}  // namespace


namespace {

TEST_F(StageMapFlowTest, BattleBegunByATouchAndLeftByATouch) {
  walking();
  stage->pointerDown(320, 480);  // the walking finger
  map().BattleStertFunc();
  auto& b = *game()->battle;
  stage->pointerUp(320, 480);  // lifting it does not begin the fight
  tap(320, 600);               // nor does a tap while the enemy drops in
  tick(30);
  EXPECT_EQ(b.mode, 1001);
  tap(320, 600);
  EXPECT_EQ(b.mode, 1);
  // The fight runs by itself to its result.
  int frames = 0;
  while (b.mode != 120 && b.mode != 170 && frames < 6000) tick(), ++frames;
  ASSERT_TRUE(b.mode == 120 || b.mode == 170) << b.mode;
  const bool won = b.mode == 120;
  tap(320, 600);
  EXPECT_EQ(game()->gamesavedata->winbattle, won ? 1 : 0);
  EXPECT_EQ(game()->gamesavedata->losebattle, won ? 0 : 1);
  EXPECT_TRUE(map().loading());
  ticksUntilLoaded();
  EXPECT_FALSE(b.parent());
  tap(320, 600);  // the finished battle takes no more touches
  EXPECT_FALSE(map().loading());
}

TEST_F(StageMapFlowTest, BattleCutShortResumesWithTheSameEnemyAndNoPointSpent) {
  walking();
  map().BattleStertFunc();
  const int32_t row = game()->battle->eneSyu;
  const int32_t used = gd().nokoriBattleTimes;
  relaunchToTitle();
  auto title = game()->title;
  title->end();
  title->gamestart_continue();
  ticksUntilLoaded();
  EXPECT_TRUE(map().BattleStartOn);
  EXPECT_EQ(map().encount, -1);
  EXPECT_EQ(game()->battle->parent(), game());
  EXPECT_EQ(game()->battle->eneSyu, row);
  EXPECT_EQ(gd().nokoriBattleTimes, used);
  EXPECT_FALSE(walkingOn());
}

}  // namespace

namespace {

TEST_F(StageMapFlowTest, DangerWarningInAHardRunHasNoMessageAndFadesInSafeZones) {
  walking(1);
  ASSERT_TRUE(map().kiken);
  EXPECT_EQ(map().kikendo, 2);
  EXPECT_TRUE(map().kiken->visible());
  EXPECT_EQ(map().kikentxt->text(), "");
  tick(1);  // the frame the warning begins on does nothing else
  tick(5);
  EXPECT_NEAR(map().kiken->alpha(), 1, 1e-9);
  gd().hardmode = 0;  // the same zone, now safe for the hero
  map().StageSLVGetSetting(1);
  EXPECT_EQ(map().kikendo, 0);
  tick(5);
  EXPECT_FALSE(map().kiken->visible());
}

}  // namespace

namespace {

TEST_F(StageMapFlowTest, PressBegunOnAButtonNeverWalks) {
  walking();
  const Point m = centreOf(*map().menuButton);
  stage->pointerDown(m.x, m.y);
  for (int i = 0; i < 10; ++i) {
    stage->pointerMove(320, 800);
    tick();
  }
  EXPECT_EQ(map().sY, 480);
  stage->pointerUp(320, 800);
  EXPECT_FALSE(game()->stmapmenu->parent());
  // A walking press released over a button does not press it.
  stage->pointerDown(320, 800);
  tick(2);
  stage->pointerMove(m.x, m.y);
  tick();
  stage->pointerUp(m.x, m.y);
  tick();
  EXPECT_FALSE(game()->stmapmenu->parent());
  EXPECT_GT(map().sY, 480);
}

TEST_F(StageMapFlowTest, PositionSavedEveryNinetyFramesStandingStill) {
  walking();
  map().sX = 300;
  tick(89);
  EXPECT_EQ(device.store("sodata")->getInt("sX"), 320);
  tick(1);
  EXPECT_EQ(device.store("sodata")->getInt("sX"), 300);
}

TEST_F(StageMapFlowTest, PointsUsedUpInTheMenuEndTheRunWhenItCloses) {
  walking();
  press(*map().menuButton);
  tick(4);
  gd().nokoriBattleTimes = gd().MAXnokoriBattleTimes;  // an allowance taken off with an accessory
  press(*game()->stmapmenu->top->topBV[StMapMenu_top::Close]);
  tick(4);
  EXPECT_TRUE(game()->gameover);
  EXPECT_FALSE(walkingOn());
}

}  // namespace

namespace {

// The wall clip is reached from the test through the hero's probes: at the end of every
// walking frame none of the hero's probe points of the direction walked lies on the wall.
TEST_F(StageMapFlowTest, WalkingNeverEntersTheWallShape) {
  script({}, 0.999);  // rolls fail until the certain one
  walking();
  const double dirs[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
  int32_t moved = 0;
  for (const auto& d : dirs) {
    stage->pointerDown(320 + 250 * d[0], 480 + 250 * d[1]);
    for (int i = 0; i < 60 && walkingOn(); ++i) {
      const int32_t x0 = map().sX, y0 = map().sY;
      map().encount = 0;
      stage->pointerMove(map().sX + 250 * d[0], map().sY + 250 * d[1]);
      tick();
      if (map().loading()) break;
      if (map().sX != x0 || map().sY != y0) ++moved;
      const Point c = map().localToGlobal({double(map().sX), double(map().sY)});
      EXPECT_FALSE(map().wallAt(c.x, c.y - 8)) << "direction " << d[0] << "," << d[1] << " frame " << i;
    }
    stage->pointerUp(0, 500);
    ticksUntilLoaded();
  }
  EXPECT_GT(moved, 50);
}

}  // namespace
