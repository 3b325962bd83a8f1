#include <gtest/gtest.h>

#include "platform/app/FrameClock.h"
#include "platform/app/StageViewport.h"

using namespace zen;

TEST(FrameClock, TicksAtTheFrameRateWhateverTheRefresh) {
  FrameClock c;
  int ticks = 0;
  for (int i = 0; i < 600; ++i) ticks += c.advance(1000.0 / 60);  // ten seconds at 60 Hz
  EXPECT_NEAR(ticks, 300, 1);
  ticks = 0;
  for (int i = 0; i < 1440; ++i) ticks += c.advance(1000.0 / 144);
  EXPECT_NEAR(ticks, 300, 1);
}

TEST(FrameClock, RateZeroStopsAndAStallDoesNotBurst) {
  FrameClock c;
  c.setFrameRate(0);
  EXPECT_EQ(c.advance(10000), 0);
  c.setFrameRate(30);
  EXPECT_EQ(c.advance(10), 0) << "time spent stopped does not count";
  EXPECT_EQ(c.advance(5000), FrameClock::kMaxCatchUp);
  EXPECT_LT(c.msUntilNextTick(), 1000.0 / 30 + 1e-9);
  EXPECT_EQ(c.advance(1), 0);
  c.setFrameRate(-5);
  EXPECT_EQ(c.frameRate(), 0);
}

TEST(StageViewport, FitsCentredAndMapsPointersBack) {
  struct Case { int dw, dh; int x, y, w, h; };
  const Case cases[] = {
      {640, 960, 0, 0, 640, 960},       // exact
      {1280, 1920, 0, 0, 1280, 1920},   // HiDPI double
      {1000, 960, 180, 0, 640, 960},    // wide: bars left and right
      {640, 1200, 0, 120, 640, 960},    // tall: bars top and bottom
      {800, 800, 133, 0, 533, 800},     // fractional scale
  };
  for (const auto& c : cases) {
    auto v = StageViewport::fit(640, 960, c.dw, c.dh);
    EXPECT_EQ(v.x, c.x) << c.dw << "x" << c.dh;
    EXPECT_EQ(v.y, c.y);
    EXPECT_EQ(v.width, c.w);
    EXPECT_EQ(v.height, c.h);
  }
  // A HiDPI window of 500x400 points with a 1000x800 drawable: the stage's bottom-right
  // corner is at drawable (x + w, y + h), which is half that in window points.
  auto v = StageViewport::fit(640, 960, 1000, 800);
  double sx, sy;
  v.toStage((v.x + v.width) / 2.0, (v.y + v.height) / 2.0, 500, 400, 1000, 800, sx, sy);
  EXPECT_NEAR(sx, 640, 1e-9);
  EXPECT_NEAR(sy, 960, 1e-9);
  v.toStage(v.x / 2.0, v.y / 2.0, 500, 400, 1000, 800, sx, sy);
  EXPECT_NEAR(sx, 0, 1e-9);
  EXPECT_NEAR(sy, 0, 1e-9);
}
