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
    std::vector<EntryState> entries;  // bytes, frames undrawn, drawn again, warmed
    std::vector<bool> goes;
  } cases[] = {
      // A picture drawn again keeps the same allowance whatever its size.
      {"drawn again, undrawn for the allowance", kNone, kNone, {{kScreen, 90, true, false}}, {false}},
      {"drawn again, one frame past it", kNone, kNone, {{kScreen, 91, true, false}}, {true}},
      // Drawn once only: a frame of an animation of the screen's size must be drawn again in
      // the very next frame, or it goes.
      {"a screen drawn once, in this frame", kNone, kNone, {{kScreen, 0, false, false}}, {false}},
      {"a screen drawn once, a frame ago", kNone, kNone, {{kScreen, 1, false, false}}, {true}},
      // Smaller pictures drawn once wait longer: 2 MB-frames of bytes.
      {"1 MB drawn once, two frames ago", kNone, kNone, {{kMB, 2, false, false}}, {false}},
      {"1 MB drawn once, three frames ago", kNone, kNone, {{kMB, 3, false, false}}, {true}},
      {"64 KB drawn once, 32 frames ago", kNone, kNone, {{kMB / 16, 32, false, false}}, {false}},
      {"64 KB drawn once, 33 frames ago", kNone, kNone, {{kMB / 16, 33, false, false}}, {true}},
      // Never longer than a picture drawn again.
      {"a tiny picture drawn once, 91 frames ago", kNone, kNone, {{64, 91, false, false}}, {true}},
      {"an empty picture", kNone, kNone, {{0, 90, false, false}}, {false}},
      // Made ahead and not shown yet: stays however long it waits.
      {"warmed, long undrawn", kNone, kNone, {{kScreen, 5000, false, true}}, {false}},
      // What the last frame did not draw is kept up to the idle budget, the most recently
      // drawn first; this frame's drawing does not count against it.
      {"undrawn beyond the idle budget, the oldest goes", kNone, 4 * kMB,
       {{2 * kMB, 1, true, false}, {2 * kMB, 3, true, false}, {2 * kMB, 2, true, false}, {8 * kMB, 0, true, false}},
       {false, true, false, false}},
      // Undrawn as long: what was never drawn again goes first, then the larger.
      {"undrawn as long: drawn once before drawn again", kNone, kMB,
       {{kMB, 1, true, false}, {kMB / 2, 1, false, false}, {kMB, 1, false, false}},
       {false, true, true}},
      // Over the whole budget this frame's own drawing goes too, in the same order.
      {"over the budget, this frame's drawing goes too", 3 * kMB, kNone,
       {{2 * kMB, 0, true, false}, {2 * kMB, 0, false, false}, {kMB, 2, true, false}},
       {false, true, true}},
      // Warmed pictures count against the budget but never go by it.
      {"warmed pictures fill the budget", 4 * kMB, kNone,
       {{3 * kMB, 0, false, true}, {2 * kMB, 0, true, false}},
       {false, true}},
      // Within both budgets nothing goes.
      {"within both budgets", 8 * kMB, 4 * kMB,
       {{4 * kMB, 0, true, false}, {2 * kMB, 5, true, false}, {2 * kMB, 0, false, false}},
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
  cache.put("shown", surfaceOf(640, 1080), 0, 0);
  cache.endFrame();
  ASSERT_NE(cache.find("shown"), nullptr);
  cache.endFrame();
  cache.setWarming(true);
  const std::size_t room = cache.room();
  cache.put("ahead", surfaceOf(300, 200), 0, 0);
  EXPECT_EQ(cache.room(), room - 300 * 200 * 4);
  for (int i = 0; i < 200; ++i) cache.endFrame();  // warming draws, not frames
  cache.setWarming(false);
  EXPECT_NE(cache.find("shown"), nullptr) << "the warming aged it by nothing";
  for (int i = 0; i < 200; ++i) cache.endFrame();
  EXPECT_EQ(cache.find("shown"), nullptr) << "undrawn for 200 frames";
  ASSERT_NE(cache.find("ahead"), nullptr) << "warmed, not drawn yet";
  cache.endFrame();
  cache.endFrame();
  // Drawn once, 240 KB: 8 frames' grace, like any picture drawn once.
  for (int i = 0; i < 8; ++i) cache.endFrame();
  EXPECT_EQ(cache.find("ahead"), nullptr);
  EXPECT_EQ(cache.bytes(), 0u);
}

}  // namespace
}  // namespace zen
