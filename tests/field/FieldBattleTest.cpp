#include "field/FieldBattle.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "platform/base/Random.h"
#include "support/ScriptedRandom.h"

namespace zen {
namespace {

using Script = test::ScriptedRandom;

TEST(FieldBattle, ChargesRunOutToZero) {
  std::vector<int32_t> rec{21, 53, 0, 141, 7};
  FieldBattle::useCharges(rec);
  EXPECT_EQ(rec, (std::vector<int32_t>{0, 52, 0, 0, 6}));
}

TEST(FieldBattle, SpecialEncounters) {
  std::vector<int32_t> met(200, 0);
  FieldBattle::Owned few{55, 79, 22, 34, 3, 2};
  {
    Script s({0.5});  // a failed roll leaves an ordinary battle
    EXPECT_EQ(FieldBattle::specialEncounter(9, 2000, false, met, few), -1);
  }
  {
    Script s({0.1, 0.99});  // the number is drawn apart from the roll: all of 32..35
    EXPECT_EQ(FieldBattle::specialEncounter(9, 2000, false, met, few), 35);
  }
  {
    Script s({0.2, 0.0});  // kind 10 at T 1200 picks over [12, 6, 0]: a draw of 0 is index 0
    EXPECT_EQ(FieldBattle::specialEncounter(10, 1200, false, met, few), 40);
  }
  {
    Script s({0.2, 0.999999});  // the zero weight is never picked
    EXPECT_EQ(FieldBattle::specialEncounter(10, 1200, false, met, few), 41);
  }
  {
    Script s({0.2});  // few weapons: the weak variant
    EXPECT_EQ(FieldBattle::specialEncounter(12, 5000, false, met, few), 61);
  }
  met[60] = 1;
  {
    Script s({0.2});  // met once before: the strong one however few weapons are owned
    EXPECT_EQ(FieldBattle::specialEncounter(12, 5000, false, met, few), 60);
  }
  FieldBattle::Owned armoured{55, 79, 22, 34, 3, 12};  // (22 - 3) * 0.6 = 11 armours
  {
    Script s({0.2});
    EXPECT_EQ(FieldBattle::specialEncounter(13, 5000, false, met, armoured), 66);
  }
  {
    Script s({0.2});
    EXPECT_EQ(FieldBattle::specialEncounter(2, 5000, false, met, armoured), -1);
  }
}

TEST(FieldBattle, WarpTable) {
  auto w = FieldBattle::warp(3, 12, 20, 800, 1200);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->MapNum, 7);
  EXPECT_EQ(w->mapny, 38);
  EXPECT_FALSE(w->sX);
  {
    Script s({0.6});
    w = FieldBattle::warp(8, 0, 0, 800, 1200);
    EXPECT_EQ(w->MapNum, 28);
    EXPECT_EQ(w->mapnx, 11);
    EXPECT_EQ(w->mapny, 48);
    EXPECT_EQ(*w->backSpx, 120);
  }
  w = FieldBattle::warp(62, 0, 0, 801, 1200);
  EXPECT_TRUE(w->room);
  EXPECT_EQ(w->MapNum, 13);
  EXPECT_DOUBLE_EQ(*w->backSpx, -80.5);
  EXPECT_DOUBLE_EQ(*w->backSpy, -120);
  EXPECT_FALSE(FieldBattle::warp(61, 0, 0, 800, 1200));
  EXPECT_FALSE(FieldBattle::warp(67, 0, 0, 800, 1200));
  EXPECT_FALSE(FieldBattle::warp(-1, 0, 0, 800, 1200));
}

TEST(FieldBattle, BaseAbilityCountsNormalAndHardApart) {
  std::vector<int32_t> win(200, 0);
  win[0] = win[19] = win[100] = 1;
  win[3] = win[50] = 1;  // not base bosses
  EXPECT_EQ(FieldBattle::baseAbility(win), 3);
}

}  // namespace
}  // namespace zen
