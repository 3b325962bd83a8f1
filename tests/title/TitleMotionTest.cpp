#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "title/PlayerSelectLayout.h"
#include "title/TitleMotion.h"

using zen::CellRect;
using zen::FogClock;
using zen::PlayerSelectLayout;
using zen::TitleMotion;

// The second case moves only t and the third only d, so each clock's own rate shows. With t at 140
// layer 1's angles are 0.5 across and 1.0 down; with d at 450 they are 0.9 and 0.5.
TEST(TitleMotion, FogPlacesFollowTheirClocks) {
  struct Case {
    FogClock c;
    double x1, y1, x2, scaleY2;
  } cases[] = {
      // At rest layer 1 sits fully left (cos 0 = 1) and half way down; layer 2 at -32, breathing out.
      {{0, 0, 0, 2}, -640, -30, -32, 1.2},
      {{140, 0, 0, 2},
       -640 * (0.5 + 0.5 * std::cos(0.5)),
       -60 * (0.5 + 0.5 * std::sin(1.0)),
       -64 + 32 * std::cos(0.28),
       0.8 + 0.4 * std::cos(0.35)},
      {{0, 450, 0, 2},
       -640 * (0.5 + 0.5 * std::cos(0.9)),
       -60 * (0.5 + 0.5 * std::sin(0.5)),
       -64 + 32 * std::cos(450 / 700.0),
       0.8 + 0.4 * std::cos(450 / 400.0)},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.c.t * 10000 + k.c.d);
    EXPECT_DOUBLE_EQ(TitleMotion::fog1Place(k.c).x, k.x1);
    EXPECT_DOUBLE_EQ(TitleMotion::fog1Place(k.c).y, k.y1);
    EXPECT_DOUBLE_EQ(TitleMotion::fog2Place(k.c).x, k.x2);
    EXPECT_DOUBLE_EQ(TitleMotion::fog2Place(k.c).scaleY, k.scaleY2);
  }
  // Layer 1 stays within 640 across and 60 down wherever the clock stands.
  for (int t = 0; t < 20000; t += 37) {
    const auto p = TitleMotion::fog1Place({t, t / 3, 0, 2});
    EXPECT_LE(p.x, 0);
    EXPECT_GE(p.x, -640);
    EXPECT_LE(p.y, 0);
    EXPECT_GE(p.y, -60);
  }
}

// The drift speed is drawn every 30 steps, and the drift grows by the rounded 3 x speed.
TEST(TitleMotion, FogDriftRedrawsEveryThirtySteps) {
  FogClock c{0, 0, 0.5, 2};
  std::vector<int> draws;
  for (int i = 1; i <= 90; ++i) {
    // Asked before the step, since the answer depends on the clock going in: step 30 starts at t
    // 58 and is the first to redraw.
    const bool due = TitleMotion::fogRedrawDue(c);
    if (due) draws.push_back(i);
    const int32_t d = c.d;
    c = TitleMotion::fogAdvance(c, due ? 1.0 : 0.123);
    EXPECT_EQ(c.t, 2 * i);
    if (!due) {
      // A step without a redraw keeps its speed, so c.s read afterwards is the one it used: 0.5
      // adds int(2.0) = 2, and 1.77, left by a draw of 1, adds int(5.81) = 5.
      EXPECT_EQ(c.d - d, int32_t(3 * c.s + 0.5));
    }
  }
  EXPECT_EQ(draws, (std::vector<int>{30, 60, 90}));
  EXPECT_DOUBLE_EQ(c.s, 0.15 + 1.62);
  // A draw of 0 gives the slowest drift, 0.45 rounded to 0; the first 29 steps keep s 0.5: 2 each.
  FogClock slow{58, 0, 0.5, 2};
  // The new speed already counts in the redrawing step: 0.45 + 0.5 = 0.95 is cut to 0, where the
  // old speed would have added 2.
  slow = TitleMotion::fogAdvance(slow, 0);
  EXPECT_DOUBLE_EQ(slow.s, 0.15);
  EXPECT_EQ(slow.d, 0);
  EXPECT_EQ(TitleMotion::fogAdvance({0, 0, 0.5, 2}, 0.9).d, 2);
}

TEST(TitleMotion, HeroLoopAndPopups) {
  std::vector<int> popupTicks;
  for (int t = 0; t < 12; ++t)
    if (TitleMotion::popupOnTick(t)) popupTicks.push_back(t);
  EXPECT_EQ(popupTicks, (std::vector<int>{0, 3, 6, 9, 11}));  // five in twelve, 11 and 0 back to back
  std::vector<int> frames;
  for (int t = 0; t < 12; ++t) frames.push_back(TitleMotion::heroFrame(t));
  EXPECT_EQ(frames, (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2}));
  // -8..8 across, -4..4 down, cut to whole pixels.
  EXPECT_EQ(TitleMotion::popupX(304, 0), 296);
  EXPECT_EQ(TitleMotion::popupX(304, 0.999), 311);
  EXPECT_EQ(TitleMotion::popupX(304, 0.5), 304);
  // The sum is cut, not the offset: cutting -0.48 by itself would give 0 and so 304.
  EXPECT_EQ(TitleMotion::popupX(304, 0.47), 303);  // 303.52
  EXPECT_EQ(TitleMotion::popupY(300, 0), 296);
  EXPECT_EQ(TitleMotion::popupY(300, 0.999), 303);
}

TEST(TitleMotion, GridCellsRunRowTimesColumnFramesAhead) {
  for (int m = 0; m < 12; ++m) {
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(TitleMotion::gridFrame(m, 0, i), TitleMotion::gridFrame(m, 0, 0));
      EXPECT_EQ(TitleMotion::gridFrame(m, i, 0), TitleMotion::gridFrame(m, 0, 0));
    }
    // 3 x 3 = 9 frames ahead, wrapped at 12: m 5 here matches the first cell at m 2.
    EXPECT_EQ(TitleMotion::gridFrame(m, 3, 3), TitleMotion::gridFrame((m + 9) % 12, 0, 0));
    EXPECT_EQ(TitleMotion::gridFrame(m, 2, 1), TitleMotion::gridFrame((m + 2) % 12, 0, 0));
  }
}

TEST(PlayerSelectLayout, LevelledCellsArePartedByTheCrossAndPlainCellsAreNot) {
  // Levelled cells start at 20 + 144c and 268 + 110r, plus 24 from the third column or row on;
  // lower moves y alone, so row 3 lowered by 30 gives 268 + 330 + 24 + 30 = 652. Plain cells start
  // at 80 + 120c and 180 + 120r.
  struct Case {
    bool levelled;
    int r, c, lower;
    CellRect cell, button, picture;
  } cases[] = {
      {true, 0, 0, 0, {20, 268, 144, 110}, {50, 278, 80, 68}, {74, 298, 32, 32}},
      {true, 1, 1, 0, {164, 378, 144, 110}, {194, 388, 80, 68}, {218, 408, 32, 32}},
      {true, 2, 2, 0, {332, 512, 144, 110}, {362, 522, 80, 68}, {386, 542, 32, 32}},
      {true, 3, 3, 30, {476, 652, 144, 110}, {506, 662, 80, 68}, {530, 682, 32, 32}},
      {false, 0, 0, 0, {80, 180, 120, 120}, {95, 199, 90, 82}, {124, 224, 32, 32}},
      {false, 2, 1, 30, {200, 450, 120, 120}, {215, 469, 90, 82}, {244, 494, 32, 32}},
  };
  auto same = [](const CellRect& a, const CellRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.levelled) + " " + std::to_string(k.r) + "," + std::to_string(k.c));
    EXPECT_TRUE(same(PlayerSelectLayout::cell(k.levelled, k.r, k.c, k.lower), k.cell));
    EXPECT_TRUE(same(PlayerSelectLayout::button(k.levelled, k.r, k.c, k.lower), k.button));
    EXPECT_TRUE(same(PlayerSelectLayout::picture(k.levelled, k.r, k.c, k.lower), k.picture));
  }
  // The gap between the quadrants is 24 wide both ways; within a quadrant the cells touch.
  EXPECT_EQ(PlayerSelectLayout::cell(true, 0, 2).x - (PlayerSelectLayout::cell(true, 0, 1).x + 144), 24);
  EXPECT_EQ(PlayerSelectLayout::cell(true, 2, 0).y - (PlayerSelectLayout::cell(true, 1, 0).y + 110), 24);
  EXPECT_EQ(PlayerSelectLayout::cell(true, 0, 1).x, PlayerSelectLayout::cell(true, 0, 0).x + 144);
  EXPECT_EQ(PlayerSelectLayout::levelTextY(0, 0), 278 + 70);
  EXPECT_EQ(PlayerSelectLayout::heroAt(2, 1), 9);
  EXPECT_EQ(PlayerSelectLayout::tint(0, 0), 0xB189BBu);
  EXPECT_EQ(PlayerSelectLayout::tint(3, 3), 0x98CC78u);
  EXPECT_EQ(PlayerSelectLayout::tint(2, 1), 0x89B0C7u);
  std::set<uint32_t> tints;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) tints.insert(PlayerSelectLayout::tint(r, c));
  // The set drops repeats, so 16 entries mean that no two cells share a tint.
  EXPECT_EQ(tints.size(), 16u);
}

// The stat panels' numbers: each draw scaled to its bound and cut, never reaching the bound.
TEST(TitleMotion, StatPanelNumbersStayBelowTheirBounds) {
  struct Case {
    double base, bonus, level;
    const char* stat;
    const char* levels[3];
  } cases[] = {
      {0, 0, 0, "0(+0)", {"0", "0", "0"}},                                    // the lowest draw
      {0.5, 0.25, 0.5, "49999(+24999)", {"49999", "4999999", "499999999"}},   // halfway
      {0.99999999, 1, 1, "99998(+99998)", {"99998", "9999998", "999999998"}}, // the top: one below the bound
  };
  for (const auto& c : cases)
    EXPECT_EQ((std::vector<std::string>{TitleMotion::panelStat(c.base, c.bonus), TitleMotion::panelLevel(0, c.level),
                                        TitleMotion::panelLevel(1, c.level), TitleMotion::panelLevel(2, c.level)}),
              (std::vector<std::string>{c.stat, c.levels[0], c.levels[1], c.levels[2]}))
        << c.base;
}

TEST(TitleMotion, TheRunStartsBlockIsPaintedOnceAFewFramesIntoTheLaunchTitle) {
  struct Case {
    int32_t framesShown;
    bool afterRun, paints;
  } cases[] = {
      {1, false, false},  // the title's first frames make its own pictures, texts and fog
      {3, false, false},
      {4, false, true},   // the one frame it is begun on
      {5, false, false},  // once: later frames leave it be
      {40, false, false},
      {4, true, false},   // after a run the field's cells are still held
  };
  std::vector<bool> got, want;
  for (const auto& k : cases) {
    got.push_back(TitleMotion::paintsRunStartOn(k.framesShown, k.afterRun));
    want.push_back(k.paints);
  }
  EXPECT_EQ(got, want);
}
