#include "field/FieldBonus.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <deque>
#include <vector>

#include "platform/base/Random.h"
#include "support/ScriptedRandom.h"

namespace zen {
namespace {

using Script = test::ScriptedRandom;

TEST(FieldBonus, MoneyAmountAtTheEndsOfTheRoll) {
  struct Case {
    int32_t n, lo, hi;
  } cases[] = {{0, 4500, 4999},     {1, 5150, 6149},      {10, 11300, 17348}, {50, 43500, 75398},
               {100, 86000, 133399}, {200, 149200, 204949}, {500, 246950, 300000}};
  for (const auto& c : cases) {
    EXPECT_EQ(FieldBonus::moneyAmount(c.n, 0), c.lo) << c.n;
    EXPECT_EQ(FieldBonus::moneyAmount(c.n, 0.99999999), c.hi) << c.n;
  }
  EXPECT_EQ(FieldBonus::moneyAmount(5000, 0.99999999), 300000);
}

class BonusDay : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    if (tz) oldTz = tz;
    setenv("TZ", "UTC", 1);
    tzset();
  }
  void TearDown() override {
    if (oldTz.empty()) unsetenv("TZ"); else setenv("TZ", oldTz.c_str(), 1);
    tzset();
  }
  static double at(int y, int mo, int d, int h, int mi = 0) {
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    return static_cast<double>(timegm(&tm)) * 1000;
  }
  std::string oldTz;
};

TEST_F(BonusDay, DayStartsAtFour) {
  struct Case {
    const char* what;
    double last, now;
    bool over;
  } cases[] = {
      {"yesterday 23:00, today 01:00", at(2026, 5, 9, 23), at(2026, 5, 10, 1), true},
      {"today 02:00, today 03:00", at(2026, 5, 10, 2), at(2026, 5, 10, 3), false},
      {"today 02:00, today 04:00", at(2026, 5, 10, 2), at(2026, 5, 10, 4), true},
      {"today 02:00, today 04:01", at(2026, 5, 10, 2), at(2026, 5, 10, 4, 1), true},
      {"today 05:00, today 23:00", at(2026, 5, 10, 5), at(2026, 5, 10, 23), false},
      {"same day last month, before 04:00", at(2026, 4, 10, 12), at(2026, 5, 10, 3), false},
      {"same day last month, from 04:00", at(2026, 4, 10, 12), at(2026, 5, 10, 4), true},
  };
  for (const auto& c : cases) EXPECT_EQ(FieldBonus::dayOver(c.last, c.now), c.over) << c.what;
  EXPECT_TRUE(FieldBonus::dayOver(std::nullopt, at(2026, 5, 10, 3)));
}

TEST(FieldBonus, Limits) {
  auto l = FieldBonus::limits(0, 0, 0, 0, 0, 0, 7);
  EXPECT_EQ(l.DM, 5);
  EXPECT_EQ(l.RM, 1);
  EXPECT_TRUE(l.mapOk());
  EXPECT_TRUE(l.moneyOk());
  EXPECT_FALSE(FieldBonus::limits(0, 0, 0, 1, 0, 0, 0).mapOk());   // one a run
  EXPECT_TRUE(FieldBonus::limits(0, 1, 0, 1, 0, 0, 0).mapOk());    // two after a review
  EXPECT_FALSE(FieldBonus::limits(0, 0, 5, 0, 0, 0, 0).mapOk());   // five a day
  EXPECT_TRUE(FieldBonus::limits(1, 0, 5, 0, 0, 0, 0).mapOk());    // six after a share
  EXPECT_FALSE(FieldBonus::limits(0, 0, 0, 0, 1, 0, 0).moneyOk());
  EXPECT_FALSE(FieldBonus::limits(0, 0, 0, 0, 0, 1, 0).moneyOk());
}

TEST(FieldBonus, KindDraw) {
  {
    Script s({0.0});  // below 600 the A lists are never tried: the first draw is B0's
    EXPECT_EQ(FieldBonus::kind(2, 2, 500, 10, false), 0);
  }
  {
    // T 20000: the five tests, the last succeeds with u 0.5: uniform kind 7.
    Script s({0.9, 0.9, 0.9, 0.9, 0.05, 0.5});
    EXPECT_EQ(FieldBonus::kind(2, 2, 20000, 10, false), 7);
  }
  {
    // A kind 9 where the hero's zone is at 300 becomes 10, then is redrawn from C1 (u 0: 0).
    // B2 (total 188) gives 9 for a draw in (163, 169].
    Script s({166.0 / 188, 0.0});
    EXPECT_EQ(FieldBonus::kind(3, 2, 300, 10, false), 0);
  }
  {
    // Few runs finished: 6 turns into 5, and 5 is redrawn from C2.
    // B0 (total 159) gives 6 for a draw in (87, 95].
    Script s({91.0 / 159, 0.0});
    EXPECT_EQ(FieldBonus::kind(2, 2, 100, 2, false), 0);
  }
}

// The scatter after a win, as (zone, kind, uses); the kind drawer answers 7 + the zone and
// draws nothing, so the four rolls are the four draws.
TEST(FieldBonus, ScatterAfterAWin) {
  using Placed = FieldBonus::Scattered;
  struct Case {
    const char* what;
    int32_t S, Z, left, block;
    std::deque<double> draws;
    std::vector<Placed> placed;
  } cases[] = {
      {"nothing rolls", 5, 12, 29, 1, {0.6, 0.4, 0.2, 0.9}, {}},
      {"near roll at its lowest: three zones below, 1 use", 5, 12, 29, 1, {0.0, 0.9, 0.9, 0.9}, {{2, 9, 1}}},
      {"near roll below the hero, 2 uses", 5, 12, 29, 1, {0.3, 0.9, 0.9, 0.9}, {{4, 11, 2}}},
      {"near roll at 0.5 keeps the hero's zone, 3 uses", 5, 12, 29, 1, {0.5, 0.9, 0.9, 0.9}, {{5, 12, 3}}},
      {"every fifth battle point the near roll always places", 5, 12, 25, 1, {0.9, 0.9, 0.9, 0.9}, {{7, 14, 4}}},
      {"near roll clamps to the block's zones", 0, 3, 29, 1, {0.0, 0.9, 0.9, 0.9}, {{0, 7, 1}}},
      {"anywhere roll scales by the zone count", 5, 12, 29, 1, {0.9, 0.25, 0.9, 0.9}, {{3, 10, 1}}},
      {"anywhere roll at its top", 5, 12, 29, 1, {0.9, 0.3, 0.9, 0.9}, {{3, 10, 1}}},
      {"rare roll", 5, 12, 29, 1, {0.9, 0.9, 0.05, 0.9}, {{0, 7, 1}}},
      {"kind 16 only on block 57", 5, 12, 29, 57, {0.9, 0.9, 0.9, 0.35}, {{4, 16, 1}}},
      {"kind 16 draw too high", 5, 12, 29, 57, {0.9, 0.9, 0.9, 0.36}, {}},
      {"the fourth draw means nothing elsewhere", 5, 12, 29, 1, {0.9, 0.9, 0.9, 0.1}, {}},
      {"all four", 5, 12, 25, 57, {0.2, 0.1, 0.01, 0.2}, {{3, 10, 2}, {1, 8, 1}, {0, 7, 1}, {2, 16, 1}}},
      {"a block without zones gets nothing and draws nothing", 0, 0, 25, 57, {0.0, 0.0, 0.0, 0.0}, {}},
  };
  for (auto& c : cases) {
    std::deque<double> d = c.draws;
    const auto draw = [&d] {
      const double v = d.front();
      d.pop_front();
      return v;
    };
    EXPECT_EQ(FieldBonus::scatter(c.S, c.Z, c.left, c.block, draw, [](int32_t z) { return 7 + z; }), c.placed) << c.what;
    EXPECT_EQ(d.size(), c.Z > 0 ? 0u : 4u) << c.what;
  }
}

}  // namespace
}  // namespace zen
