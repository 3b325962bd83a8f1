#include "assets/icon/AppIcon.h"

#include <gtest/gtest.h>

namespace zen {
namespace {

// Every size is the one 32-pixel drawing: blown up by whole factors pixel for pixel, halved by
// averaging; the badge is opaque inside and its cut corners are clear.
TEST(AppIcon, EverySizeIsTheOneDrawing) {
  const Image art = AppIcon::art();
  ASSERT_EQ(art.width, AppIcon::kArt);
  for (int size : AppIcon::kSizes) {
    SCOPED_TRACE(size);
    const Image img = AppIcon::atSize(size);
    ASSERT_EQ(img.width, size);
    ASSERT_EQ(img.height, size);
    // Halving leaves the corner a quarter covered.
    const uint32_t corner = size < AppIcon::kArt ? 64 : 0;
    EXPECT_EQ(img.at(0, 0) >> 24, corner);
    EXPECT_EQ(img.at(size - 1, size - 1) >> 24, corner);
    EXPECT_EQ(img.at(size / 2, size / 2) >> 24, 255u);
    if (size >= AppIcon::kArt) {
      const int f = size / AppIcon::kArt;
      for (int y = 0; y < size; y += 3)
        for (int x = 0; x < size; x += 5) ASSERT_EQ(img.at(x, y), art.at(x / f, y / f)) << x << "," << y;
    }
  }
  const Image small = AppIcon::atSize(16);
  // An opaque block averages its four pixels channel by channel.
  const int x = 8, y = 8;
  int sum = 0;
  for (int k = 0; k < 4; ++k) sum += (art.at(2 * x + k % 2, 2 * y + k / 2) >> 16) & 255;
  EXPECT_NEAR(double((small.at(x, y) >> 16) & 255), sum / 4.0, 0.51);
  // The badge shows more than one colour: the hero stands on the sky and the grass.
  EXPECT_NE(art.at(2, 12), art.at(16, 16));
  EXPECT_NE(art.at(2, 12), art.at(2, 28));
}

}  // namespace
}  // namespace zen
