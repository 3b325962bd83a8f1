// The field as a player meets it, frame by frame: walking into a boss mark, a cell that
// belongs to no block, a bonus room from its door to its exit, and the way back to the title.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/Battle.h"
#include "core/GameSaveData.h"
#include "field/FieldScreen.h"
#include "field/Tyutoriaru.h"
#include "platform/ads/AdsExtension.h"
#include "platform/base/Random.h"
#include "platform/display/Rect.h"
#include "platform/display/Stage.h"
#include "support/ScriptedRandom.h"

using namespace zen;
using zen::test::FieldScreen;
using zen::test::ScriptedRandom;

namespace {

class FieldPlayTest : public FieldScreen {
 protected:
  void walking() {
    walkingRun();
    ASSERT_TRUE(walkingOn());
  }
  // Reloads the field with the window centred on cell (column, row) of a block, the hero at
  // a point of the block's picture.
  void standAt(int32_t block, int32_t column, int32_t row, int32_t px, int32_t py) {
    auto& m = map();
    for (int32_t r = 0; r < StageMapVar::GridRows; ++r)
      for (int32_t c = 0; c < StageMapVar::GridColumns; ++c) {
        const auto& rec = m.cellRecord(r, c);
        if (rec[0] == block && rec[3] == column && rec[4] == row) m.mapnx = c, m.mapny = r;
      }
    m.MapNum = block;
    m.sX = 320;
    m.sY = 480;
    m.startf_reload();
    ticksUntilLoaded();
    m.backSpx = m.sX - m.CurrentBlockX - px;
    m.backSpy = m.sY - m.CurrentBlockY - py;
  }
  // The hero's point in the current block's picture.
  int32_t blockX() { return map().sX - map().CurrentBlockX - int32_t(map().backSpx); }
  int32_t blockY() { return map().sY - map().CurrentBlockY - int32_t(map().backSpy); }
};

// Boss 0's mark on block 1: walking into it starts the battle on a frame whose walk key
// changed and pushes the hero back out; standing inside with no finger starts nothing, and
// a finger on the hero (no step) starts it where he stands.
TEST_F(FieldPlayTest, BossMarkMetInTheWalkingFrame) {
  Random::setSource([] { return 0.99; });  // no encounter roll succeeds on the way
  walking();
  standAt(1, 2, 0, 800, 200);
  auto& m = map();
  ASSERT_GT(m.BossTimes, 0);
  int32_t mark = -1;
  for (int32_t i = 0; i < m.BossTimes; ++i)
    if (m.BossRect[i] && m.BossRect[i]->contains(800, 200)) mark = i;
  ASSERT_GE(mark, 0);
  const Rect r = *m.BossRect[mark];
  // Left of the mark, then a finger straight to the right.
  m.backSpx = m.sX - m.CurrentBlockX - (r.x - 24);
  m.backSpy = m.sY - m.CurrentBlockY - (r.y + r.height / 2);
  tick();
  stage->pointerDown(600, m.sY);
  int32_t frames = 0;
  while (!m.BattleStartOn && frames < 60) {
    tick();
    ++frames;
  }
  stage->pointerUp(600, m.sY);
  ASSERT_TRUE(m.BattleStartOn);
  EXPECT_EQ(game()->battle->BossSyu, m.BossData[mark]);
  EXPECT_FALSE(r.contains(blockX(), blockY())) << blockX() << "," << blockY();
  EXPECT_GT(blockX(), r.x - 24);  // he did walk towards it
  // Back on the field after a lost fight, the mark stays; inside it with no finger, nothing.
  m.RestartToBattleFunc(1, m.BossData[mark]);
  ticksUntilLoaded();
  tick(20);
  m.backSpx = m.sX - m.CurrentBlockX - (r.x + r.width / 2);
  m.backSpy = m.sY - m.CurrentBlockY - (r.y + r.height / 2);
  const int32_t x = blockX(), y = blockY();
  tick(10);
  EXPECT_FALSE(m.BattleStartOn);
  stage->pointerDown(m.sX, m.sY);  // within one step: no movement, but the walk key changes
  tick();
  stage->pointerUp(m.sX, m.sY);
  EXPECT_TRUE(m.BattleStartOn);
  EXPECT_EQ(blockX(), x);
  EXPECT_EQ(blockY(), y);
}

// A crossing towards a cell of no block is refused: the window stays, no block loads, and
// the frame goes on (the position is still saved on its clock).
TEST_F(FieldPlayTest, ACrossingIntoACellOfNoBlockIsRefused) {
  walking();
  auto& m = map();
  int32_t block = 0, column = -1, row = -1;
  for (int32_t r = 1; r < StageMapVar::GridRows - 1 && block == 0; ++r)
    for (int32_t c = 1; c < StageMapVar::GridColumns - 1 && block == 0; ++c) {
      const auto& rec = m.cellRecord(r, c);
      if (StageMapVar::isBlock(rec[0]) && rec[0] != 13 && rec[0] != 14 && m.cellRecord(r, c + 1)[0] == 0 &&
          m.cellRecord(r, c - 1)[0] == rec[0])
        block = rec[0], column = rec[3], row = rec[4];
    }
  ASSERT_NE(block, 0);
  standAt(block, column, row, column * 400 + 200, row * 400 + 200);
  const int32_t nx = m.mapnx, ny = m.mapny;
  m.backSpx = m.sX - m.mapSizeW - 5.0;  // the hero right of the block's last cell
  m.sodataWritTeiming = 88;
  tick();
  EXPECT_EQ(m.mapnx, nx);
  EXPECT_EQ(m.mapny, ny);
  EXPECT_FALSE(m.loading());
  EXPECT_EQ(m.sodataWritTeiming, 89);
}

// Boss 60 opens bonus room 13: the return point is kept, the room's record arrives in slot 0
// with kind 14, and the first return from a battle that finds its uses gone, won or lost,
// puts the hero back where he stood.
class BonusRoomTest : public FieldPlayTest {
 protected:
  void trip(int32_t lastFightLost) {
    walking();
    auto& m = map();
    auto& g = gd();
    const int32_t fromBlock = m.MapNum, fromX = m.mapnx, fromY = m.mapny, fromSX = m.sX;
    const double fromBack = m.backSpx;
    m.BattleStertFunc(60);
    m.RestartToBattleFunc(0, 60);
    ticksUntilLoaded();
    ASSERT_EQ(m.MapNum, 13);
    EXPECT_EQ(g.BonasDataMapNum[0], 13);
    EXPECT_EQ(m.MapNum2, fromBlock);
    EXPECT_EQ(m.mapnx2, fromX);
    EXPECT_EQ(m.mapny2, fromY);
    EXPECT_EQ(g.StageLvBonasData1[0] / 10, 14);
    int32_t uses = g.StageLvBonasData1[0] % 10;
    EXPECT_GE(uses, 1);
    EXPECT_LE(uses, 5);
    while (uses-- > 0) {
      tick(3);
      ASSERT_EQ(m.MapNum, 13);
      m.BattleStertFunc(-1);
      m.RestartToBattleFunc(uses == 0 ? lastFightLost : 0, game()->battle->BossSyu);
      ticksUntilLoaded();
    }
    EXPECT_EQ(m.MapNum, fromBlock);
    EXPECT_EQ(m.mapnx, fromX);
    EXPECT_EQ(m.mapny, fromY);
    EXPECT_EQ(m.sX, fromSX);
    EXPECT_DOUBLE_EQ(m.backSpx, fromBack);
    EXPECT_EQ(g.BonasDataMapNum[0], fromBlock);
  }
};

TEST_F(BonusRoomTest, LeftAfterTheLastUseWon) { trip(0); }
TEST_F(BonusRoomTest, LeftAfterTheLastUseLost) { trip(1); }

// The end of a run goes back to the title; a Japanese device then shows the house overlay,
// any other asks for an interstitial first.
class RunEndTest : public FieldPlayTest {
 protected:
  bool interstitialAsked(const char* lang) {
    facts.languageCode = lang;
    walking();
    auto* fake = dynamic_cast<FakeAds*>(ads.get());
    EXPECT_TRUE(fake);
    if (!fake) return false;
    fake->calls.clear();
    map().EndToMenuGoToTitleFunc();
    tick(2);
    EXPECT_TRUE(game()->title);
    EXPECT_FALSE(map().parent());
    return std::any_of(fake->calls.begin(), fake->calls.end(),
                       [](const std::string& c) { return c.rfind("load:", 0) == 0; });
  }
};

TEST_F(RunEndTest, JapaneseDeviceShowsTheHouseOverlay) { EXPECT_FALSE(interstitialAsked("ja")); }
TEST_F(RunEndTest, OtherDevicesAskForAnInterstitial) { EXPECT_TRUE(interstitialAsked("en")); }

}  // namespace
