#include "field/FieldWalk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zen {
namespace {

// A wall filling every screen row above y 464: a hero at y 480 touches it with its up probes
// (sY - 16) after any rise.
bool wallAbove(double, double y) { return y < 464; }

TEST(FieldWalk, OneFrameUnderAWallAtTheSnappedAnglesNearTheAxes) {
  struct Case {
    int32_t a;
    int32_t x, y;
  } cases[] = {
      {-180, 293, 480},  // left only: the sliver of upward step no longer creeps through
      {-175, 293, 480},  // left and up: the up probes stop it at the wall, full and half step
      {180, 293, 480},   // left only, sliver downwards: truncation keeps y
      {-90, 300, 480},   // straight up into the wall: stopped
      {90, 300, 486},    // straight down: free (6.99999 truncates to 6)
  };
  for (const auto& c : cases) {
    int32_t sX = 300, sY = 480;
    FieldWalk::step(sX, sY, c.a, 7, wallAbove, {});
    EXPECT_EQ(sX, c.x) << "angle " << c.a;
    EXPECT_EQ(sY, c.y) << "angle " << c.a;
  }
}

TEST(FieldWalk, LeftwardWalkAlongAWallNeverEntersIt) {
  int32_t sX = 600, sY = 480;
  for (int i = 0; i < 100; ++i) FieldWalk::step(sX, sY, -180, 7, wallAbove, {});
  EXPECT_EQ(sY, 480);
  EXPECT_EQ(sX, 19);  // the screen bound stops the walk at the left edge
}

TEST(FieldWalk, StepsTruncateTowardZeroAndStayOnScreen) {
  struct Case {
    int32_t a, x0, y0, x, y;
  } cases[] = {
      {-135, 300, 480, 292, 472},  // -7.07 on each axis ends one pixel further
      {45, 300, 480, 307, 487},    // +7.07 ends at 307
      {-90, 300, 480, 300, 470},   // a sliver of x does not survive truncation
      {90, 300, 480, 300, 489},   // 9.99999 truncates to 9
      {180, 20, 480, 20, 480},     // the screen bound: x never below 16
      {0, 620, 480, 620, 480},
      {-90, 300, 20, 300, 20},
      {90, 300, 940, 300, 940},
  };
  for (const auto& c : cases) {
    int32_t sX = c.x0, sY = c.y0;
    FieldWalk::step(sX, sY, c.a, 10, nullptr, {});
    EXPECT_EQ(sX, c.x) << "angle " << c.a;
    EXPECT_EQ(sY, c.y) << "angle " << c.a;
  }
}

TEST(FieldWalk, HalfStepAndBlockedAxis) {
  // A wall at x >= 324 (screen): from 300 the right probe at 300 + 10 + 16 hits at full step,
  // at half step 305 + 16 = 321 is free.
  auto wallRight = [](double x, double) { return x >= 324; };
  int32_t sX = 300, sY = 480;
  FieldWalk::step(sX, sY, 0, 10, wallRight, {});
  EXPECT_EQ(sX, 305);
  // Diagonal into the same wall: x stays, y still moves.
  sX = 308, sY = 480;
  FieldWalk::step(sX, sY, 45, 10, wallRight, {});
  EXPECT_EQ(sX, 308);
  EXPECT_EQ(sY, 487);
}

TEST(FieldWalk, ProbesAtScreenResolution) {
  // At scale 1.5 with a content offset of 10 the up probe of a hero at y 480 lies at
  // 480 * 1.5 + 10 - 24 after the step.
  double seenY = 0;
  auto probe = [&](double, double y) {
    seenY = y;
    return false;
  };
  int32_t sX = 300, sY = 480;
  FieldWalk::step(sX, sY, -90, 10, probe, {1.5, 0, 10});
  EXPECT_EQ(sY, 470);
  EXPECT_DOUBLE_EQ(seenY, 470 * 1.5 + 10 - 24);
}

TEST(FieldWalk, SectorsPickFacings) {
  struct Case {
    int32_t a, facing;
  } cases[] = {{-180, 1}, {-175, 5}, {-95, 5}, {-90, 3}, {-85, 7}, {-5, 7}, {0, 2},
               {5, 6},    {85, 6},   {90, 0},  {95, 4},  {175, 4}, {180, 1}};
  for (const auto& c : cases) EXPECT_EQ(FieldWalk::facing(FieldWalk::flags(c.a)), c.facing) << c.a;
}

TEST(FieldWalk, AngleSnapsHalvesAwayFromZero) {
  EXPECT_EQ(FieldWalk::snapAngle(0, -10), 180);
  EXPECT_EQ(FieldWalk::snapAngle(-0.1, -10), -180);  // -179.4 snaps to -180
  EXPECT_EQ(FieldWalk::snapAngle(-0.5, -10), -175);  // -177.1 to the nearer -175
  EXPECT_EQ(FieldWalk::snapAngle(-10, 0), -90);
  EXPECT_EQ(FieldWalk::snapAngle(std::tan(2.5 / 57.29577), 1), 5);   // 2.5 goes up
  EXPECT_EQ(FieldWalk::snapAngle(-std::tan(2.4 / 57.29577), 1), 0);
}

TEST(FieldWalk, CameraDeadZone) {
  struct Case {
    int32_t x0, y0, x, y;
    double bx, by;
  } cases[] = {
      {256, 500, 256, 500, 0, 0},    // 4 short of 260: left alone
      {255, 500, 256, 500, 1, 0},    // 5 short: a fifth of it
      {400, 700, 396, 692, -4, -8},  // 20 over 380, 40 over 660
      {300, 390, 300, 392, 0, 2},
  };
  for (const auto& c : cases) {
    int32_t sX = c.x0, sY = c.y0;
    double bx = 0, by = 0;
    FieldWalk::camera(sX, sY, bx, by);
    EXPECT_EQ(sX, c.x);
    EXPECT_EQ(sY, c.y);
    EXPECT_EQ(bx, c.bx);
    EXPECT_EQ(by, c.by);
  }
}

TEST(FieldWalk, FasterHeroStepsFaster) {
  std::vector<int32_t> slow, fast;
  for (int32_t m = 0, i = 0; i < 10; ++i, ++m) slow.push_back(FieldWalk::heroFrame(m, 7));
  for (int32_t m = 0, i = 0; i < 7; ++i, ++m) fast.push_back(FieldWalk::heroFrame(m, 12));
  EXPECT_EQ(slow, (std::vector<int32_t>{0, 0, 0, 1, 1, 1, 2, 2, 2, 0}));
  EXPECT_EQ(fast, (std::vector<int32_t>{0, 0, 1, 1, 2, 2, 0}));
}

// Cells of 400 in a block numbered 5; neighbouring pictures 400 wide unless said. Across, the
// view keeps 0..640 covered.
TEST(FieldWalk, CellCrossingTakesTheFirstRuleThatHolds) {
  struct Case {
    const char* what;
    int32_t before, after;
    double back;
    int32_t hero;
    double beforeSize, afterSize;
    int32_t move;
  } cases[] = {
      {"leftmost cell, hero left of it", 9, 5, 100, 90, 400, 400, -1},
      {"leftmost cell, hero still on it", 9, 5, 100, 110, 400, 400, 0},
      {"inside: left picture no longer reaches the screen's edge", 5, 5, 401, 300, 400, 400, -1},
      {"inside: left picture just reaches it", 5, 5, 400, 300, 400, 400, 0},
      {"rightmost cell, hero right of it", 5, 0, -90, 311, 400, 400, 1},
      {"rightmost cell, hero on its edge", 5, 0, -90, 310, 400, 400, 0},
      {"inside: right picture leaves a gap at 640", 5, 5, -161, 300, 400, 400, 1},
      {"inside: right picture covers 640", 5, 5, -160, 300, 400, 400, 0},
      {"a narrow right picture needs the move sooner", 5, 5, 0, 300, 400, 200, 1},
      {"both rules could move: the leftward one is first", 5, 5, 500, 300, 400, 0, -1},
      {"a block of one cell never moves by the view", 9, 7, 600, 300, 400, 400, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FieldWalk::crossing(c.before, c.after, 5, c.back, c.hero, 400, c.beforeSize, c.afterSize, 0, 640), c.move)
        << c.what;
  // Down the screen the view keeps 100..900 covered.
  EXPECT_EQ(FieldWalk::crossing(5, 5, 5, 501, 480, 400, 400, 400, 100, 900), -1);
  EXPECT_EQ(FieldWalk::crossing(5, 5, 5, 500, 480, 400, 400, 400, 100, 900), 0);
  EXPECT_EQ(FieldWalk::crossing(5, 5, 5, 99, 480, 400, 400, 400, 100, 900), 1);
  EXPECT_EQ(FieldWalk::crossing(5, 5, 5, 100, 480, 400, 400, 400, 100, 900), 0);
}

}  // namespace
}  // namespace zen
