// HP display, enemy gauges, typing, timing of the intro and hit-number places.
#include <gtest/gtest.h>

#include "battle/BattleGauges.h"
#include "battle/BattleTiming.h"

using namespace zen;
using namespace zen::battle;

namespace {

TEST(BattleDisplayRules, HpDisplaySteps) {
  // Each case is a single step. From 501 a drain of 1 x 0.4 + 1 = 1.4 would pass 500, so the step
  // has to stop at the real HP. The full heal gives 0.01 + 0.99 x 0.25 + 0.02 = 0.2775, and the
  // number 277 is that share of 1000 cut to an integer. The partial gain adds 400 x 0.4 + 1 = 161.
  struct Case { int32_t number; double fill; int32_t hp, hpm; int32_t number2; double fill2; };
  const Case cases[] = {
      // A loss drains both: (1000 - 500) x 0.4 + 1 and (1 - 0.5) x 0.3 + 0.01.
      {1000, 1, 500, 1000, 799, 0.84},
      {501, 0.505, 500, 1000, 500, 0.5},
      // A full heal fills the bar smoothly and the number follows it.
      {10, 0.01, 1000, 1000, 277, 0.2775},
      {999, 0.999, 1000, 1000, 1000, 1},
      // A partial gain moves the bar at once while the number climbs.
      {100, 0.1, 500, 1000, 261, 0.5},
  };
  for (const auto& c : cases) {
    const HpShown s = hpStep({c.number, c.fill}, c.hp, c.hpm);
    EXPECT_EQ(s.number, c.number2) << c.number << " " << c.hp;
    EXPECT_NEAR(s.fill, c.fill2, 1e-9) << c.number << " " << c.hp;
  }
}

TEST(BattleDisplayRules, GaugeLayoutByMaximumHp) {
  // topFill x span is the HP the top gauge holds, so M less that is where the gauge starts: 25000
  // - 5000 = 20000, 1500 - 500 = 1000. In each case rows equals top / 5 + 1, with integer
  // division.
  struct Case { int32_t M; int32_t top; int64_t span; double topFill; int32_t rows; double row1Y; };
  const Case cases[] = {{800, 0, 800, 1, 1, 300},          {1500, 1, 1000, 0.5, 1, 300},
                        {12000, 5, 2000, 1, 2, 270},        {25000, 6, 30000, 5000 / 30000.0, 2, 270},
                        {1500000, 11, 2000000, 0.25, 3, 240}, {2147483647, 19, 1647483647, 1, 4, 240}};
  for (const auto& c : cases) {
    const GaugeSet g = gaugeLayout(c.M);
    EXPECT_EQ(g.top, c.top) << c.M;
    EXPECT_EQ(g.span, c.span) << c.M;
    EXPECT_DOUBLE_EQ(g.shownFill, c.topFill) << c.M;
    EXPECT_EQ(g.rows, c.rows) << c.M;
    EXPECT_EQ(g.rowY[0], c.row1Y) << c.M;
    // The last row keeps its place and further rows go above it. Two rows start at 270 and three
    // at 240; four start at 240 too, so they have to sit closer together.
    EXPECT_EQ(g.rowY[c.rows - 1], 300) << c.M;
    for (int32_t i = 0; i < kGauges; ++i) EXPECT_EQ(g.shown[i], i <= c.top) << c.M << " gauge " << i;
  }
  // Only the top gauge may be partly filled; the six below it must be full.
  const GaugeSet g = gaugeLayout(25000);
  for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(g.fill[i], 1) << i;
}

TEST(BattleDisplayRules, GaugesDrainOneAfterAnother) {
  // The 1500 HP are a full gauge 0 and a half-full gauge 1. A drop to 1000 HP empties exactly
  // gauge 1.
  GaugeSet g = gaugeLayout(1500);
  int32_t frames = 0;
  while (g.top == 1 && frames < 100) gaugeStep(g, 1000, 1500), ++frames;
  EXPECT_EQ(g.top, 0);
  EXPECT_EQ(g.span, 1000);
  EXPECT_EQ(g.shownFill, 1);
  EXPECT_FALSE(g.shown[1]);
  EXPECT_GT(frames, 3);  // an emptied gauge drains for a few frames before the next starts
  // 1000 HP is just what gauge 0 holds, so a further step must not start draining it.
  gaugeStep(g, 1000, 1500);
  EXPECT_EQ(g.fill[0], 1);
  while (g.shown[0] && frames < 200) gaugeStep(g, 0, 1500), ++frames;
  // Gauge 0 is the last one: when it empties, top stays 0 and does not go on to -1.
  EXPECT_EQ(g.top, 0);
  EXPECT_EQ(g.fill[0], 0);
  // Never goes up; a half-wounded enemy's full gauge drains to its real HP.
  GaugeSet h = gaugeLayout(800);
  for (int i = 0; i < 60; ++i) gaugeStep(h, 400, 800);
  EXPECT_NEAR(h.shownFill, 0.5, 1e-9);
  // HP back at 800 must leave the gauge where the drain to 400 / 800 ended.
  gaugeStep(h, 800, 800);
  EXPECT_NEAR(h.shownFill, 0.5, 1e-9);
  // The last gauge's divisor is the HP past 500,000,000.
  GaugeSet top = gaugeLayout(2147483647);
  // 1323741823 - 500000000 = 823741823, half of the span 1647483647 but for a rounding remainder.
  for (int i = 0; i < 60; ++i) gaugeStep(top, 1323741823, 2147483647);
  EXPECT_NEAR(top.shownFill, 0.5, 1e-6);
}

TEST(BattleDisplayRules, TypingSpeeds) {
  struct Case { int32_t length, frames; };
  const Case cases[] = {{100, 39}, {50, 27}, {10, 10}, {0, 1}};
  for (const auto& c : cases) {
    // Testing frames == 0 forces one step for an empty text, hence its one frame. Longer texts
    // type faster: 10 characters take 10 frames, but 100 take only 39.
    int32_t count = 0, frames = 0;
    while (count < c.length || frames == 0) count = typeStep(count, c.length), ++frames;
    EXPECT_EQ(frames, c.frames) << c.length;
  }
  EXPECT_EQ(typeStep(15, 10), 15);  // past length + 5 it stops counting
}

TEST(BattleTiming, DamageFrames) {
  struct Case { int32_t n, d; };
  // The lengths 7, 9 and 12 share frame 5; 13 and 14 land 7 frames before n, 25 and 29 land 9 and
  // 10 before it. A length of 5 gives frame 0.
  const Case cases[] = {{7, 5}, {9, 5}, {12, 5}, {13, 6}, {14, 7}, {25, 16}, {29, 19}, {5, 0}};
  for (const auto& c : cases) EXPECT_EQ(damageFrame(c.n), c.d) << c.n;
}

TEST(BattleTiming, IntroSettlesOnFrameTwentySix) {
  EXPECT_EQ(introWipeWidth(0), 0);
  EXPECT_DOUBLE_EQ(introWipeWidth(7), 640);
  double y = 0;
  int32_t f = 0;
  for (; f < 100; ++f) {
    const DropIn d = introEnemyStep(y, f);
    y = d.y;
    if (f == 5) {
      EXPECT_EQ(y, 0);
    }
    // Leaving before ++f keeps f on the settling frame itself.
    if (d.settled) break;
  }
  EXPECT_EQ(f, 26);
  EXPECT_EQ(y, 300);
  double w = 0;
  // The width is fed back into each call. Frames 0 to 7 add nothing, frame 8 brings the first
  // growth, and by frame 25 it must have stopped at exactly 400.
  for (int32_t i = 0; i < 8; ++i) w = introGaugeWidth(w, i);
  EXPECT_EQ(w, 0);
  w = introGaugeWidth(w, 8);
  EXPECT_EQ(w, 10 + 64 / 3.0);
  for (int32_t i = 9; i < 26; ++i) w = introGaugeWidth(w, i);
  EXPECT_EQ(w, 400);
}

TEST(BattleTiming, HealCostAndNumberPlaces) {
  EXPECT_EQ(healCost(10000, 1000), 8500);
  EXPECT_EQ(healCost(6000, 1000), 6500);
  // The result has to stay at the int32 maximum instead of wrapping.
  EXPECT_EQ(healCost(2147483647, 2147483647), 2147483647);
  struct Case { double draw; int32_t x, y, critY; };
  // W = 200: x - 20 + draw x 140 - 50 - 20.
  const Case cases[] = {{0, 190, 270, 285}, {0.5, 260, 262, 277}, {0.999, 329, 255, 270}};
  // Places are cut to whole pixels: draw 0.999 gives 190 + 139.86, shown as 329. The height is 270
  // - draw x 15, so 0.5 gives 262, and a critical hit sits 15 lower.
  for (const auto& c : cases) {
    EXPECT_EQ(damageNumberX(280, 200, c.draw), c.x) << c.draw;
    EXPECT_EQ(damageNumberY(300, false, c.draw), c.y) << c.draw;
    EXPECT_EQ(damageNumberY(300, true, c.draw), c.critY) << c.draw;
  }
  EXPECT_EQ(comboNumberX(0.5), 400);
  EXPECT_EQ(comboNumberY(300, 200, 0.5), 300 + 80 - 50 - 30);
  EXPECT_NEAR(bobY(0), 300, 1e-12);
}

}  // namespace
