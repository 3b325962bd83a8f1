// The field's staged loader: frames and steps of each load kind under the cover, the cell
// window, the position save and what a damaged save does, presses during a load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/GameSaveData.h"
#include "core/SeBgm.h"
#include "core/SoundWrapper.h"
#include "field/FieldScreen.h"
#include "field/StageMapAroundData.h"
#include "field/StageMapBottomI.h"
#include "field/StageMapLoadSp.h"
#include "menu/StMapMenu.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/store/MemoryStore.h"
#include "platform/timer/RepeatTimer.h"
#include "toolkit/BlButton.h"

using namespace zen;
using zen::test::FieldScreen;

namespace {

class StageMapLoadTest : public FieldScreen {
 protected:
  // One load, frame by frame: the cover's opacity after each frame and the first frame after
  // which `cell` of the grid holds a picture drawn in this load.
  struct Run {
    std::vector<double> alpha;
    int32_t drawnAt = -1;
    int32_t frames() const { return static_cast<int32_t>(alpha.size()); }
  };
  Run runLoad(int32_t row, int32_t column) {
    Run r;
    while (map().loading() && r.frames() < 60) {
      tick();
      r.alpha.push_back(map().StageMapLoad->alpha());
      if (r.drawnAt < 0 && map().cellLoadState(row, column) == 2) r.drawnAt = r.frames();
    }
    return r;
  }
  // A cell of the block below the current one, and the row of the current block's cells
  // that touches it.
  int32_t blockBelow() { return StageMapAroundData::GetStageMapAroundData(map().MapNum).s3; }
};

TEST_F(StageMapLoadTest, NewRunShowsBlockOneAfterTwentyTwoFramesUnderAnOpaqueCover) {
  newRun();
  ASSERT_TRUE(map().loading());
  EXPECT_EQ(map().StageMapLoad->parent(), game());
  const Run r = runLoad(12, 11);
  EXPECT_EQ(r.frames(), 22);
  // Opaque from the first frame; the draw begins on the second (step 6), and a row of cells
  // is cut on each step without a picture of its own (7, 9, 11): the third row of block 1 on
  // the seventh frame; faded out over the last five.
  ASSERT_EQ(map().cellRecord(12, 11)[4], 2);
  EXPECT_EQ(r.drawnAt, 7);
  for (int32_t i = 0; i < 17; ++i) EXPECT_DOUBLE_EQ(r.alpha[i], 1) << "frame " << i + 1;
  EXPECT_EQ(std::vector<double>(r.alpha.end() - 5, r.alpha.end()), (std::vector<double>{0.9, 0.7, 0.5, 0.2, 0}));
  EXPECT_FALSE(map().StageMapLoad->parent());
  EXPECT_EQ(map().MapNum, 1);
  EXPECT_EQ(map().sX, 320);
  EXPECT_EQ(map().sY, 480);
  EXPECT_EQ(gd().StageLvBonasData1[0], 25);
  EXPECT_EQ(game()->gamesavedata->HakkenmapV[1], 1);
  // Walking runs once the load has handed over; the loader's handler is gone.
  EXPECT_FALSE(map().loading());
  EXPECT_EQ(map().fogKind(), 2);
}

TEST_F(StageMapLoadTest, FramesAndStepsOfEachLoadKind) {
  newRun();
  runLoad(0, 0);
  const int32_t below = blockBelow();
  ASSERT_NE(below, -1);
  // The current block's draw begins at step 6; its rows of cells are cut on the steps after
  // it that make no strip (7, 9, 11; the battle return's 20, 21, 22 follow its step 6), all
  // before the cell window is laid out: cell (10, 11) is in block 1's first row, (12, 11) in
  // its third.
  ASSERT_EQ(map().cellRecord(10, 11)[4], 0);
  struct Case {
    int32_t kind;
    int32_t frames;
    int32_t firstRowAt, thirdRowAt;
    bool fadeIn;
  } cases[] = {
      {0, 27, 8, 12, true},
      {1, 18, 8, 10, true},
      {3, 22, 3, 7, false},
      {5, 27, 8, 12, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    for (const auto& [row, drawnAt] : {std::pair{10, c.firstRowAt}, std::pair{12, c.thirdRowAt}}) {
      // Age everything twice so that any cell drawn by this load is seen.
      map().MapLoadStart(3);
      runLoad(0, 0);
      map().MapLoadStart(c.kind);
      const Run r = runLoad(row, 11);
      EXPECT_EQ(r.drawnAt, drawnAt) << "row " << row;
    }
    map().MapLoadStart(3);
    runLoad(0, 0);
    map().MapLoadStart(c.kind);
    const Run r = runLoad(12, 11);
    EXPECT_EQ(r.frames(), c.frames);
    if (c.fadeIn) {
      EXPECT_EQ(std::vector<double>(r.alpha.begin(), r.alpha.begin() + 5), (std::vector<double>{0.2, 0.4, 0.6, 0.8, 1}));
    }
    EXPECT_DOUBLE_EQ(r.alpha.back(), 0);
  }
}

TEST(StageMapLoadSteps, RowsOfTheBlocksDrawAreCutBetweenThePictureSteps) {
  using Cut = StageMap::RowCut;
  const std::pair<int32_t, Cut> steps[] = {
      {5, Cut::One},  {6, Cut::None},  {7, Cut::One},  {8, Cut::None},  {9, Cut::One},
      {10, Cut::None}, {11, Cut::One}, {12, Cut::None}, {13, Cut::One}, {14, Cut::None},
      {15, Cut::Rest}, {20, Cut::One}, {23, Cut::One},  {24, Cut::One},
  };
  for (const auto& [step, cut] : steps) EXPECT_EQ(StageMap::rowCutOnStep(step), cut) << "step " << step;
}

TEST_F(StageMapLoadTest, BattleReturnRedrawsOnlyTheBlockKeepingStripsAndFog) {
  newRun();
  runLoad(0, 0);
  const int32_t below = blockBelow();
  ASSERT_NE(below, -1);
  // The top row of the block below was drawn as a strip and aged once: state 1.
  int32_t stripRow = -1, stripColumn = -1;
  for (int32_t row = 0; row < StageMapVar::GridRows && stripRow < 0; ++row)
    for (int32_t col = 0; col < StageMapVar::GridColumns; ++col)
      if (map().cellRecord(row, col)[0] == below && map().cellRecord(row, col)[4] == 0) {
        stripRow = row;
        stripColumn = col;
        break;
      }
  ASSERT_GE(stripRow, 0);
  EXPECT_EQ(map().cellLoadState(stripRow, stripColumn), 1);
  EXPECT_GT(map().cellPicture(stripRow, stripColumn)->width(), 1);
  const int32_t fog = map().fogKind();
  int32_t randomCalls = 0;
  Random::setSource([&] { ++randomCalls; return 0.5; });
  map().MapLoadStart(1);
  runLoad(0, 0);
  EXPECT_EQ(map().cellLoadState(stripRow, stripColumn), 1) << "no strip, no ageing";
  EXPECT_EQ(map().cellLoadState(12, 11), 2) << "the block is drawn again";
  EXPECT_EQ(map().fogKind(), fog);
  EXPECT_EQ(randomCalls, 0) << "no new fog";

  // A second ordinary load without the strip ages it away.
  map().MapLoadStart(3);
  runLoad(0, 0);
  EXPECT_EQ(map().cellLoadState(stripRow, stripColumn), 1);
  map().MapLoadStart(1);
  runLoad(0, 0);
  map().MapLoadStart(3);
  runLoad(0, 0);
  EXPECT_EQ(map().cellLoadState(stripRow, stripColumn), 1) << "drawn again by the reload";
}

TEST_F(StageMapLoadTest, WalkingIntoTheBlockBelowRecentresAndLoads) {
  newRun();
  runLoad(0, 0);
  const int32_t below = blockBelow();
  // Step the window centre down until it lies in the block below.
  while (map().cellRecord(map().mapny, map().mapnx)[0] == map().MapNum) map().mapny += 1;
  ASSERT_EQ(map().cellRecord(map().mapny, map().mapnx)[0], below);
  map().sY = 700;
  map().MapSetStart(0, 1);
  EXPECT_EQ(map().MapNum, below);
  ASSERT_TRUE(map().loading());
  const Run r = runLoad(map().mapny, map().mapnx);
  EXPECT_EQ(r.frames(), 27);
  // 530 - 88 for a step down, then 12 pixels further in.
  EXPECT_EQ(map().sY, 530 - 100 + 12);
  EXPECT_EQ(map().sX, 320);
  EXPECT_EQ(game()->gamesavedata->HakkenmapV[below], 1);
}

// The cells of the last loads are let go as the next load begins, not after its draws: those
// the cell window does not show at once, those it shows (a battle return's, which it did not
// age, too) once the cover hides them; until then they have pixels of their own, so that the
// pictures they were cut from can go. The load ends as the ageing leaves it: what it drew
// kept once, everything else released.
TEST_F(StageMapLoadTest, ALoadLetsGoOfTheCellsItDoesNotDrawBeforeItDraws) {
  newRun();
  runLoad(0, 0);
  map().MapLoadStart(1);
  runLoad(0, 0);
  // Held here, so that no bitmap made later takes the address of one let go.
  std::vector<std::shared_ptr<BitmapData>> window, before;
  std::vector<std::vector<uint32_t>> shownPixels;
  for (int32_t row = 0; row < StageMapVar::GridRows; ++row)
    for (int32_t col = 0; col < StageMapVar::GridColumns; ++col)
      if (map().cellLoadState(row, col) != 0) before.push_back(map().cellPicture(row, col));
  for (int32_t r = -1; r <= 1; ++r)
    for (int32_t c = -1; c <= 1; ++c) {
      window.push_back(map().cellPicture(map().mapny + r, map().mapnx + c));
      shownPixels.push_back(window.back() ? window.back()->toImage().pixels : std::vector<uint32_t>{});
    }
  ASSERT_GT(before.size(), 9u);
  EXPECT_EQ(map().cellLoadState(map().mapny, map().mapnx), 2) << "the battle return does not age";

  while (map().cellRecord(map().mapny, map().mapnx)[0] == map().MapNum) map().mapny += 1;
  map().sY = 700;
  map().MapSetStart(0, 1);
  ASSERT_TRUE(map().loading());
  const auto old = [&](const std::shared_ptr<BitmapData>& pic) {
    return std::find(before.begin(), before.end(), pic) != before.end();
  };
  const auto shown = [&](const std::shared_ptr<BitmapData>& pic) {
    return std::find(window.begin(), window.end(), pic) != window.end();
  };
  // Up to the opaque cover the window shows its cells as they were; nothing else is held.
  for (int32_t step = 0; step < 5; ++step) {
    for (std::size_t i = 0; i < window.size(); ++i) {
      if (window[i]) {
        EXPECT_FALSE(window[i]->sharesPixels()) << i;
        EXPECT_EQ(window[i]->toImage().pixels, shownPixels[i]) << i;
      }
    }
    for (int32_t row = 0; row < StageMapVar::GridRows; ++row)
      for (int32_t col = 0; col < StageMapVar::GridColumns; ++col) {
        const auto& pic = map().cellPicture(row, col);
        if (map().cellLoadState(row, col) == 0) {
          if (pic) {
            EXPECT_EQ(pic->width(), 1) << row << "," << col;
          }
        } else {
          EXPECT_TRUE(old(pic) && shown(pic)) << row << "," << col << " kept off screen";
        }
      }
    tick();
  }
  ASSERT_EQ(map().mapLoadEEFdankai, 5);
  EXPECT_EQ(map().StageMapLoad->alpha(), 1);
  tick();
  for (const auto& w : window) {
    if (w) {
      EXPECT_TRUE(w->disposed()) << "the cells the window shows are let go under the opaque cover";
    }
  }
  for (int32_t row = 0; row < StageMapVar::GridRows; ++row)
    for (int32_t col = 0; col < StageMapVar::GridColumns; ++col) {
      if (map().cellLoadState(row, col) != 0) {
        EXPECT_FALSE(old(map().cellPicture(row, col))) << row << "," << col;
      }
    }

  runLoad(0, 0);
  for (int32_t row = 0; row < StageMapVar::GridRows; ++row)
    for (int32_t col = 0; col < StageMapVar::GridColumns; ++col) {
      const auto& pic = map().cellPicture(row, col);
      const int32_t state = map().cellLoadState(row, col);
      ASSERT_NE(state, 2);
      if (state == 1) {
        EXPECT_FALSE(shown(pic) || old(pic)) << "drawn again";
        EXPECT_GT(pic->width(), 1);
      } else if (pic) {
        EXPECT_EQ(pic->width(), 1);
      }
    }
}

TEST_F(StageMapLoadTest, EveryLoadStopsTheMusicAndStartsTheBlocksAtItsEnd) {
  newRun();
  runLoad(0, 0);
  auto playingNow = [&] {
    const auto& m = game()->sebgm->currentMusic();
    return m && m->playing() ? m->sound() : std::string();
  };
  const std::string blockMusic = SeBgm::musicFor(3, 1);
  ASSERT_FALSE(blockMusic.empty());
  EXPECT_EQ(playingNow(), blockMusic);
  for (int32_t kind : {1, 3}) {
    map().MapLoadStart(kind);
    EXPECT_EQ(playingNow(), "") << "kind " << kind;
    runLoad(0, 0);
    EXPECT_EQ(playingNow(), blockMusic) << "kind " << kind;
  }
}

TEST_F(StageMapLoadTest, FieldStacksWorldMarkerFogButtonsPanelAndWarningOnTop) {
  newRun();
  auto& m = map();
  auto at = [&](const DisplayObject* o) { return m.getChildIndex(o); };
  // The world layer (holding the cell window) first, the warning last.
  ASSERT_GE(m.numChildren(), 9);
  auto world = m.getChildAt(0);
  ASSERT_TRUE(world->asContainer());
  EXPECT_GE(world->asContainer()->numChildren(), 9);
  EXPECT_LT(at(m.bounasukaButton.get()), at(m.stageMapBottomI.get()));
  EXPECT_LT(at(m.menuButton.get()), at(m.stageMapBottomI.get()));
  EXPECT_EQ(at(m.kiken.get()), m.numChildren() - 1);
  EXPECT_GT(at(m.menuButton.get()), 3) << "above the world, the marker and both fog layers";
  // The cover goes over everything on the hub while a load runs.
  EXPECT_EQ(game()->getChildIndex(m.StageMapLoad.get()), game()->numChildren() - 1);
}

TEST_F(StageMapLoadTest, ReloadInPlaceKeepsTheHeroAndTheView) {
  newRun();
  runLoad(0, 0);
  map().mapnx += 1;
  map().MapSetStart(1, 0);
  map().sX = 350;
  map().sY = 610;
  map().placeMarkerAndWorld();
  const double bx = map().backSpx, by = map().backSpy;
  map().startf_reload();
  const Run r = runLoad(map().mapny, map().mapnx);
  EXPECT_EQ(r.frames(), 22);
  EXPECT_EQ(map().sX, 350);
  EXPECT_EQ(map().sY, 610);
  EXPECT_DOUBLE_EQ(map().backSpx, bx);
  EXPECT_DOUBLE_EQ(map().backSpy, by);
  EXPECT_EQ(map().mapnx, 12);
}

TEST_F(StageMapLoadTest, WindowShiftInsideTheBlockShowsNoCover) {
  newRun();
  runLoad(0, 0);
  const double x0 = map().backSpx;
  map().mapnx += 1;
  map().MapSetStart(1, 0);
  EXPECT_FALSE(map().loading());
  EXPECT_FALSE(map().StageMapLoad->parent());
  EXPECT_DOUBLE_EQ(map().backSpx, x0 + map().mapSizeW);
}

TEST_F(StageMapLoadTest, CellWindowAtTheGridEdgesHidesWhatIsNotThere) {
  newRun();
  runLoad(0, 0);
  auto& m = map();
  struct Case {
    int32_t column, row;
  } cases[] = {{0, 0}, {29, 99}, {0, 50}, {29, 0}, {-1, -1}, {30, 100}};
  for (const Case& c : cases) {
    m.mapnx = c.column;
    m.mapny = c.row;
    m.mukindx = m.mukindy = 0;
    m.StageMapBitSeiretu();  // must not read outside the grid
  }
  // Back in block 1 the window shows the loaded cells around the centre.
  m.mapnx = 11;
  m.mapny = 12;
  m.StageMapBitSeiretu();
  EXPECT_EQ(m.CurrentBlockX, -1 * m.mapSizeW);
  EXPECT_EQ(m.CurrentBlockY, -2 * m.mapSizeH);
}

TEST_F(StageMapLoadTest, PositionKeysRoundTripAndADamagedSaveRestartsAtTheStart) {
  newRun();
  runLoad(0, 0);
  auto& so = *game()->sodata->so;
  EXPECT_EQ(so.getInt("MapNum"), 1);
  EXPECT_EQ(so.getNumber("backSpy"), 460.0);
  EXPECT_EQ(so.getBool("BattleStartOn"), false);

  struct Case {
    const char* what;
    int32_t MapNum, mapnx, mapny;
    double backSpx;
    bool damaged;
  } cases[] = {
      {"as saved", 1, 12, 12, -100, false},
      {"block outside the world", 99, 11, 12, -80, true},
      {"column outside the grid", 1, 4000, 12, -80, true},
      {"row outside the grid", 1, 11, -7, -80, true},
      {"cell of another block", 1, 0, 0, -80, true},
      {"world offset not a number", 1, 11, 12, std::nan(""), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    so.set("MapNum", c.MapNum);
    so.set("mapnx", c.mapnx);
    so.set("mapny", c.mapny);
    so.set("backSpx", c.backSpx);
    so.set("sX", 333);
    map().endf();
    map().startf_continuemapdata();
    EXPECT_EQ(map().MapNum, 1);
    EXPECT_EQ(map().mapnx, c.damaged ? 11 : c.mapnx);
    EXPECT_EQ(map().mapny, 12);
    EXPECT_EQ(map().sX, c.damaged ? 320 : 333);
    EXPECT_DOUBLE_EQ(map().backSpx, c.damaged ? -80 : c.backSpx);
    EXPECT_EQ(ticksUntilLoaded(), 22);
  }
}

TEST_F(StageMapLoadTest, ContinuedRunWithABattleInProgressKeepsTheCoverOpaque) {
  newRun();
  runLoad(0, 0);
  game()->sodata->so->set("BattleStartOn", true);
  map().endf();
  map().startf_continuemapdata();
  const Run r = runLoad(0, 0);
  EXPECT_EQ(r.frames(), 22);
  for (double a : r.alpha) EXPECT_DOUBLE_EQ(a, 1);
  map().BattleStartOn = false;
}

TEST_F(StageMapLoadTest, CoverDotsRunOnTheirOwnTimer) {
  newRun();
  auto& cover = *map().StageMapLoad;
  EXPECT_EQ(cover.text(), "Loading");
  std::vector<std::string> seen;
  for (int i = 0; i < 4; ++i) {
    cover.dotsStep();
    seen.push_back(cover.text());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Loading.", "Loading..", "Loading...", "Loading"}));
  EXPECT_TRUE(Redraw::take());
}

TEST_F(StageMapLoadTest, PressesOnTheFieldButtonsAreIgnoredWhileLoading) {
  newRun();
  ASSERT_TRUE(map().loading());
  for (auto* b : {&map().menuButton, &map().bounasukaButton}) {
    const Point p = centreOf(**b);
    driver->pointerDown(p.x, p.y);
    tick();
    driver->pointerUp(p.x, p.y);
    tick();
  }
  EXPECT_TRUE(map().loading());
  EXPECT_EQ(ticksUntilLoaded(), 22 - 4);
  ASSERT_TRUE(game()->stmapmenu);
  EXPECT_NE(game()->stmapmenu->parent(), game());
  // A click once the block is on the screen opens the menu (the first run's tutorial page
  // covers the button, so the click goes to it straight).
  auto click = [&] {
    MouseEvent e(MouseEvent::CLICK, true, 0, 0, false);
    map().menuButton->dispatchEvent(e);
  };
  map().MapLoadStart(3);
  click();
  EXPECT_NE(game()->stmapmenu->parent(), game());
  ticksUntilLoaded();
  click();
  EXPECT_EQ(game()->stmapmenu->parent(), game());
}

}  // namespace
