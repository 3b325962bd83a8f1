// The leaderboard's plausibility rule and check value, which the game server shares.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/ScoreCheck.h"

using namespace zen;

TEST(ScoreCheck, PlausibleOnlyWithTheMatchingShadowLevelWithinTheModesReach) {
  struct Case {
    int64_t lv;
    double lvC2;
    int32_t hard;
    bool ok;
  } cases[] = {
      {1, (1 + 1733) * 3.0, 0, true},
      {600001, (600001 + 1733) * 3.0, 0, true},
      {600002, (600002 + 1733) * 3.0, 0, false},  // beyond the last level-up of a normal run
      {600002, (600002 + 1733) * 3.0, 1, true},
      {50000001, (50000001 + 1733) * 3.0, 1, true},
      {50000002, (50000002 + 1733) * 3.0, 1, false},
      {0, 1733 * 3.0, 0, false},
      {120000, (119999 + 1733) * 3.0, 0, false},  // the level edited, the shadow not
      {120000, std::numeric_limits<double>::quiet_NaN(), 0, false},  // a save without a shadow
  };
  for (const auto& c : cases) EXPECT_EQ(ScoreCheck::plausible(c.lv, c.lvC2, c.hard), c.ok) << c.lv;
  EXPECT_EQ(ScoreCheck::shadowLevel(10) - ScoreCheck::shadowLevel(9), 3);
}

TEST(ScoreCheck, CheckValueFollowsTheDocumentedFormulaAndStaysPositive) {
  struct Case {
    int64_t lv;
    double playerid;
    int32_t hard;
    int32_t expected;
  } cases[] = {
      {1, 0, 0, 7919 + 1733},
      {1, 1000004, 0, 7919 + 31 + 1733},  // the player id counts modulo 1,000,003
      {1, 0, 1, 7919 + 104729 + 1733},
      {50000001, 0, 1, int32_t((50000001LL * 7919 + 104729 + 1733) % 2147483629)},
      {5, std::numeric_limits<double>::quiet_NaN(), 0, 5 * 7919 + 1733},
  };
  for (const auto& c : cases) EXPECT_EQ(ScoreCheck::checkValue(c.lv, c.playerid, c.hard), c.expected) << c.lv;
  // The id of a real installation: a whole number near 10^15 stays exact in the 64-bit sum.
  const double id = 31535999999 * 10000.0 + 9999;
  const int32_t v = ScoreCheck::checkValue(600001, id, 0);
  EXPECT_GE(v, 0);
  EXPECT_EQ(v, int32_t((600001LL * 7919 + (int64_t(id) % 1000003) * 31 + 1733) % 2147483629));
  EXPECT_NE(ScoreCheck::checkValue(600001, id, 0), ScoreCheck::checkValue(600000, id, 0));
}
