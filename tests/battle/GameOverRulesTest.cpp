// The results screen's rules as plain values.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "battle/GameOverRules.h"

using namespace zen;
using R = GameOverRules;

// Holds the results screen's level count, fades, run list, limits and texts to values worked out
// by hand, with no screen built. Where a rule works in steps, as the count and the run list do,
// the test carries the state from call to call.
TEST(GameOverRules, LevelCountFrames) {
  struct Case {
    int32_t lv, frames;
  } cases[] = {{1, 2}, {2, 4}, {60, 61}, {120000, 120}, {600001, 120}, {50000001, 120}};
  // The expected frames fit a step of lv / 120 + 0.5 that must go past the level: for 60 the step
  // is 1, so sixty steps only reach it and the 61st passes.
  for (const auto& c : cases) EXPECT_EQ(R::countFrames(c.lv), c.frames) << c.lv;
  // Level 1: 0 is shown after the first step, 1 after the second.
  const double first = R::countStep(0, 1);
  EXPECT_EQ(R::shownLevel(first, 1), 0);
  EXPECT_EQ(R::shownLevel(R::countStep(first, 1), 1), 1);
  // Two steps of 1000.5.
  EXPECT_EQ(R::shownLevel(R::countStep(R::countStep(0, 120000), 120000), 120000), 2001);
}

TEST(GameOverRules, FadesReachExactlyOne) {
  struct Case {
    int32_t frames;
    double in, panel;
  } cases[] = {{0, 0.25, 0}, {1, 0.35, 0.05}, {7, 0.95, 0.35}, {8, 1, 0.4}, {19, 1, 0.95}, {20, 1, 1}, {30, 1, 1}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(R::fadeInAlpha(c.frames), c.in) << c.frames;
    EXPECT_DOUBLE_EQ(R::lowerPanelAlpha(c.frames), c.panel) << c.frames;
  }
  EXPECT_LT(R::fadeInAlpha(7), 1);
  // Exact equality, because the EXPECT_DOUBLE_EQ above would also accept a value a rounding error
  // short of 1.
  EXPECT_EQ(R::fadeInAlpha(8), 1.0);
  EXPECT_LT(R::lowerPanelAlpha(19), 1);
  EXPECT_EQ(R::lowerPanelAlpha(20), 1.0);
}

TEST(GameOverRules, RunListKeepsTheLastFiftyNewestFirst) {
  std::vector<int32_t> v(50, 0);
  R::pushRun(v, 1);
  EXPECT_EQ(v[0], 1);
  EXPECT_EQ(std::count(v.begin(), v.end(), 0), 49);
  for (int32_t run = 2; run <= 51; ++run) R::pushRun(v, run);
  // The 51st push drops run 1, so the list ends with run 2.
  for (int32_t i = 0; i < 50; ++i) EXPECT_EQ(v[std::size_t(i)], 51 - i);
}

TEST(GameOverRules, ThresholdsAndTexts) {
  struct Warn {
    int64_t money;
    int32_t high;
    bool warn;
  } warns[] = {{299, 100000, false}, {300, 100000, true}, {300, 99999, false}, {1000000, 99999, false}, {300, 600001, true}};
  // Both limits must be met, and each includes its own value: 300 and 100000.
  for (const auto& w : warns) EXPECT_EQ(R::titleWarning(w.money, w.high), w.warn) << w.money << " " << w.high;
  for (auto [count, shown] : {std::pair{0, false}, {2, false}, {3, true}, {50, true}})
    EXPECT_EQ(R::reviewShown(count), shown) << count;
  for (auto [lv, high, best] : {std::tuple{5, 0, true}, {5, 4, true}, {5, 5, false}, {4, 5, false}})
    EXPECT_EQ(R::newBest(lv, high), best) << lv << " " << high;
  EXPECT_EQ(R::statText(1200, 300), "1200(+300)");
  EXPECT_EQ(R::statText(1200, 0), "1200");
  std::vector<int32_t> bosses(128, 0);
  bosses[0] = bosses[31] = bosses[32] = bosses[100] = 1;
  // Entries 0 and 31 count, 32 and 100 do not.
  EXPECT_EQ(R::bossesBeaten(bosses), 2);
  // Each frame lasts six counts and the three repeat: 34 / 6 is 5, and 5 modulo 3 is 2.
  for (auto [c, f] : {std::pair{0, 0}, {5, 0}, {6, 1}, {17, 2}, {18, 0}, {34, 2}}) EXPECT_EQ(R::victoryFrame(c), f) << c;
}
