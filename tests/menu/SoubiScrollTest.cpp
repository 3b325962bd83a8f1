/*
 * Drives the list's scrolling one frame at a time, without a stage. Finger positions go into
 * scrollStep, which moves the container, keeps its speed in the ListScroll between calls and
 * reports a tapped row. The bounds, culling, hit test and gold counter are separate functions,
 * checked from tables. Since a scroll step depends on the frames before it, the order of calls
 * within a test matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "menu/SoubiScroll.h"

namespace zen::soubi {
namespace {

// A list of `rows` full rows of 100 on a 960 screen, the finger over row `under`.
struct Finger {
  ListScroll s;
  // Reported wherever the finger is, so the tap tests do not depend on row positions.
  int32_t under = 3;
  int32_t rows = 40;
  ScrollStep frame(bool down, double y) {
    ScrollFrame f;
    f.fingerDown = down;
    f.fingerY = y;
    f.band = 100;
    f.allHeight = rows * 100.0;
    f.screenH = 960;
    f.rowUnderFinger = [this] { return under; };
    return scrollStep(s, f);
  }
};

// Movement is measured from the press point and judged again on each frame held down. That is why
// going 30 away and back to within 0.5 still taps, while a press that ends 40 away does not.
// Exactly 2 is already too far.
TEST(SoubiScroll, TapNeedsTwoFramesDownWithinTwo) {
  struct Case {
    const char* what;
    std::vector<std::pair<bool, double>> frames;  // finger down?, finger y
    int32_t tap;
  } cases[] = {
      {"down one frame only", {{true, 500}, {false, 500}}, -1},
      {"two frames, still", {{true, 500}, {true, 500}, {false, 500}}, 3},
      {"moved 1.9", {{true, 500}, {true, 501.9}, {false, 501.9}}, 3},
      {"moved 2", {{true, 500}, {true, 502}, {false, 502}}, -1},
      {"dragged away and back", {{true, 500}, {true, 530}, {true, 500.5}, {false, 500.5}}, 3},
      {"pressed then dragged off", {{true, 500}, {true, 500}, {true, 540}, {false, 540}}, -1},
  };
  for (const auto& c : cases) {
    Finger f;
    // Inside the bounds, which are -3160 and 300 for this list, so clamping does not disturb the
    // frames.
    f.s.y = 250;
    int32_t tap = -1;
    for (auto [down, y] : c.frames) {
      auto r = f.frame(down, y);
      if (r.tapRow != -1) tap = r.tapRow;
    }
    EXPECT_EQ(tap, c.tap) << c.what;
  }
}

// The press at 800 grips the list 550 below its y. At 300 the list should go to -250, but 0.9 of
// that distance is beyond the cap of 90, so it moves to 160. At 700 the target is 150 and the
// speed 0.9 * -10 = -9.
TEST(SoubiScroll, DragVelocityIsCappedAndGlideDecays) {
  Finger f;
  f.s.y = 250;
  f.frame(true, 800);
  f.frame(true, 300);  // 500 up in one frame: capped at 0.9 band
  EXPECT_DOUBLE_EQ(f.s.listdv, -90);
  EXPECT_DOUBLE_EQ(f.s.y, 160);
  f.frame(true, 700);  // the finger's drag point 150 is just above the container: no cap
  EXPECT_DOUBLE_EQ(f.s.listdv, 0.9 * (150 - 160));
  EXPECT_DOUBLE_EQ(f.s.y, 151);
  // The release frame still moves by the full -9, and only then is the speed multiplied by 0.92.
  f.frame(false, 700);
  EXPECT_DOUBLE_EQ(f.s.y, 142);
  EXPECT_DOUBLE_EQ(f.s.listdv, -9 * 0.92);
  EXPECT_EQ(f.s.tmousedownY, -1);
  for (int i = 0; i < 200; ++i) f.frame(false, 300);
  // Decay alone would never reach zero exactly, so the comparison also covers a tiny speed being
  // dropped to 0.
  EXPECT_EQ(f.s.listdv, 0);
}

// The frame that reports the tap does not glide. The kept speed acts on the frame after it, which
// is why y ends at -40 and not further.
TEST(SoubiScroll, PressHoldsAGlidingListWithoutClearingItsVelocity) {
  Finger f;
  f.s.y = 0;
  f.s.listdv = -40;
  f.frame(true, 500);
  f.frame(true, 500);
  EXPECT_DOUBLE_EQ(f.s.y, 0);
  EXPECT_DOUBLE_EQ(f.s.listdv, -40);
  auto r = f.frame(false, 500);
  EXPECT_EQ(r.tapRow, 3);
  f.frame(false, 500);
  EXPECT_DOUBLE_EQ(f.s.y, -40);
}

// The lowest y is the screen height less 120 less the list height: 960 - 120 - 4000 = -3160. For a
// short list that limit lies above 300, and 300 wins.
TEST(SoubiScroll, Bounds) {
  struct Case {
    double y, allHeight;
    int32_t screenH;
    double want;
  } cases[] = {
      {320, 4000, 960, 300},   {300, 4000, 960, 300},    {-3000, 4000, 960, -3000}, {-3200, 4000, 960, -3160},
      {-3160, 4000, 960, -3160}, {-4000, 4000, 1080, -3040}, {250, 400, 960, 300},  // short list held at 300
      {-50, 540, 960, 300},    {100, 0, 960, 300},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(clampListY(c.y, c.allHeight, c.screenH), c.want) << c.y;
}

// Show holds the rows at the two edges, hide their neighbours just outside, and -1 means no such
// row. At y -250 the edges are 350 / 100 = 3 and 1210 / 100 = 12, so rows 2 and 13 are hidden.
TEST(SoubiScroll, CullingAtTheTopLineAndTheBottomEdge) {
  struct Case {
    double y;
    int32_t band, length, screenH;
    Culling want;
  } cases[] = {
      {250, 100, 40, 960, {{-1, 8}, {-1, 7}}},    // top index -1 (trunc of -1.5), bottom 7
      {-250, 100, 40, 960, {{2, 13}, {3, 12}}},
      {-3160, 100, 40, 960, {{31, -1}, {32, -1}}},  // bottom index past the end
      {-500, 90, 20, 1080, {{5, 18}, {6, 17}}},
  };
  for (const auto& c : cases) {
    Culling got = cullRows(c.y, c.band, c.length, c.screenH);
    SCOPED_TRACE(c.y);
    EXPECT_EQ(got.hide[0], c.want.hide[0]);
    EXPECT_EQ(got.hide[1], c.want.hide[1]);
    EXPECT_EQ(got.show[0], c.want.show[0]);
    EXPECT_EQ(got.show[1], c.want.show[1]);
  }
}

TEST(SoubiScroll, GoldCountsDown) {
  std::vector<double> seen;
  double tg = 1000;
  while (tg != 200 && seen.size() < 100) seen.push_back(tg = goldCountDown(tg, 200));
  EXPECT_EQ(seen.front(), 909);  // 1000 - (80 + 11)
  EXPECT_EQ(seen.back(), 200);
  // The loop above gives up after 100 steps, so a counter that stalls fails here instead of
  // hanging.
  EXPECT_LT(seen.size(), 40u);
  EXPECT_EQ(goldCountDown(205, 200), 200);  // overshoot lands on the gold
  EXPECT_EQ(goldCountDown(100, 500), 500);  // more gold than shown: at once
  EXPECT_EQ(goldCountDown(7, 7), 7);
}

TEST(SoubiScroll, RowsUnderTheHeaderOrTheBottomFrameCannotBePressed) {
  const std::vector<double> ys = {8, 108, 126, 134};
  const std::vector<double> hs = {90, 18, 8, 90};
  const std::vector<bool> full = {true, false, true, true};
  auto at = [&](double fx, double fy, double cy) {
    return rowAt(
        fx, fy, cy, [&](int32_t i) { return ys[i]; }, [&](int32_t i) { return hs[i]; },
        [&](int32_t i) { return full[i]; }, 4, 250, 840);
  };
  struct Case {
    // The finger's place in the list is fy - cy: 430 - 300 = 130 falls in row 2, which spans 126
    // to 134. Across, 611 still hits and 612 does not.
    double fx, fy, cy;
    int32_t want;
  } cases[] = {
      {300, 310, 300, 0},  {300, 420, 300, -1},  // thin row
      {300, 430, 300, 2},  {300, 440, 300, 3},
      {300, 240, 200, -1},  // row 0 lies under the header
      {300, 260, 200, 0},  {300, 850, 750, -1},  // under the bottom frame
      {-5, 310, 300, -1},  {612, 310, 300, -1},  {611, 310, 300, 0},
      {300, 700, 300, -1},  // below the last row
  };
  for (const auto& c : cases) EXPECT_EQ(at(c.fx, c.fy, c.cy), c.want) << c.fy << " " << c.cy;
}

}  // namespace
}  // namespace zen::soubi
