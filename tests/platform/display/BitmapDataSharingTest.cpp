// Bitmaps that read an image's own pixels until something draws into them, views of a
// rectangle of another bitmap, an overlay laid over a picture in place, and bitmaps whose
// memory is left unwritten for a wipe elsewhere.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include <cairo.h>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Make.h"
#include "platform/display/Sprite.h"
#include "platform/render/Renderer.h"

namespace zen {
namespace {

// An opaque image with no two neighbouring pixels alike.
std::shared_ptr<const Image> opaqueImage(int w = 7, int h = 5) {
  // Alpha is OR-ed in as 0xFF and the rest depends on position, so a pixel read from the wrong
  // place shows up as a wrong value. For example x = 2, y = 1 gives 2*37 + 91 = 165 (0xA5) in
  // green and 2*13 + 1 = 27 (0x1B) in blue, that is 0xFF00A51B. In larger images the sums pass 255
  // and carry into the next channel up, which still leaves alpha full.
  auto img = std::make_shared<Image>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img->set(x, y, 0xFF000000u | uint32_t(x * 37 + y * 91) << 8 | uint32_t(x * 13 + y));
  return img;
}

TEST(BitmapDataSharing, ReadsTheImagesPixelsAsACopyWouldUntilItIsChanged) {
  const auto img = opaqueImage();
  // A deep copy taken before any lending, since img itself could not reveal a write made through a
  // bitmap that reads its memory.
  const Image before = *img;
  Image overlay(3, 2, 0x80FF0000u);
  auto sprite = make<Sprite>();
  sprite->graphics().beginFill(0x00FF00, 0.5);
  sprite->graphics().drawRect(1, 1, 3, 3);
  sprite->graphics().endFill();
  const auto other = BitmapData::fromImage(overlay);
  // Each change runs once on the lending bitmap and once on a plain copy, so no expected pixels
  // are spelled out. A new mutating method belongs in this table, and its arguments must really
  // alter the 7 by 5 image, because the loop also expects the version to move.
  struct Case {
    const char* what;
    std::function<void(BitmapData&)> change;
  } cases[] = {
      {"setPixel32", [](BitmapData& b) { b.setPixel32(2, 3, 0x80123456u); }},
      {"setPixel", [](BitmapData& b) { b.setPixel(0, 0, 0xABCDEF); }},
      {"fillRect", [](BitmapData& b) { b.fillRect({1, 1, 3, 2}, 0x40FFFFFFu); }},
      {"copyPixels", [&](BitmapData& b) { b.copyPixels(*other, other->rect(), {4, 3}); }},
      {"copyPixels merging", [&](BitmapData& b) { b.copyPixels(*other, other->rect(), {1, 1}, true); }},
      {"draw a bitmap", [&](BitmapData& b) { b.draw(*other, Matrix{1, 0, 0, 1, 2, 1}); }},
      {"draw itself", [](BitmapData& b) { b.draw(b, Matrix{1, 0, 0, 1, 1, 0}); }},
      {"draw a shape", [&](BitmapData& b) { b.draw(*sprite); }},
      {"colorTransform", [](BitmapData& b) { b.colorTransform(b.rect(), ColorTransform(0.5, 1, 1, 1, 10, 0, 0, 0)); }},
      {"setEnlarged", [](BitmapData& b) { b.setEnlarged(Image(7, 5, 0xFF00FF00u), 1); }},
  };
  for (bool transparent : {true, false}) {
    for (const auto& c : cases) {
      // Both bitmaps are built anew for each case, because the change ends the sharing for good.
      auto shared = BitmapData::sharing(img, transparent);
      auto copy = BitmapData::fromImage(*img, transparent);
      // Stops the test here if nothing is shared, as the later checks would then compare two
      // ordinary copies and prove nothing.
      ASSERT_TRUE(shared->sharesPixels()) << c.what;
      EXPECT_EQ(shared->toImage().pixels, copy->toImage().pixels) << c.what;
      const uint64_t v = shared->version();
      c.change(*shared);
      c.change(*copy);
      EXPECT_FALSE(shared->sharesPixels()) << c.what;
      EXPECT_NE(shared->version(), v) << c.what;
      // In the opaque round the half-transparent arguments must also come out with full alpha,
      // exactly as they do in the copy.
      EXPECT_EQ(shared->toImage().pixels, copy->toImage().pixels) << c.what << (transparent ? "" : " (opaque)");
      EXPECT_EQ(img->pixels, before.pixels) << c.what << ": the lent image was written";
    }
  }
}

TEST(BitmapDataSharing, TwoBitmapsOverOneImageDoNotSeeEachOthersChanges) {
  const auto img = opaqueImage();
  auto a = BitmapData::sharing(img), b = BitmapData::sharing(img);
  // Black differs from what the image holds at (3, 3), 0xFF01802A, so the reads below tell a
  // changed bitmap from an unchanged one.
  a->fillRect(a->rect(), 0xFF000000u);
  EXPECT_EQ(a->getPixel32(3, 3), 0xFF000000u);
  EXPECT_TRUE(b->sharesPixels());
  EXPECT_EQ(b->getPixel32(3, 3), img->at(3, 3));
}

TEST(BitmapDataSharing, OutlivesEveryOtherOwnerOfTheImage) {
  // Copied into a new shared object so that img is its sole owner here, which makes the weak
  // pointer below a true measure of who still holds it.
  auto img = std::make_shared<const Image>(*opaqueImage(64, 48));
  const Image expected = *img;
  auto shared = BitmapData::sharing(img);
  std::weak_ptr<const Image> watch = img;
  img.reset();  // the registry drops its cache, say
  ASSERT_FALSE(watch.expired()) << "the bitmap keeps the pixels it reads";
  EXPECT_EQ(shared->toImage().pixels, expected.pixels);
  // The renderer draws it as it draws a copy.
  auto viaShared = make<Bitmap>(shared);
  auto viaCopy = make<Bitmap>(BitmapData::fromImage(expected));
  Renderer r;
  EXPECT_EQ(r.renderToImage(*viaShared, 64, 48, 0).pixels, r.renderToImage(*viaCopy, 64, 48, 0).pixels);
  // The bitmap object is still held by shared and by viaShared at this point, so the image can
  // expire only through dispose itself and not through a destructor.
  shared->dispose();
  EXPECT_TRUE(watch.expired()) << "a disposed bitmap lets go of the image";
}

// An image with see-through pixels is copied into the bitmaps' form once: the bitmaps made
// of it read that copy, as the bitmaps of an opaque image read the image, each taking pixels
// of its own at its first change; once none reads it, the copy goes with the last of them.
TEST(BitmapDataSharing, AnImageWithSeeThroughPixelsIsCopiedOnceForItsBitmaps) {
  auto img = std::make_shared<Image>(*opaqueImage());
  img->set(6, 4, 0x80FFFFFFu);
  img->set(0, 0, 0x00000000u);
  for (const bool transparent : {true, false}) {
    const auto want = BitmapData::fromImage(*img, transparent)->toImage().pixels;
    auto a = BitmapData::sharing(img, transparent), b = BitmapData::sharing(img, transparent);
    EXPECT_EQ(a->toImage().pixels, want);
    EXPECT_EQ(b->toImage().pixels, want);
    EXPECT_EQ(cairo_image_surface_get_data(a->surface()), cairo_image_surface_get_data(b->surface())) << "one copy";
    a->fillRect(a->rect(), 0xFF102030u);
    EXPECT_EQ(b->toImage().pixels, want) << "a change of one is its own";
    EXPECT_NE(cairo_image_surface_get_data(a->surface()), cairo_image_surface_get_data(b->surface()));
    // The copy lives while a bitmap reads it: one made now reads it too.
    auto c = BitmapData::sharing(img, transparent);
    EXPECT_EQ(cairo_image_surface_get_data(c->surface()), cairo_image_surface_get_data(b->surface()));
    EXPECT_EQ(c->toImage().pixels, want);
  }
  // Opaque and transparent bitmaps of it read copies of their own forms.
  auto t = BitmapData::sharing(img, true), o = BitmapData::sharing(img, false);
  EXPECT_NE(t->toImage().pixels, o->toImage().pixels);
  t.reset();
  o.reset();
  EXPECT_EQ(img.use_count(), 1) << "no copy is kept once no bitmap reads it";
  EXPECT_EQ(BitmapData::sharing(nullptr), nullptr);
}

// A transparent bitmap with every kind of pixel: clear, solid, and part-covered ones of all
// alphas and colours.
std::shared_ptr<BitmapData> mottled(int w, int h, uint32_t seed) {
  auto bd = std::make_shared<BitmapData>(w, h, true, 0);
  // The generator's sequence is fixed by the standard for a given seed, so a failing pixel comes
  // back on every run.
  std::mt19937 rng(seed);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The low two bits choose the kind: 0 is clear, 1 is solid, and 2 or 3 take their alpha from
      // bits 8 to 15. For example r = 0x4C02 has kind 2 and alpha 0x4C. About half of the pixels
      // are therefore part-covered.
      const uint32_t r = rng(), kind = r % 4;
      const uint32_t a = kind == 0 ? 0 : kind == 1 ? 0xFF : (r >> 8) & 0xFF;
      bd->setPixel32(x, y, a << 24 | (rng() & 0xFFFFFF));
    }
  return bd;
}

// What a view stands in for: a bitmap of the rectangle's size with the source drawn into it.
std::shared_ptr<BitmapData> drawnCopy(const BitmapData& source, int x, int y, int w, int h, bool transparent) {
  // An opaque copy starts black, so see-through source pixels and parts outside the source end up
  // over black, as an opaque view must show them.
  auto c = std::make_shared<BitmapData>(w, h, transparent, transparent ? 0 : 0xFF000000u);
  // The negative shift brings source pixel (x, y) to (0, 0). With x = -2, source column 0 lands in
  // column 2 and columns 0 and 1 keep the base colour.
  c->draw(source, Matrix{1, 0, 0, 1, -double(x), -double(y)});
  return c;
}

TEST(BitmapDataViews, ReadAndDrawAsADrawnCopyOfTheirRectangle) {
  const auto opaque = BitmapData::fromImage(*opaqueImage(40, 30), false);
  const auto clear = mottled(40, 30, 7);
  // An opaque view can read a transparent source in place because colours are stored
  // premultiplied: red at alpha 0x80 is held as 0x80 in the red channel, which with its alpha
  // ignored is the same as that red drawn over black.
  struct Case {
    const char* what;
    const BitmapData& source;
    bool transparent;
  } cases[] = {
      {"opaque of opaque", *opaque, false},
      {"transparent of transparent", *clear, true},
      {"opaque of transparent (over black)", *clear, false},
  };
  // The whole bitmap, the top left corner, a block ending exactly at the far corner (27 + 13 = 40,
  // 21 + 9 = 30), a single pixel, and the last column. The edges matter because a view's
  // neighbours in memory are real source pixels that must not bleed in.
  struct Area {
    int x, y, w, h;
  } areas[] = {{0, 0, 40, 30}, {0, 0, 13, 9}, {27, 21, 13, 9}, {5, 11, 1, 1}, {39, 0, 1, 30}};
  Renderer r;
  for (const auto& c : cases) {
    for (const auto& a : areas) {
      SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(a.x) + "," + std::to_string(a.y));
      const auto view = BitmapData::view(c.source, a.x, a.y, a.w, a.h, c.transparent);
      const auto copy = drawnCopy(c.source, a.x, a.y, a.w, a.h, c.transparent);
      // Without this a view that quietly fell back to copying would pass the remaining
      // comparisons.
      ASSERT_TRUE(view->sharesPixels());
      EXPECT_EQ(view->width(), a.w);
      EXPECT_EQ(view->transparent(), c.transparent);
      EXPECT_EQ(view->toImage().pixels, copy->toImage().pixels);
      // Drawn on screen: moved between pixels, enlarged and shrunk, smoothed or not, its
      // edges and insides come out as the copy's.
      for (const Matrix& m : {Matrix{1, 0, 0, 1, 3, 2}, Matrix{1, 0, 0, 1, 2.5, 1.25}, Matrix{2.7, 0, 0, 1.3, 0.4, 0.6},
                              Matrix{0.45, 0.1, -0.1, 0.6, 4, 3}}) {
        for (bool smooth : {false, true}) {
          auto viaView = make<Bitmap>(view), viaCopy = make<Bitmap>(copy);
          for (auto* b : {viaView.get(), viaCopy.get()}) {
            b->setMatrix(m);
            b->setSmoothing(smooth);
          }
          // The canvas holds the largest case whole, 40 by 30 enlarged to 108 by 39, so all four
          // edges are compared. The background is not black, so a see-through edge that was
          // blended wrongly would show.
          EXPECT_EQ(r.renderToImage(*viaView, 120, 50, 0x204060).pixels, r.renderToImage(*viaCopy, 120, 50, 0x204060).pixels)
              << "matrix " << m.a << "," << m.b << "," << m.c << "," << m.d << "," << m.tx << "," << m.ty
              << (smooth ? " smoothed" : "");
        }
      }
    }
  }
  // Where it cannot read the source (a rectangle reaching out of it, a transparent view of an
  // opaque source), it is such a copy from the start.
  for (const auto& [x, y, w, h, transparent] : {std::tuple{30, 20, 20, 20, false}, std::tuple{-2, 0, 5, 5, false},
                                                std::tuple{0, 0, 10, 10, true}}) {
    // The first rectangle ends at column 50 and row 40 of a 40 by 30 source, and the second starts
    // two columns left of it. The third lies inside, but a transparent view cannot take its alpha
    // from an opaque source.
    const auto v = BitmapData::view(*opaque, x, y, w, h, transparent);
    EXPECT_FALSE(v->sharesPixels());
    EXPECT_EQ(v->toImage().pixels, drawnCopy(*opaque, x, y, w, h, transparent)->toImage().pixels);
  }
}

TEST(BitmapDataViews, AChangeOfAViewOrOfItsSourceIsSeenByThatOneAlone) {
  const auto img = opaqueImage(20, 16);
  auto other = BitmapData::fromImage(Image(3, 2, 0x80FF0000u));
  struct Case {
    const char* what;
    std::function<void(BitmapData&)> change;
  } cases[] = {
      {"setPixel32", [](BitmapData& b) { b.setPixel32(2, 3, 0x80123456u); }},
      {"fillRect", [](BitmapData& b) { b.fillRect({1, 1, 3, 2}, 0x40FFFFFFu); }},
      {"copyPixels", [&](BitmapData& b) { b.copyPixels(*other, other->rect(), {4, 3}); }},
      {"draw a bitmap", [&](BitmapData& b) { b.draw(*other, Matrix{1, 0, 0, 1, 2, 1}); }},
      {"draw itself", [](BitmapData& b) { b.draw(b, Matrix{1, 0, 0, 1, 1, 0}); }},
      {"colorTransform", [](BitmapData& b) { b.colorTransform(b.rect(), ColorTransform(0.5, 1, 1, 1, 10, 0, 0, 0)); }},
  };
  for (bool transparent : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (transparent ? "" : " (opaque)"));
      // Built anew for each case, because the second half of the loop changes the source.
      auto source = BitmapData::fromImage(*img, transparent);
      const Image before = source->toImage();
      // Into a view: it copies first, the source and a second view over the same pixels stay.
      auto view = BitmapData::view(*source, 4, 5, 9, 7, transparent);
      auto sibling = BitmapData::view(*source, 4, 5, 9, 7, transparent);
      // Drawn before the change, so that the change can be applied to it in the same way as to the
      // view.
      auto copy = drawnCopy(*source, 4, 5, 9, 7, transparent);
      c.change(*view);
      c.change(*copy);
      EXPECT_FALSE(view->sharesPixels());
      EXPECT_EQ(view->toImage().pixels, copy->toImage().pixels);
      EXPECT_EQ(source->toImage().pixels, before.pixels) << "the source was written";
      EXPECT_TRUE(sibling->sharesPixels());
      EXPECT_EQ(sibling->toImage().pixels, drawnCopy(*source, 4, 5, 9, 7, transparent)->toImage().pixels);
      // Into the source: its views keep what they showed.
      const Image shown = sibling->toImage();
      // Shows that the source, while its pixels are being read by a view, still ends up as an
      // ordinary bitmap would after the same change.
      auto plain = BitmapData::fromImage(*img, transparent);
      // The sibling shows x 4 to 12 and y 5 to 11. Drawing itself and colorTransform reach that
      // rectangle, while the others land in the rows above it, so keep at least one change that
      // covers the whole bitmap.
      c.change(*source);
      c.change(*plain);
      EXPECT_EQ(source->toImage().pixels, plain->toImage().pixels);
      EXPECT_EQ(sibling->toImage().pixels, shown.pixels) << "a view saw its source change";
    }
  }
}

TEST(BitmapDataViews, KeepTheirPixelsAfterTheSourceGoesAndLetThemGoWhenTheyGo) {
  // A view of a view of pixels lent by an image.
  auto img = std::make_shared<const Image>(*opaqueImage(30, 20));
  std::weak_ptr<const Image> watch = img;
  auto lender = BitmapData::sharing(img, false);
  // Drops the test's own reference, leaving the bitmaps as the holders of the image.
  img.reset();
  auto outer = BitmapData::view(*lender, 5, 4, 20, 12, false);
  // Offsets add up through nested views: (5, 4) and then (3, 2) start at (8, 6) in the lender,
  // which is where the expected copy is drawn from.
  auto inner = BitmapData::view(*outer, 3, 2, 6, 5, false);
  // Must be drawn before the lender is disposed, since a disposed bitmap has no pixels left to
  // draw.
  const Image expected = drawnCopy(*lender, 8, 6, 6, 5, false)->toImage();
  lender->dispose();
  // Leaves the innermost view as the last holder, so it has to own the pixels itself and not reach
  // them through the views it was made from.
  outer.reset();
  ASSERT_FALSE(watch.expired()) << "the view keeps the pixels it reads";
  EXPECT_EQ(inner->toImage().pixels, expected.pixels);
  inner->dispose();
  EXPECT_TRUE(watch.expired());
}

TEST(BitmapDataViews, AChangeOfWhatNoViewReadsLeavesTheSourcesPixelsInPlace) {
  auto over = mottled(24, 20, 3);
  const auto below = BitmapData::fromImage(*opaqueImage(24, 20), false);
  auto top = BitmapData::view(*over, 0, 0, 24, 10, true);
  const Image topBefore = top->toImage();
  // The surface pointer serves as the identity of the pixel memory: it stays the same for a change
  // in place and differs once the bitmap has moved to a copy.
  cairo_surface_t* const pixels = over->surface();
  // The view reads rows 0 to 9 and this lays rows 10 to 19, so the two do not meet.
  over->underlay(*below, Rect{0, 10, 24, 10});
  EXPECT_EQ(over->surface(), pixels) << "copied though no view reads the rows laid";
  EXPECT_EQ(top->toImage().pixels, topBefore.pixels);
  // Rows 5 to 14 overlap the view in rows 5 to 9, so the source has to move to its own copy first
  // and leave the old pixels to the view.
  over->underlay(*below, Rect{0, 5, 24, 10});
  EXPECT_NE(over->surface(), pixels) << "rows a view reads were laid in place";
  EXPECT_EQ(top->toImage().pixels, topBefore.pixels);
  EXPECT_TRUE(top->sharesPixels());
  // Gives the view memory of its own without a change of pixels.
  top->unshare();
  EXPECT_FALSE(top->sharesPixels());
  EXPECT_EQ(top->toImage().pixels, topBefore.pixels);
}

// The field's cells are an overlay laid over the block's picture in place: the same pixels as
// the picture copied and the overlay drawn over it, for every alpha and colour. Rows are laid
// several pixels at a time: a rectangle that starts and ends between such groups, and rows
// whose groups are all solid or all clear, show the pixels laid one by one and the quick cases.
TEST(BitmapDataViews, AnOverlayLaidOverAPictureIsThePictureWithTheOverlayDrawnOverIt) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    const auto below = BitmapData::fromImage(*opaqueImage(64, 48), false);
    auto over = mottled(64, 48, seed);
    over->fillRect(Rect{0, 40, 64, 4}, 0xFF203040);
    over->fillRect(Rect{0, 30, 64, 4}, 0);
    auto expected = below->clone();
    expected->draw(*over);
    over->underlay(*below, over->rect());
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x) ASSERT_EQ(over->getPixel32(x, y), 0xFF000000u | expected->getPixel(x, y)) << x << "," << y;
    EXPECT_EQ(BitmapData::view(*over, 0, 0, 64, 48, false)->toImage().pixels, expected->toImage().pixels);
  }
  {
    const auto below = BitmapData::fromImage(*opaqueImage(64, 48), false);
    auto over = mottled(64, 48, 5);
    const Rect part{3, 2, 58, 41};
    auto expected = over->clone();
    auto laid = below->clone();
    laid->draw(*over);
    expected->copyPixels(*laid, part, {part.x, part.y});
    over->underlay(*below, part);
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x) {
        const bool in = part.contains(x, y);
        ASSERT_EQ(over->getPixel32(x, y), in ? 0xFF000000u | expected->getPixel(x, y) : expected->getPixel32(x, y))
            << x << "," << y;
      }
  }
  // Only within the rectangle; a picture of another size or with see-through pixels is not laid.
  auto over = mottled(8, 8, 4);
  const Image before = over->toImage();
  over->underlay(*BitmapData::fromImage(*opaqueImage(9, 8), false), over->rect());
  over->underlay(*BitmapData::fromImage(*opaqueImage(8, 8), true), over->rect());
  EXPECT_EQ(over->toImage().pixels, before.pixels);
  over->underlay(*BitmapData::fromImage(*opaqueImage(8, 8), false), Rect{0, 0, 8, 3});
  const Image after = over->toImage();
  EXPECT_EQ(std::vector<uint32_t>(after.pixels.begin() + 24, after.pixels.end()),
            std::vector<uint32_t>(before.pixels.begin() + 24, before.pixels.end()));
  EXPECT_EQ(over->getPixel32(5, 2) >> 24, 0xFFu);
}

TEST(BitmapDataSharing, AnUnwrittenBitmapHasItsSizeAndTakesEveryWrite) {
  for (bool transparent : {true, false}) {
    auto bd = BitmapData::unwritten(33, 17, transparent);
    ASSERT_FALSE(bd->disposed());
    EXPECT_EQ(bd->width(), 33);
    EXPECT_EQ(bd->height(), 17);
    EXPECT_EQ(bd->transparent(), transparent);
    // Comes before any read, because the memory holds no defined pixels until it is filled.
    bd->fillRect(bd->rect(), 0);
    const uint32_t clear = transparent ? 0u : 0xFF000000u;
    // With the last argument false the search looks for pixels that differ from the colour, so an
    // empty rectangle proves that the fill reached all of them.
    EXPECT_EQ(bd->getColorBoundsRect(0xFFFFFFFFu, clear, false), (Rect{0, 0, 0, 0}));
    // The last pixel of the 33 by 17 bitmap, which shows that the memory reaches to its full size.
    bd->setPixel32(32, 16, 0xFF102030u);
    EXPECT_EQ(bd->getPixel32(32, 16), 0xFF102030u);
  }
  EXPECT_EQ(BitmapData::unwritten(0, 5)->width(), 0);
}

}  // namespace
}  // namespace zen
