/*
 * Checks that a patch taken from some boxes of a bitmap puts back exactly those pixels. Each test
 * takes a patch from one bitmap, puts it into another and reads the target back, covering box
 * clipping and overlap, targets that do not fit, and views that share pixels.
 */
#include "platform/display/PixelPatch.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/display/BitmapData.h"

namespace zen {
namespace {

// A bitmap whose every pixel differs from the others and from the bare one's.
std::shared_ptr<BitmapData> painted(int w, int h, bool transparent) {
  auto b = std::make_shared<BitmapData>(w, h, transparent, 0);
  // The + 1 keeps pixel (0, 0) from being plain black, 0xFF000000, which the tests use as the
  // untouched colour.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b->setPixel32(x, y, 0xFF000000u | uint32_t(y * 977 + x * 31 + 1));
  return b;
}

TEST(PixelPatch, PutsBackThePixelsInItsBoxesAndNoOthers) {
  constexpr int W = 40, H = 30;
  struct Case {
    const char* why;
    std::vector<PixelBox> boxes;
    // Counted after clipping and with overlaps taken once: 100 + 100 - 25 = 175 for the two
    // squares, and 3x3 + 2x2 = 13 for the corners of the 40x30 bitmap.
    int kept;  // pixels
  } cases[] = {
      {"one box", {{2, 3, 12, 8}}, 50},
      {"boxes over each other keep each pixel once", {{0, 0, 10, 10}, {5, 5, 15, 15}}, 175},
      {"boxes side by side in a row join", {{0, 0, 5, 2}, {5, 0, 9, 2}}, 18},
      {"boxes past the edges are clipped", {{-5, -5, 3, 3}, {38, 28, 50, 50}}, 13},
      {"empty and outside boxes keep nothing", {{4, 4, 4, 9}, {50, 0, 60, 5}}, 0},
  };
  for (const bool transparent : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.why << (transparent ? ", transparent" : ""));
      const auto from = painted(W, H, transparent);
      const auto patch = PixelPatch::take(*from, c.boxes);
      EXPECT_EQ(patch.pixelCount(), std::size_t(c.kept));
      BitmapData into(W, H, transparent, 0xFF000000u);
      ASSERT_TRUE(patch.fits(into));
      patch.put(into);
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
          bool inside = false;
          // x1 and y1 are exclusive, so a box with x0 equal to x1 holds no pixel.
          for (const auto& b : c.boxes) inside = inside || (x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1);
          ASSERT_EQ(into.getPixel32(x, y), inside ? from->getPixel32(x, y) : 0xFF000000u) << x << "," << y;
        }
    }
  }
}

TEST(PixelPatch, ABitmapOfAnotherSizeOrKindIsLeftAlone) {
  const auto from = painted(8, 8, false);
  const auto patch = PixelPatch::take(*from, {{0, 0, 8, 8}});
  // The first differs only in height, the second only in transparency.
  for (auto into : {std::make_shared<BitmapData>(8, 9, false, 0), std::make_shared<BitmapData>(8, 8, true, 0)}) {
    EXPECT_FALSE(patch.fits(*into));
    const auto before = into->toImage().pixels;
    patch.put(*into);
    EXPECT_EQ(into->toImage().pixels, before);
  }
  EXPECT_FALSE(PixelPatch{}.fits(*from)) << "an empty patch was taken from nothing";
}

// A bitmap that reads another's pixels takes its own before the patch goes in.
TEST(PixelPatch, AViewGetsPixelsOfItsOwnAndItsSourceKeepsItsPixels) {
  const auto source = painted(8, 8, false);
  const auto before = source->toImage().pixels;
  const auto view = BitmapData::view(*source, 0, 0, 4, 4, false);
  ASSERT_TRUE(view->sharesPixels());
  // Same size and kind as the view, or the patch would not fit it.
  BitmapData blank(4, 4, false, 0xFF000000u);
  const auto black = PixelPatch::take(blank, {{0, 0, 2, 2}});
  black.put(*view);
  EXPECT_FALSE(view->sharesPixels());
  // The source holds 0xFF0003F1 here (977 + 31 + 1), so black can only come from the patch.
  EXPECT_EQ(view->getPixel32(1, 1), 0xFF000000u);
  EXPECT_EQ(source->toImage().pixels, before);
}

}  // namespace
}  // namespace zen
