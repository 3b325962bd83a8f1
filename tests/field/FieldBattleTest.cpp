/*
 * Checks the FieldBattle rules for item charges, special encounters, warps and base bosses, which
 * depend only on their arguments and on random draws. Where chance matters, a scripted source set
 * up just before the call supplies the draws in order: for an encounter first the roll, then the
 * pick if one is made. Boss numbers index the met and win records and are also what an encounter
 * returns, with -1 for an ordinary battle.
 */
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
  // Changes the record in place. 53 and 7 lose one, but 21 and 141 are on their last charge and
  // drop straight to 0, not to 20 and 140; an empty 0 stays.
  FieldBattle::useCharges(rec);
  EXPECT_EQ(rec, (std::vector<int32_t>{0, 52, 0, 0, 6}));
}

TEST(FieldBattle, SpecialEncounters) {
  std::vector<int32_t> met(200, 0);
  // In order: weapons in a normal and a hard run, armours in a normal and a hard run, then weapons
  // and armours owned.
  FieldBattle::Owned few{55, 79, 22, 34, 3, 2};
  {
    Script s({0.5});  // a failed roll leaves an ordinary battle
    EXPECT_EQ(FieldBattle::specialEncounter(9, 2000, false, met, few), -1);
  }
  {
    Script s({0.1, 0.99});  // the number is drawn apart from the roll: all of 32..35
    // Four numbers share the range evenly, and 0.99 x 4 = 3.96 falls in the last, 32 + 3 = 35.
    EXPECT_EQ(FieldBattle::specialEncounter(9, 2000, false, met, few), 35);
  }
  {
    Script s({0.2, 0.0});  // kind 10 at T 1200 picks over [12, 6, 0]: a draw of 0 is index 0
    EXPECT_EQ(FieldBattle::specialEncounter(10, 1200, false, met, few), 40);
  }
  {
    Script s({0.2, 0.999999});  // the zero weight is never picked
    // The weights add up to 18 and the draw lands just below that, past the first 12 and so on
    // index 1, number 41.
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
    // Three weapons are short of the line of 18, but 12 armours reach theirs of 11, and one of the
    // two is enough for the strong variant.
    EXPECT_EQ(FieldBattle::specialEncounter(13, 5000, false, met, armoured), 66);
  }
  {
    Script s({0.2});
    // The same roll that succeeded above gives nothing here, because kind 2 has no special
    // encounter.
    EXPECT_EQ(FieldBattle::specialEncounter(2, 5000, false, met, armoured), -1);
  }
}

// The level bands of the lured numbers, each boundary with a draw that tells its two sides
// apart, and the weapon and armour lines of both kinds of run at their thresholds.
TEST(FieldBattle, SpecialEncounterBandsAndLines) {
  std::vector<int32_t> never(200, 0), met62(200, 0);
  met62[62] = 1;
  const FieldBattle::Owned counts{55, 79, 22, 34, 0, 0};
  // Copies the catalogue sizes and changes only what is owned, so a row differs from its neighbour
  // in one count.
  auto owning = [&](int32_t weapons, int32_t armours) {
    FieldBattle::Owned o = counts;
    o.weaponsOwned = weapons;
    o.armoursOwned = armours;
    return o;
  };
  // Rows come mostly in pairs on the two sides of a boundary. For kind 10 the share of number 40
  // shrinks as T grows: a pick of 0.5 still gives 40 at T 1599 but 41 at 1600. The ownership lines
  // are rounded down: (55 - 4) x 0.7 = 35.7, so 35 weapons reach it and 34 do not.
  struct Case {
    const char* what;
    int32_t kind, T;
    bool hard;
    double pick;
    int32_t weapons, armours;
    const std::vector<int32_t>* met;
    int32_t boss;
  } cases[] = {
      {"kind 10 up to 1000: always 40", 10, 1000, false, 0.999, 0, 0, &never, 40},
      {"kind 10 above 1000 picks", 10, 1001, false, 0.999, 0, 0, &never, 41},
      {"kind 10 below 1600", 10, 1599, false, 0.5, 0, 0, &never, 40},
      {"kind 10 from 1600", 10, 1600, false, 0.5, 0, 0, &never, 41},
      {"kind 10 below 2000", 10, 1999, false, 0.4, 0, 0, &never, 40},
      {"kind 10 from 2000", 10, 2000, false, 0.4, 0, 0, &never, 41},
      {"kind 10 below 3600", 10, 3599, false, 0.31, 0, 0, &never, 40},
      {"kind 10 from 3600", 10, 3600, false, 0.31, 0, 0, &never, 41},
      {"kind 10 below 5000", 10, 4999, false, 0.26, 0, 0, &never, 40},
      {"kind 10 from 5000", 10, 5000, false, 0.26, 0, 0, &never, 41},
      {"kind 11 below 3000: three numbers", 11, 2999, false, 0.999, 0, 0, &never, 50},
      {"kind 11 from 3000: six", 11, 3000, false, 0.999, 0, 0, &never, 53},
      {"kind 11 below 8000", 11, 7999, false, 0.2, 0, 0, &never, 48},
      {"kind 11 from 8000", 11, 8000, false, 0.2, 0, 0, &never, 49},
      {"kind 12 normal at its line (55 - 4) x 0.7", 12, 5000, false, 0, 35, 0, &never, 60},
      {"kind 12 normal below it", 12, 5000, false, 0, 34, 0, &never, 61},
      {"kind 12 hard at its line (79 - 4) x 0.85", 12, 5000, true, 0, 63, 0, &never, 62},
      {"kind 12 hard below it", 12, 5000, true, 0, 62, 0, &never, 61},
      {"kind 12 hard, boss 62 met", 12, 5000, true, 0, 0, 0, &met62, 62},
      {"kind 13 normal, weapons at (55 - 8) x 0.4", 13, 5000, false, 0, 18, 0, &never, 66},
      {"kind 13 normal, armours at (22 - 3) x 0.6", 13, 5000, false, 0, 17, 11, &never, 66},
      {"kind 13 normal, both short", 13, 5000, false, 0, 17, 10, &never, 67},
      {"kind 13 hard, weapons at (79 - 8) x 0.7", 13, 5000, true, 0, 49, 0, &never, 68},
      {"kind 13 hard, armours at (34 - 3) x 0.8", 13, 5000, true, 0, 48, 24, &never, 68},
      {"kind 13 hard, both short", 13, 5000, true, 0, 48, 23, &never, 67},
      {"kind 16", 16, 5000, false, 0, 0, 0, &never, 90},
  };
  for (const auto& c : cases) {
    Script s({0.0, c.pick});  // the roll succeeds, then the pick
    EXPECT_EQ(FieldBattle::specialEncounter(c.kind, c.T, c.hard, *c.met, owning(c.weapons, c.armours)), c.boss)
        << c.what;
  }
}

TEST(FieldBattle, WarpTable) {
  auto w = FieldBattle::warp(3, 12, 20, 800, 1200);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->MapNum, 7);
  EXPECT_EQ(w->mapny, 38);
  // A field the warp does not set stays empty, so a caller has to test it before use.
  EXPECT_FALSE(w->sX);
  {
    // This warp depends on a draw, so it is scripted to make the destination certain.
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
  // The odd width 801 leaves a half, which would be lost if the offset were worked out in whole
  // numbers.
  EXPECT_DOUBLE_EQ(*w->backSpx, -80.5);
  EXPECT_DOUBLE_EQ(*w->backSpy, -120);
  // 61 and 67, the weak variants of kinds 12 and 13, have no warp, nor has -1; the result is empty
  // and must be tested.
  EXPECT_FALSE(FieldBattle::warp(61, 0, 0, 800, 1200));
  EXPECT_FALSE(FieldBattle::warp(67, 0, 0, 800, 1200));
  EXPECT_FALSE(FieldBattle::warp(-1, 0, 0, 800, 1200));
}

TEST(FieldBattle, BaseAbilityCountsNormalAndHardApart) {
  std::vector<int32_t> win(200, 0);
  // Numbers 0, 19 and 100 add one each to the ability; the wins over 3 and 50 below must leave the
  // total at 3.
  win[0] = win[19] = win[100] = 1;
  win[3] = win[50] = 1;  // not base bosses
  EXPECT_EQ(FieldBattle::baseAbility(win), 3);
}

}  // namespace
}  // namespace zen
