#include <gtest/gtest.h>

#include "services/RankingScroll.h"

using zen::RankingScroll;

// One frame of the list's scrolling from a given state: following the finger, coasting with
// inertia, the clamps at both ends, the request for more at the end of an incomplete list,
// and the index of the top row.
TEST(RankingScroll, OneFrame) {
  using S = RankingScroll::State;
  struct Case {
    const char* what;
    S in;
    bool pressed;
    double pointer, listH;
    bool complete;
    double y, v;
    bool pastEnd;
    int32_t index;
  };
  const double H = 50 * 70;  // 50 rows
  const Case cases[] = {
      {"a press takes the drag reference and moves nothing", {250, 0, false, 0, 0}, true, 600, H, false, 250, 0, false, 0},
      {"the list closes 80% of the finger's distance", {250, 0, true, 600, 250}, true, 500, H, false, 170, -80, false, 1},
      {"dragging down past the top clamps to 250", {250, 0, true, 600, 250}, true, 700, H, false, 250, 80, false, 0},
      {"released, it coasts and slows by 0.8", {-100, -20, false, 0, 0}, false, 0, H, false, -120, -16, false, 5},
      {"a velocity inside (-1, 1) stops", {-100, -1.2, false, 0, 0}, false, 0, H, false, -101.2, 0, false, 4},
      {"seven rows or fewer never scroll", {100, -30, false, 0, 0}, false, 0, 490, false, 250, -24, false, 0},
      {"eight rows scroll", {100, -30, false, 0, 0}, false, 0, 560, true, 140, -24, false, 1},
      {"past the end of an incomplete list asks for more", {-2790, -30, false, 0, 0}, false, 0, H, false, 700 - H, -24, true, 43},
      {"past the end of a complete list only clamps", {-2790, -30, false, 0, 0}, false, 0, H, true, 700 - H, -24, false, 43},
      {"at rest nothing changes", {-700, 0, false, 0, 0}, false, 0, H, false, -700, 0, false, 13},
  };
  for (const auto& c : cases) {
    S s = c.in;
    const auto r = RankingScroll::step(s, c.pressed, c.pointer, c.listH, c.complete);
    EXPECT_DOUBLE_EQ(s.y, c.y) << c.what;
    EXPECT_DOUBLE_EQ(s.velocity, c.v) << c.what;
    EXPECT_EQ(r.pastEnd, c.pastEnd) << c.what;
    EXPECT_EQ(r.wantedIndex, c.index) << c.what;
  }
}

// A drag keeps the reference it began with: the list ends where the finger says, not where
// the frames' rounding would drift it.
TEST(RankingScroll, ADragConvergesOnTheFinger) {
  RankingScroll::State s;
  RankingScroll::step(s, true, 800, 5000, false);
  for (int i = 0; i < 60; ++i) RankingScroll::step(s, true, 400, 5000, false);
  EXPECT_NEAR(s.y, 250 - 400, 1e-6);
  EXPECT_TRUE(s.hasRef);
}
