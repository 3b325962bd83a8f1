/*
 * Checks the drawing helpers on tiny images, where each expected pixel can be worked out by hand.
 * Ramps are judged by brightness, canvas calls by reading the image back after each step, and the
 * random stream by comparing generators made from equal and different names. The canvas keeps
 * state between calls, namely its cell and its mirroring, so the order of calls within a test
 * matters.
 */
#include <gtest/gtest.h>

#include "assets/style/Palette.h"
#include "assets/style/PixelCanvas.h"
#include "assets/style/SeededRandom.h"

using namespace zen;

namespace {
// Perceived brightness from 0 to 255, with green weighing most; the top alpha byte is ignored.
double luma(uint32_t c) { return 0.299 * ((c >> 16) & 255) + 0.587 * ((c >> 8) & 255) + 0.114 * (c & 255); }
}  // namespace

TEST(Palette, RampsRunDarkToLightAroundTheirBase) {
  for (uint32_t base : {rgb(84, 110, 190), rgb(246, 196, 152), rgb(40, 34, 60), rgb(240, 240, 240), rgb(128, 128, 128)}) {
    const Ramp r = Palette::fromBase(base);
    // The base colour sits unchanged in the middle, with two darker shades below it and two
    // lighter ones above.
    EXPECT_EQ(r[2], base);
    for (int i = 1; i < 5; ++i) {
      // Highlights of a near-white base run into white; the shades below must still step.
      if (luma(r[i]) < 254.0) EXPECT_LT(luma(r[i - 1]), luma(r[i])) << std::hex << base << " shade " << i;
      else EXPECT_LE(luma(r[i - 1]), luma(r[i])) << std::hex << base << " shade " << i;
    }
    EXPECT_LT(luma(r.outline()), luma(r[0]));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(r[i] >> 24, 0xFFu);
  }
  // A grey ramp stays grey: no hue drifts into it.
  const Ramp g = Palette::fromBase(rgb(128, 128, 128));
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ((g[i] >> 16) & 255, (g[i] >> 8) & 255);
    EXPECT_EQ((g[i] >> 8) & 255, g[i] & 255);
  }
}

TEST(PixelCanvas, OutlineWrapsTheShapeOnly) {
  Image img(8, 8);
  PixelCanvas c(img);
  c.rect(3, 3, 2, 2, rgb(200, 100, 50));
  c.outline();
  int edge = 0;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const bool inside = x >= 3 && x <= 4 && y >= 3 && y <= 4;
      // Only pixels sharing an edge with the 2 x 2 square count: two on each of four sides, which
      // makes the 8 expected below.
      const bool side = !inside && ((x >= 3 && x <= 4 && (y == 2 || y == 5)) || (y >= 3 && y <= 4 && (x == 2 || x == 5)));
      if (inside) {
        EXPECT_EQ(img.at(x, y), rgb(200, 100, 50));
      } else if (side) {
        ++edge;
        // The square's brightness is about 124, so the outline must stay below about 62.
        EXPECT_LT(luma(img.at(x, y)), luma(rgb(200, 100, 50)) / 2);
      } else {
        EXPECT_EQ(img.at(x, y), 0u) << x << "," << y;  // corners stay open: a rounder silhouette
      }
    }
  EXPECT_EQ(edge, 8);
}

TEST(PixelCanvas, CellsClipAndMirrorAndShadowsBlend) {
  Image img(8, 4);
  PixelCanvas c(img);
  c.setCell(4, 0, 4, 4);
  // Coordinates count from the cell's corner, so x from -2 to 17 is cut to 0 to 3, which is 4 to 7
  // in the image.
  c.rect(-2, 0, 20, 1, rgb(255, 0, 0));  // clipped to the cell
  c.plot(0, 2, rgb(0, 255, 0));
  for (int x = 0; x < 4; ++x) EXPECT_EQ(img.at(x, 0), 0u);
  for (int x = 4; x < 8; ++x) EXPECT_EQ(img.at(x, 0), rgb(255, 0, 0));
  // Flips the cell left to right: the green pixel at cell x = 0 moves from image x = 4 to 7. The
  // second call flips it back.
  c.mirror();
  EXPECT_EQ(img.at(7, 2), rgb(0, 255, 0));
  EXPECT_EQ(img.at(4, 2), 0u);
  c.mirror();
  EXPECT_EQ(img.at(4, 2), rgb(0, 255, 0));

  // Alpha 128 of 255 leaves about 127 of the red and adds about 128 of the blue, while the pixel
  // stays opaque.
  c.plot(0, 0, withAlpha(rgb(0, 0, 255), 128));  // half-transparent blue over red
  const uint32_t p = img.at(4, 0);
  EXPECT_EQ(p >> 24, 255u);
  EXPECT_NEAR(double((p >> 16) & 255), 127, 2);
  EXPECT_NEAR(double(p & 255), 128, 2);
  c.plot(1, 3, withAlpha(rgb(0, 0, 255), 128));  // over nothing it stays half-transparent
  EXPECT_EQ(img.at(5, 3) >> 24, 128u);
}

TEST(SeededRandom, SameNameSameStream) {
  SeededRandom a("heropng63_0"), b("heropng63_0"), c("heropng30_0");
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const double x = a.next();
    EXPECT_EQ(x, b.next());
    EXPECT_GE(x, 0.0);
    EXPECT_LT(x, 1.0);
    differs |= x != c.next();
  }
  EXPECT_TRUE(differs);
  bool lo = false, hi = false;
  for (int i = 0; i < 200; ++i) {
    // Both ends belong to the range, so 2 and 4 must each turn up within the 200 draws.
    const int r = a.range(2, 4);
    ASSERT_GE(r, 2);
    ASSERT_LE(r, 4);
    lo |= r == 2, hi |= r == 4;
  }
  EXPECT_TRUE(lo && hi);
}

TEST(PixelCanvas, DitherMixesTwoShadesAndGradientsRunTopToBottom) {
  Image img(8, 16);
  PixelCanvas c(img);
  c.dither(0, 0, 8, 2, rgb(10, 10, 10), rgb(200, 200, 200));
  for (int x = 0; x < 8; ++x) {
    EXPECT_EQ(img.at(x, 0), (x % 2) ? rgb(200, 200, 200) : rgb(10, 10, 10));
    EXPECT_NE(img.at(x, 0), img.at(x, 1));  // a checkerboard, not stripes
  }
  const Ramp r = Palette::ramp(Material::Water);
  // The gradient covers rows 2 to 15, so its end shades are read there and the middle shade is
  // looked for in rows 8 and 9.
  c.ditherGradient(0, 2, 8, 14, r, 1, 3);
  for (int x = 0; x < 8; ++x) {
    EXPECT_EQ(img.at(x, 2), r[1]);
    EXPECT_EQ(img.at(x, 15), r[3]);
  }
  int middle = 0;  // half way down, both neighbouring shades show
  for (int x = 0; x < 8; ++x) middle += img.at(x, 8) == r[2] || img.at(x, 9) == r[2];
  EXPECT_GT(middle, 0);
}
