#include "platform/render/RenderCache.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "platform/render/CacheRules.h"

namespace zen {
namespace {

using cacherules::EntryState;

constexpr std::size_t kMB = std::size_t(1) << 20;
constexpr std::size_t kScreen = 640 * 1080 * 4;  // a whole-screen picture
constexpr std::size_t kNone = std::size_t(1) << 40;

TEST(CacheRules, WhatGoesAtTheEndOfAFrame) {
  struct Case {
    const char* what;
    std::size_t budget, idleBudget;
    std::vector<EntryState> entries;  // bytes, frames undrawn, drawn again, warmed, made before
    std::vector<bool> goes;
  } cases[] = {
      // A picture drawn again keeps the same allowance whatever its size.
      {"drawn again, undrawn for the allowance", kNone, kNone, {{kScreen, 90, true}}, {false}},
      {"drawn again, one frame past it", kNone, kNone, {{kScreen, 91, true}}, {true}},
      // Drawn once only, of a screen's size: a frame of an animation. It goes with the frame
      // that made it, unless the frame before made it too; then it must be drawn in the
      // next one.
      {"a screen drawn once, in this frame", kNone, kNone, {{kScreen, 0}}, {true}},
      {"a screen made in the frame before too", kNone, kNone, {{kScreen, 0, false, false, true}}, {false}},
      {"a screen made in two frames, undrawn since", kNone, kNone, {{kScreen, 1, false, false, true}}, {true}},
      // Smaller pictures drawn once wait longer: 2 MB-frames of bytes.
      {"1 MB drawn once, two frames ago", kNone, kNone, {{kMB, 2}}, {false}},
      {"1 MB drawn once, three frames ago", kNone, kNone, {{kMB, 3}}, {true}},
      {"64 KB drawn once, 32 frames ago", kNone, kNone, {{kMB / 16, 32}}, {false}},
      {"64 KB drawn once, 33 frames ago", kNone, kNone, {{kMB / 16, 33}}, {true}},
      // Never longer than a picture drawn again.
      {"a tiny picture drawn once, 91 frames ago", kNone, kNone, {{64, 91}}, {true}},
      {"an empty picture", kNone, kNone, {{0, 90}}, {false}},
      // Made ahead and not shown yet: stays however long it waits, whatever its size.
      {"warmed, long undrawn", kNone, kNone, {{kScreen, 5000, false, true}}, {false}},
      // What the last frame did not draw is kept up to the idle budget, the most recently
      // drawn first; this frame's drawing does not count against it.
      {"undrawn beyond the idle budget, the oldest goes", kNone, 4 * kMB,
       {{2 * kMB, 1, true}, {2 * kMB, 3, true}, {2 * kMB, 2, true}, {8 * kMB, 0, true}},
       {false, true, false, false}},
      // What was never drawn again goes first, however recently drawn (a text typed out
      // letter by letter), then the larger.
      {"drawn once goes before drawn again", kNone, kMB,
       {{kMB, 1, true}, {kMB / 2, 1}, {kMB, 1}},
       {false, true, true}},
      {"drawn once a frame ago goes before drawn again long ago", kNone, kMB,
       {{kMB, 10, true}, {kMB, 1}},
       {false, true}},
      // Over the whole budget this frame's own drawing goes too, in the same order.
      {"over the budget, this frame's drawing goes too", 2 * kMB, kNone,
       {{2 * kMB, 0, true}, {2 * kMB, 0}, {kMB, 2, true}},
       {false, true, true}},
      // Warmed pictures count against the budget but never go by it.
      {"warmed pictures fill the budget", 4 * kMB, kNone,
       {{3 * kMB, 0, false, true}, {2 * kMB, 0, true}},
       {false, true}},
      // Within both budgets nothing goes.
      {"within both budgets", 8 * kMB, 2 * kMB,
       {{4 * kMB, 0, true}, {2 * kMB, 5, true}, {2 * kMB, 0}},
       {false, false, false}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cacherules::dropped(c.entries, c.budget, c.idleBudget), c.goes) << c.what;
  }
}

CairoSurfacePtr surfaceOf(int w, int h) {
  return CairoSurfacePtr(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
}

// A picture made ahead waits for its first frame however many frames pass, and drawing it
// ahead does not age what the frames draw; once drawn it is an ordinary entry.
TEST(RenderCache, WarmedPicturesWaitForTheirFirstDrawing) {
  RenderCache cache;
  cache.put("shown", surfaceOf(400, 400), 0, 0);
  cache.endFrame();
  ASSERT_NE(cache.find("shown"), nullptr);
  cache.endFrame();
  cache.setDrawingAhead(true);
  const std::size_t room = cache.room();
  cache.put("ahead", surfaceOf(640, 1080), 0, 0);
  EXPECT_EQ(cache.room(), room - 640 * 1080 * 4);
  for (int i = 0; i < 200; ++i) cache.endFrame();  // warming draws, not frames
  cache.setDrawingAhead(false);
  EXPECT_NE(cache.find("shown"), nullptr) << "the warming aged it by nothing";
  for (int i = 0; i < 200; ++i) cache.endFrame();
  EXPECT_EQ(cache.find("shown"), nullptr) << "undrawn for 200 frames";
  ASSERT_NE(cache.find("ahead"), nullptr) << "warmed, not drawn yet";
  // Drawn for the first time, of a screen's size: kept as a still picture, not let go with
  // its frame as a frame of an animation drawn once is.
  for (int i = 1; i <= 3; ++i) {
    cache.endFrame();
    ASSERT_NE(cache.find("ahead"), nullptr) << "frame " << i << " after its first";
  }
}

// A picture of a screen's size drawn once goes with its frame; made again in the next frame
// (a still picture, not a frame of an animation), it is kept.
TEST(RenderCache, AScreenSizedPictureStaysOnceTwoFramesRunningMadeIt) {
  RenderCache cache;
  cache.put("flash", surfaceOf(640, 1080), 0, 0);
  cache.endFrame();
  EXPECT_EQ(cache.find("flash"), nullptr) << "drawn once";
  EXPECT_EQ(cache.bytes(), 0u);
  cache.put("flash", surfaceOf(640, 1080), 0, 0);
  cache.endFrame();
  for (int i = 0; i < 5; ++i) {
    ASSERT_NE(cache.find("flash"), nullptr) << "made in two frames running, then drawn in " << i << " more";
    cache.endFrame();
  }
  // Let go and made again only two frames later: a frame of an animation again.
  cache.clear();
  cache.put("flash", surfaceOf(640, 1080), 0, 0);
  cache.endFrame();
  cache.endFrame();
  cache.put("flash", surfaceOf(640, 1080), 0, 0);
  cache.endFrame();
  EXPECT_EQ(cache.find("flash"), nullptr);
}

}  // namespace
}  // namespace zen
