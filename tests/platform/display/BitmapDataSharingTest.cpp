// Bitmaps that read an image's own pixels until something draws into them, and bitmaps whose
// memory is left unwritten for a wipe elsewhere.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Make.h"
#include "platform/display/Sprite.h"
#include "platform/render/Renderer.h"

namespace zen {
namespace {

// An opaque image with no two neighbouring pixels alike.
std::shared_ptr<const Image> opaqueImage(int w = 7, int h = 5) {
  auto img = std::make_shared<Image>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img->set(x, y, 0xFF000000u | uint32_t(x * 37 + y * 91) << 8 | uint32_t(x * 13 + y));
  return img;
}

TEST(BitmapDataSharing, ReadsTheImagesPixelsAsACopyWouldUntilItIsChanged) {
  const auto img = opaqueImage();
  const Image before = *img;
  Image overlay(3, 2, 0x80FF0000u);
  auto sprite = make<Sprite>();
  sprite->graphics().beginFill(0x00FF00, 0.5);
  sprite->graphics().drawRect(1, 1, 3, 3);
  sprite->graphics().endFill();
  const auto other = BitmapData::fromImage(overlay);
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
      auto shared = BitmapData::sharing(img, transparent);
      auto copy = BitmapData::fromImage(*img, transparent);
      ASSERT_TRUE(shared->sharesPixels()) << c.what;
      EXPECT_EQ(shared->toImage().pixels, copy->toImage().pixels) << c.what;
      const uint64_t v = shared->version();
      c.change(*shared);
      c.change(*copy);
      EXPECT_FALSE(shared->sharesPixels()) << c.what;
      EXPECT_NE(shared->version(), v) << c.what;
      EXPECT_EQ(shared->toImage().pixels, copy->toImage().pixels) << c.what << (transparent ? "" : " (opaque)");
      EXPECT_EQ(img->pixels, before.pixels) << c.what << ": the lent image was written";
    }
  }
}

TEST(BitmapDataSharing, TwoBitmapsOverOneImageDoNotSeeEachOthersChanges) {
  const auto img = opaqueImage();
  auto a = BitmapData::sharing(img), b = BitmapData::sharing(img);
  a->fillRect(a->rect(), 0xFF000000u);
  EXPECT_EQ(a->getPixel32(3, 3), 0xFF000000u);
  EXPECT_TRUE(b->sharesPixels());
  EXPECT_EQ(b->getPixel32(3, 3), img->at(3, 3));
}

TEST(BitmapDataSharing, OutlivesEveryOtherOwnerOfTheImage) {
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
  shared->dispose();
  EXPECT_TRUE(watch.expired()) << "a disposed bitmap lets go of the image";
}

TEST(BitmapDataSharing, AnImageWithSeeThroughPixelsIsCopied) {
  auto img = std::make_shared<Image>(*opaqueImage());
  img->set(6, 4, 0x80FFFFFFu);
  auto bd = BitmapData::sharing(img);
  EXPECT_FALSE(bd->sharesPixels());
  EXPECT_EQ(bd->toImage().pixels, BitmapData::fromImage(*img)->toImage().pixels);
  EXPECT_EQ(BitmapData::sharing(nullptr), nullptr);
}

TEST(BitmapDataSharing, AnUnwrittenBitmapHasItsSizeAndTakesEveryWrite) {
  for (bool transparent : {true, false}) {
    auto bd = BitmapData::unwritten(33, 17, transparent);
    ASSERT_FALSE(bd->disposed());
    EXPECT_EQ(bd->width(), 33);
    EXPECT_EQ(bd->height(), 17);
    EXPECT_EQ(bd->transparent(), transparent);
    bd->fillRect(bd->rect(), 0);
    const uint32_t clear = transparent ? 0u : 0xFF000000u;
    EXPECT_EQ(bd->getColorBoundsRect(0xFFFFFFFFu, clear, false), (Rect{0, 0, 0, 0}));
    bd->setPixel32(32, 16, 0xFF102030u);
    EXPECT_EQ(bd->getPixel32(32, 16), 0xFF102030u);
  }
  EXPECT_EQ(BitmapData::unwritten(0, 5)->width(), 0);
}

}  // namespace
}  // namespace zen
