// Where the field puts the hero back after a battle: warps and their new zone bonuses, the
// bonus rooms and their return point, and a saved position that does not fit its block.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>
#include <vector>

#include "core/Const.h"
#include "core/GameSaveData.h"
#include "core/SoData.h"
#include "field/BonasTxt.h"
#include "field/FieldScreen.h"
#include "field/StageMapBottomI.h"
#include "field/Tyutoriaru.h"
#include "platform/display/BitmapData.h"
#include "platform/store/KeyValueStore.h"
#include "platform/text/TextField.h"
#include "support/ScriptedRandom.h"

using namespace zen;
using zen::test::FieldScreen;
using zen::test::ScriptedRandom;

namespace {

class FieldReturnTest : public FieldScreen {
 protected:
  void walking() { walkingRun(); }
  // The pixels of every cell picture of a block, in grid order.
  std::vector<std::vector<uint32_t>> blockPixels(int32_t block) {
    std::vector<std::vector<uint32_t>> out;
    for (int32_t row = 0; row < StageMapVar::GridRows; ++row)
      for (int32_t col = 0; col < StageMapVar::GridColumns; ++col)
        if (map().cellRecord(row, col)[0] == block && map().cellPicture(row, col))
          out.push_back(map().cellPicture(row, col)->toImage().pixels);
    return out;
  }
  std::string zoneLineOfRecord() {
    const int32_t zone = map().StageSLV;
    return StageMapBottomI::zoneLine(map().suitableLevel(map().MapNum, zone), false,
                                     gd().StageLvBonasData1[zone], makeBonasTxt(), Const::GamenH01() == 1);
  }
};

// A boss that warps: the destination's labels and the panel show the bonuses the win drew
// as soon as the destination is on screen, not only after its next load.
TEST_F(FieldReturnTest, AWarpsNewBonusesShowAtOnceOnTheMapAndThePanel) {
  walking();
  map().BattleStertFunc(9);
  {
    // 0.5 puts the first bonus on the zone the hero stands in.
    ScriptedRandom r({0.5, 0.5, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9});
    map().RestartToBattleFunc(0, 9);
    ticksUntilLoaded();
  }
  ASSERT_EQ(map().MapNum, 56);
  const int32_t zone = map().StageSLV;
  ASSERT_GE(zone, 0);
  EXPECT_NE(gd().StageLvBonasData1[zone], 0);
  EXPECT_EQ(map().stageMapBottomI->bou->text(), zoneLineOfRecord());
  // Developers: ZEN_WARP_PNG=/path.png writes the destination as it first shows.
  if (const char* path = std::getenv("ZEN_WARP_PNG")) {
    tick(10);
    BitmapData shot(640, Const::AppH(), false, 0xFF000000);
    shot.draw(*game());
    EXPECT_EQ(cairo_surface_write_to_png(shot.surface(), path), CAIRO_STATUS_SUCCESS);
  }
  // What is drawn is what a fresh draw of the block with the same record gives.
  const auto shown = blockPixels(56);
  ASSERT_FALSE(shown.empty());
  map().startf_reload();
  ticksUntilLoaded();
  EXPECT_TRUE(shown == blockPixels(56));
}

// Closed between the win and the destination's draw, the game still places the bonuses.
TEST_F(FieldReturnTest, PendingWarpBonusesSurviveAClose) {
  walking();
  map().BattleStertFunc(9);
  ScriptedRandom r({0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2});
  map().RestartToBattleFunc(0, 9);
  EXPECT_EQ(game()->sodata->so->getBool("MapBonasPending"), true);
  relaunchToTitle();
  game()->title->gamestart_continue();
  ticksUntilLoaded();
  ASSERT_EQ(map().MapNum, 56);
  int32_t placed = 0;
  for (int32_t rec : gd().StageLvBonasData1) placed += rec != 0;
  EXPECT_GT(placed, 0);
  EXPECT_EQ(game()->sodata->so->getBool("MapBonasPending"), false);
}

// A saved position whose offsets put the hero off the screen or away from the cell window
// restarts at the run's start point; a fitting one is kept.
TEST_F(FieldReturnTest, ASavedPositionOutsideItsCellRestartsTheRun) {
  struct Case {
    int32_t sX, sY;
    double backSpx, backSpy;
    bool kept;
  };
  const Case cases[] = {
      {320, 480, -80, 460, true},       {320, 480, -1e9, 460, false}, {320, 480, -80, 1e12, false},
      {320, 480, 700, 460, false},      {2000, 480, -80, 460, false}, {320, -50, -80, 460, false},
      {600, 480, -160, 460, true},      {600, 480, -400, 460, false},
  };
  walking();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sX << "," << c.sY << " " << c.backSpx << "," << c.backSpy);
    auto& so = *game()->sodata->so;
    so.set("MapNum", 1);
    so.set("mapnx", 12);
    so.set("mapny", 13);
    so.set("sX", c.sX);
    so.set("sY", c.sY);
    so.set("backSpx", c.backSpx);
    so.set("backSpy", c.backSpy);
    game()->sodata->flush();
    relaunchToTitle();
    game()->title->gamestart_continue();
    ticksUntilLoaded();
    EXPECT_EQ(map().MapNum, 1);
    EXPECT_EQ(map().mapnx == 12 && map().mapny == 13, c.kept);
    if (!c.kept) {
      EXPECT_EQ(map().sX, 320);
    }
  }
}

}  // namespace
