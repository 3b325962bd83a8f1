#include "field/FieldEncount.h"

#include <gtest/gtest.h>

#include <vector>

namespace zen {
namespace {

TEST(FieldEncount, DangerDegreeBands) {
  struct Case {
    int32_t T, P, degree;
  } cases[] = {{190, 100, 4}, {189, 100, 3}, {145, 100, 3}, {144, 100, 2}, {119, 100, 2},
               {118, 100, 1},  // 1.1 * 100 + 8 is a hair above 118 in doubles
               {106, 100, 1}, {105, 100, 0}, {69, 100, 0},  {68, 100, -1},
               {47, 100, -1}, {46, 100, -1}, {45, 100, -2}, {1, 1, 0}};
  for (const auto& c : cases) EXPECT_EQ(FieldEncount::kikendo(c.T, c.P, false), c.degree) << c.T;
  EXPECT_EQ(FieldEncount::kikendo(1, 1000, true), 2);
}

TEST(FieldEncount, GaugeRateFloorAndCeiling) {
  EXPECT_DOUBLE_EQ(FieldEncount::increment(0, 1), 0.58);
  EXPECT_DOUBLE_EQ(FieldEncount::increment(-2, 0.85), 0.15);   // (0.32 - 0.15) * 0.85 is below the floor
  EXPECT_DOUBLE_EQ(FieldEncount::increment(4, 1.2), 0.999);    // (0.98 + 0.2) * 1.2 is above 1
  EXPECT_DOUBLE_EQ(FieldEncount::increment(2, 0.85), (0.72 - 0.15) * 0.85);
}

// Frames of walking from an empty gauge until it passes 10.
int framesToTen(int32_t degree) {
  double g = 0;
  for (int f = 1; f < 100; ++f) {
    const double old = g;
    g += FieldEncount::increment(degree, 1);
    int32_t mark = 0;
    if (FieldEncount::passedMark(old, g, &mark)) return mark == 10 ? f : -1;
  }
  return -1;
}

TEST(FieldEncount, GaugeMarksAndRolls) {
  EXPECT_EQ(framesToTen(0), 18);
  EXPECT_EQ(framesToTen(4), 11);
  // Every mark of the gauge, and no other whole number.
  std::vector<int32_t> marks;
  for (int32_t n = 1; n <= 100; ++n)
    if (FieldEncount::passedMark(n - 0.5, n + 0.01)) marks.push_back(n);
  EXPECT_EQ(marks, (std::vector<int32_t>{10, 20, 30, 40, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100}));
  EXPECT_FALSE(FieldEncount::passedMark(10.2, 10.9));  // no new whole number
  // The chance is the square of the gauge: about 1 % at 10, 25 % at 50, certain at 100.
  EXPECT_TRUE(FieldEncount::rollStarts(10.3, 10, 0.0105));
  EXPECT_FALSE(FieldEncount::rollStarts(10.3, 10, 0.011));
  EXPECT_TRUE(FieldEncount::rollStarts(50.2, 50, 0.25));
  EXPECT_FALSE(FieldEncount::rollStarts(50.2, 50, 0.26));
  EXPECT_TRUE(FieldEncount::rollStarts(100, 100, 0.999999));
}

TEST(FieldEncount, BossContactPushBack) {
  // One mark at block-picture (100..140, 200..240); the world offset maps screen to picture
  // by subtracting (-50, -60).
  const std::vector<FieldEncount::Rect> marks{{0, 0, 10, 10}, {100, 200, 140, 240}};
  struct Case {
    const char* what;
    int32_t sX, sY, ox, oy;
    double vx, vy;
    int32_t mark, x, y;
  } cases[] = {
      {"walked in: back to the start point", 60, 145, 60, 137, 0, 8, 1, 60, 137},
      {"nowhere near a mark", 10, 10, 10, 10, 0, 0, -1, 0, 0},
      {"standing inside, no step: stays", 70, 160, 70, 160, 0, 0, 1, 70, 160},
      {"inside since the start, step out of y", 70, 141, 70, 141, 0, 5, 1, 70, 136},
      {"edges count as inside", 50, 140, 50, 140, 0, 0, 1, 50, 140},
      {"inside since the start, step out of x", 52, 160, 52, 160, 5, 0, 1, 47, 160},
      {"start point stepped back out of y", 70, 160, 70, 141, 0, 5, 1, 70, 136},
      {"start point stepped back out of x", 70, 160, 52, 160, 5, 0, 1, 47, 160},
      {"deep inside with a small step: no rule applies, stays", 70, 160, 70, 160, 1, 0, 1, 70, 160},
  };
  for (const auto& c : cases) {
    auto r = FieldEncount::bossContact(marks, c.sX, c.sY, c.ox, c.oy, -50, -60, c.vx, c.vy);
    EXPECT_EQ(r.mark, c.mark) << c.what;
    if (r.mark >= 0) {
      EXPECT_EQ(r.sX, c.x) << c.what;
      EXPECT_EQ(r.sY, c.y) << c.what;
    }
  }
}

}  // namespace
}  // namespace zen
