#include <gtest/gtest.h>

#include "platform/display/BitmapData.h"

namespace zen {
namespace {

TEST(BitmapData, PixelsRoundTripThroughPremultipliedStorage) {
  BitmapData bd(4, 4, true, 0);
  // Storing multiplies by alpha and reading divides again. In 0x80FF8000 green 128 becomes
  // 128*128/255, about 64, and comes back as 64*255/128 = 127.5, so the result holds only if the
  // division rounds up to 128. At alpha 1 a channel can only be 0 or 1, which is why that case
  // uses full red.
  struct Case {
    uint32_t in, out;
  } cases[] = {
      {0xFF123456u, 0xFF123456u},
      {0x80FF8000u, 0x80FF8000u},
      {0x00FFFFFFu, 0x00000000u},  // fully clear keeps no colour
      {0x01FF0000u, 0x01FF0000u},
  };
  for (const auto& c : cases) {
    bd.setPixel32(1, 1, c.in);
    EXPECT_EQ(bd.getPixel32(1, 1), c.out) << std::hex << c.in;
  }
  bd.setPixel32(2, 2, 0x40000000u);
  // The stored green must be scaled to the existing alpha 0x40. Written unscaled it would exceed
  // the alpha and no longer be a valid premultiplied pixel.
  bd.setPixel(2, 2, 0x00FF00);  // keeps the alpha
  EXPECT_EQ(bd.getPixel32(2, 2), 0x4000FF00u);
  EXPECT_EQ(bd.getPixel(2, 2), 0x00FF00u);
  // One step outside on either side reads as zero. A plain offset into the pixels would fetch the
  // neighbouring row instead.
  EXPECT_EQ(bd.getPixel32(-1, 0), 0u);
  EXPECT_EQ(bd.getPixel32(4, 0), 0u);
  bd.setPixel32(9, 9, 0xFFFFFFFFu);  // outside: ignored
}

TEST(BitmapData, FromAnImageEveryPixelIsStoredAsSetPixel32StoresIt) {
  // Covers the ends where a conversion might take a short cut, full and zero alpha, together with
  // values close to them such as 0xFE and 0x01.
  const uint32_t pixels[] = {0xFF123456u, 0x00FFFFFFu, 0x00000000u, 0x80FF8000u, 0x01FF0000u, 0xFEFFFFFFu, 0xFF000000u};
  Image img(int(std::size(pixels)), 1);
  for (int x = 0; x < img.width; ++x) img.set(x, 0, pixels[x]);
  for (bool transparent : {true, false}) {
    const auto got = BitmapData::fromImage(img, transparent);
    // Starts from zero and is filled pixel by pixel, so the whole-image conversion is compared
    // with the slow road for both kinds of bitmap.
    BitmapData want(img.width, 1, transparent, 0);
    for (int x = 0; x < img.width; ++x) want.setPixel32(x, 0, pixels[x]);
    for (int x = 0; x < img.width; ++x)
      EXPECT_EQ(got->getPixel32(x, 0), want.getPixel32(x, 0)) << std::hex << pixels[x] << " " << transparent;
  }
}

TEST(BitmapData, OpaqueBitmapsAlwaysReadFullAlpha) {
  // The fill has zero alpha, yet its colour must survive, so an opaque bitmap has to take the
  // colour as it is and not multiply it by the alpha given.
  BitmapData bd(2, 2, false, 0x00336699u);
  EXPECT_EQ(bd.getPixel32(0, 0), 0xFF336699u);
  bd.setPixel32(1, 1, 0x10ABCDEFu);
  EXPECT_EQ(bd.getPixel32(1, 1), 0xFFABCDEFu);
  EXPECT_FALSE(bd.transparent());
}

// Fills that store zeros are not written (a new surface is zeros already): every way of
// reading the new bitmap must still see the fill, large bitmaps (fresh pages) included.
TEST(BitmapData, ANewBitmapHoldsItsFillColourEvenWhenTheFillIsNotWritten) {
  // The third value is what must be read back. White at zero alpha loses its colour in a
  // transparent bitmap, and zero in an opaque one reads as solid black.
  struct Case {
    bool transparent;
    uint32_t fill, reads;
  } cases[] = {
      {true, 0x00000000u, 0x00000000u},  {true, 0x00FFFFFFu, 0x00000000u}, {true, 0x80FF0000u, 0x80FF0000u},
      {false, 0xFF000000u, 0xFF000000u}, {false, 0x00000000u, 0xFF000000u}, {false, 0xFF123456u, 0xFF123456u},
  };
  for (const auto& c : cases) {
    for (int size : {3, 700}) {
      SCOPED_TRACE(testing::Message() << std::hex << c.fill << (c.transparent ? " clear" : " opaque") << " " << size);
      BitmapData bd(size, size, c.transparent, c.fill);
      EXPECT_EQ(bd.getPixel32(0, 0), c.reads);
      EXPECT_EQ(bd.getPixel32(size - 1, size - 1), c.reads);
      EXPECT_EQ(bd.toImage().at(size / 2, size / 2), c.reads);
      // Drawn by the renderer over white, and copied into another bitmap.
      BitmapData onWhite(size, size, false, 0xFFFFFFFFu);
      onWhite.draw(bd);
      const uint32_t a = c.reads >> 24;
      // Blends one channel over white, with 127 added to round to nearest. At alpha 128 a channel
      // of 255 gives 255 and one of 0 gives (255*127 + 127)/255 = 127, so half-transparent red
      // turns into roughly 255, 127, 127.
      auto over = [a](uint32_t v) { return (v * a + 255 * (255 - a) + 127) / 255; };
      const uint32_t expected =
          0xFF000000u | over((c.reads >> 16) & 0xFF) << 16 | over((c.reads >> 8) & 0xFF) << 8 | over(c.reads & 0xFF);
      // One step of tolerance allows for the drawing library rounding differently from the formula
      // above.
      EXPECT_NEAR(double(onWhite.getPixel(size - 1, 0) >> 16), double((expected >> 16) & 0xFF), 1);
      EXPECT_NEAR(double(onWhite.getPixel(size - 1, 0) & 0xFF), double(expected & 0xFF), 1);
      // Starts white, so that a copy which skipped the unwritten zeros would leave white behind
      // and be caught.
      BitmapData copy(size, size, c.transparent, 0xFFFFFFFFu);
      copy.copyPixels(bd, bd.rect(), {0, 0});
      EXPECT_EQ(copy.getPixel32(1, size - 1), c.reads);
    }
  }
}

TEST(BitmapData, CopyPixelsIsExactAndClipped) {
  // Blue carries the position, x in the high digit and y in the low one. At alpha 0x80 a stored
  // channel has too few steps to keep each value exactly, which is why the checks compare with
  // what src reads back and not with the numbers written.
  BitmapData src(4, 4, true, 0);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) src.setPixel32(x, y, 0x80000000u | uint32_t(x * 16 + y));
  BitmapData dst(4, 4, true, 0xFFFF0000u);
  // Half-transparent source pixels replace the opaque red: no blending.
  dst.copyPixels(src, {1, 1, 2, 2}, {0, 0});
  EXPECT_EQ(dst.getPixel32(0, 0), src.getPixel32(1, 1));
  EXPECT_EQ(dst.getPixel32(1, 1), src.getPixel32(2, 2));
  EXPECT_EQ(dst.getPixel32(2, 2), 0xFFFF0000u);  // untouched
  // A source rectangle reaching outside the source copies only what exists; a destination
  // outside the bitmap is clipped.
  BitmapData cell(3, 3, true, 0);
  // Only source columns and rows 2 and 3 exist, so they fill cells 0 and 1, and the third column
  // and row stay clear.
  cell.copyPixels(src, {2, 2, 3, 3}, {0, 0});
  EXPECT_EQ(cell.getPixel32(1, 1), src.getPixel32(3, 3));
  EXPECT_EQ(cell.getPixel32(2, 2), 0u);
  EXPECT_EQ(cell.getPixel32(2, 0), 0u);
  BitmapData edge(3, 3, true, 0);
  edge.copyPixels(src, {-1, -1, 3, 3}, {0, 0});  // the part left of and above the source stays clear
  EXPECT_EQ(edge.getPixel32(0, 0), 0u);
  EXPECT_EQ(edge.getPixel32(1, 1), src.getPixel32(0, 0));
  // Shifted three left and three down, the source has a single pixel that lands inside: column 3
  // goes to 0 and row 0 goes to 3.
  dst.copyPixels(src, src.rect(), {-3, 3});
  EXPECT_EQ(dst.getPixel32(0, 3), src.getPixel32(3, 0));
  // Copying within one bitmap reads the source as it was.
  BitmapData self(4, 1, true, 0);
  for (int x = 0; x < 4; ++x) self.setPixel32(x, 0, 0xFF000000u | uint32_t(x));
  // The row 0, 1, 2, 3 must become 0, 0, 1, 2. Copied in place from left to right, the first pixel
  // would be smeared over the rest.
  self.copyPixels(self, {0, 0, 3, 1}, {1, 0});
  EXPECT_EQ(self.getPixel32(1, 0), 0xFF000000u);
  EXPECT_EQ(self.getPixel32(3, 0), 0xFF000002u);
}

// An opaque source takes the row-copy road: the same pixels as the general one, also into a
// transparent bitmap, and copies within one bitmap overlapping either way read it as it was.
TEST(BitmapData, OpaqueSourceCopiesRows) {
  BitmapData src(5, 5, false, 0xFF000000u);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) src.setPixel32(x, y, 0xFF000000u | uint32_t(x * 40 << 16 | y * 40 << 8 | 7));
  BitmapData opaque(3, 3, false, 0xFFFFFFFFu), clear(3, 3, true, 0);
  opaque.copyPixels(src, {1, 2, 3, 3}, {0, 0});
  clear.copyPixels(src, {1, 2, 3, 3}, {0, 0});
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) {
      EXPECT_EQ(opaque.getPixel32(x, y), src.getPixel32(x + 1, y + 2));
      EXPECT_EQ(clear.getPixel32(x, y), src.getPixel32(x + 1, y + 2));
    }
  // The 3 by 3 block overlaps its target in each direction. Moving down would spoil rows still to
  // be read if copied from the top, moving up if copied from the bottom, and a sideways move
  // overlaps within the row itself.
  for (Point shift : {Point{1, 1}, Point{-1, -1}, Point{1, 0}, Point{0, -1}}) {
    BitmapData self(5, 5, false, 0xFF000000u);
    // Restores the pattern, since the copy before left the bitmap shifted.
    self.copyPixels(src, src.rect(), {0, 0});
    self.copyPixels(self, {1, 1, 3, 3}, {1 + shift.x, 1 + shift.y});
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 3; ++x)
        EXPECT_EQ(self.getPixel32(1 + int(shift.x) + x, 1 + int(shift.y) + y), src.getPixel32(1 + x, 1 + y))
            << shift.x << "," << shift.y;
  }
}

TEST(BitmapData, EnlargedFromAnImageIsTheImageEnlarged) {
  Image img(3, 2);
  // The middle column is half-transparent, so the enlarging must also handle alpha, both kept and
  // dropped.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) img.set(x, y, (x == 1 ? 0x80000000u : 0xFF000000u) | uint32_t(x * 70 << 16 | y * 90 << 8 | 5));
  for (bool transparent : {true, false}) {
    Image big(9, 6);
    // Integer division repeats each source pixel as a 3 by 3 block: pixel (5, 4) comes from (1,
    // 1).
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 9; ++x) big.set(x, y, img.at(x / 3, y / 3));
    const auto want = BitmapData::fromImage(big, transparent);
    const auto got = BitmapData::fromImageEnlarged(img, 3, transparent);
    ASSERT_EQ(got->width(), 9);
    ASSERT_EQ(got->height(), 6);
    EXPECT_EQ(got->transparent(), transparent);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 9; ++x) EXPECT_EQ(got->getPixel32(x, y), want->getPixel32(x, y)) << x << "," << y;
  }
}

// Bitmaps made from images are not cleared before the image is written in; an empty image
// (nothing to write) still gives the empty bitmap a new one of no size is.
TEST(BitmapData, FromAnEmptyImageIsAnEmptyBitmapLikeANewOne) {
  struct Case { int w, h, factor; };
  for (bool transparent : {true, false})
    for (Case c : {Case{0, 0, 1}, Case{4, 0, 1}, Case{0, 3, 1}, Case{0, 3, 2}}) {
      const BitmapData fresh(c.w * c.factor, c.h * c.factor, transparent, 0);
      const auto made = c.factor == 1 ? BitmapData::fromImage(Image(c.w, c.h), transparent)
                                      : BitmapData::fromImageEnlarged(Image(c.w, c.h), c.factor, transparent);
      EXPECT_EQ(made->width(), fresh.width()) << c.w << "x" << c.h;
      EXPECT_EQ(made->height(), fresh.height()) << c.w << "x" << c.h;
      EXPECT_EQ(made->disposed(), fresh.disposed()) << c.w << "x" << c.h;
      EXPECT_EQ(made->transparent(), transparent);
      EXPECT_NE(made->version(), fresh.version());
    }
}

TEST(BitmapData, CopyPixelsFarOffEitherBitmapCopiesNothing) {
  BitmapData src(4, 4, true, 0xFF00FF00u);
  // 3.2e9 does not fit a 32-bit int, and converting such a double is undefined in C++, so the
  // clipping has to happen before coordinates become integers. The case at -1e300 with an equal
  // width ends exactly at 0 and so touches the source without covering a pixel.
  const struct { Rect r; Point d; } cases[] = {
      {{-3.2e9, 0, 32, 32}, {0, 0}}, {{0, -3.2e9, 32, 32}, {0, 0}}, {{-1e300, -1e300, 1e300, 1e300}, {0, 0}},
      {{0, 0, 4, 4}, {-3.2e9, 0}},   {{0, 0, 4, 4}, {0, 3.2e9}},    {{3.2e9, 3.2e9, 8, 8}, {0, 0}},
  };
  for (const auto& c : cases) {
    BitmapData dst(4, 4, true, 0);
    dst.copyPixels(src, c.r, c.d);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) EXPECT_EQ(dst.getPixel32(x, y), 0u) << c.r.x << "," << c.r.y;
  }
}

TEST(BitmapData, CopyWithMergeAlphaComposites) {
  BitmapData dst(1, 1, false, 0xFF0000FFu);
  BitmapData src(1, 1, true, 0x80FF0000u);
  // Alpha 128 lets through 128/255 of the red and leaves 127/255 of the blue, hence about 128 and
  // 127.
  dst.copyPixels(src, src.rect(), {0, 0}, true);
  uint32_t p = dst.getPixel32(0, 0);
  EXPECT_NEAR(int((p >> 16) & 0xFF), 128, 2);
  EXPECT_NEAR(int(p & 0xFF), 127, 2);
  // Into an opaque bitmap without merging the alpha is dropped, colour kept.
  BitmapData opaque(1, 1, false, 0xFF000000u);
  // The stored red is only 0x80 after multiplying by alpha, so the copy has to divide it back
  // before dropping the alpha, or the result would be dark red.
  opaque.copyPixels(src, src.rect(), {0, 0});
  EXPECT_EQ(opaque.getPixel32(0, 0), 0xFFFF0000u);
}

TEST(BitmapData, ColorBoundsRectFindsNonClearPixels) {
  BitmapData bd(10, 8, true, 0);
  // The mask limits the comparison to alpha, and false asks for pixels that differ from the colour
  // given, here those that are not fully clear.
  EXPECT_TRUE(bd.getColorBoundsRect(0xFF000000u, 0, false).isEmpty());
  bd.setPixel32(2, 3, 0x01000000u);
  bd.setPixel32(6, 5, 0xFFFFFFFFu);
  Rect r = bd.getColorBoundsRect(0xFF000000u, 0, false);
  // Columns 2 to 6 make a width of 5 and rows 3 to 5 a height of 3. An alpha of 1 is enough to
  // count.
  EXPECT_EQ(r, (Rect{2, 3, 5, 3}));
  // findColor: the opaque white pixel alone.
  EXPECT_EQ(bd.getColorBoundsRect(0xFFFFFFFFu, 0xFFFFFFFFu, true), (Rect{6, 5, 1, 1}));
}

TEST(BitmapData, FillCloneDisposeAndImages) {
  BitmapData bd(5, 5, true, 0);
  // Reaches to 13 in a 5 by 5 bitmap, so only columns and rows 3 and 4 are filled.
  bd.fillRect({3, 3, 10, 10}, 0xFF00FF00u);
  EXPECT_EQ(bd.getPixel32(4, 4), 0xFF00FF00u);
  EXPECT_EQ(bd.getPixel32(2, 2), 0u);
  auto c = bd.clone();
  bd.setPixel32(4, 4, 0);
  EXPECT_EQ(c->getPixel32(4, 4), 0xFF00FF00u);  // independent copy
  Image img = c->toImage();
  EXPECT_EQ(img.at(3, 3), 0xFF00FF00u);
  BitmapData back(img);
  EXPECT_EQ(back.getPixel32(3, 3), 0xFF00FF00u);
  uint64_t v = bd.version();
  // The version has to move with each change of pixels, as it lets a holder of derived data notice
  // that its copy is stale.
  bd.setPixel32(0, 0, 0xFFFFFFFFu);
  EXPECT_NE(bd.version(), v);
  bd.dispose();
  EXPECT_TRUE(bd.disposed());
  EXPECT_EQ(bd.width(), 0);
  bd.fillRect({0, 0, 1, 1}, 0xFFFFFFFFu);  // no effect, no crash
  EXPECT_EQ(bd.getPixel32(0, 0), 0u);
  BitmapData empty(0, 0);
  EXPECT_EQ(empty.width(), 0);
  EXPECT_TRUE(empty.getColorBoundsRect(0xFF000000u, 0, false).isEmpty());
}

}  // namespace
}  // namespace zen

namespace zen {
namespace {

// A box of an enlarged picture painted alone holds the pixels of the whole one there and
// leaves the rest as it was, for an opaque and a see-through bitmap.
TEST(BitmapData, AnEnlargedBoxIsThatPartOfTheWholeEnlargedPicture) {
  Image img(5, 4);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) img.set(x, y, uint32_t(0x80 + 0x1F * x) << 24 | uint32_t(0x10203 * (y * 5 + x + 1)));
  struct Case {
    const char* why;
    int x0, y0, x1, y1;
  } cases[] = {
      {"across art pixels' edges", 2, 3, 11, 9},
      {"one device pixel", 7, 7, 8, 8},
      {"past the bitmap's edges: clipped", -4, -4, 30, 30},
      {"empty", 6, 6, 6, 9},
  };
  for (const bool transparent : {false, true}) {
    const auto whole = BitmapData::fromImageEnlarged(img, 3, transparent);
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.why << (transparent ? ", transparent" : ""));
      BitmapData part(15, 12, transparent, 0xFF0000FFu);
      const BitmapData blank(15, 12, transparent, 0xFF0000FFu);
      part.setEnlarged(img, 3, c.x0, c.y0, c.x1, c.y1);
      for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 15; ++x) {
          const bool inside = x >= c.x0 && x < c.x1 && y >= c.y0 && y < c.y1;
          ASSERT_EQ(part.getPixel32(x, y), inside ? whole->getPixel32(x, y) : blank.getPixel32(x, y)) << x << "," << y;
        }
    }
  }
}

}  // namespace
}  // namespace zen
