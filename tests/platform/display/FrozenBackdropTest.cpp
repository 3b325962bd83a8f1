#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/FrozenBackdrop.h"
#include "platform/display/Make.h"
#include "platform/display/Sprite.h"
#include "platform/render/Renderer.h"

namespace zen {
namespace {

std::shared_ptr<Bitmap> block(int w, int h, uint32_t argb, double x = 0, double y = 0) {
  auto b = make<Bitmap>(std::make_shared<BitmapData>(w, h, true, argb));
  b->setX(x);
  b->setY(y);
  return b;
}

// Pictures equal to within rounding of the translucent layers.
void expectSamePicture(const Image& a, const Image& b) {
  ASSERT_EQ(a.width, b.width);
  ASSERT_EQ(a.height, b.height);
  int worst = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      for (int s = 0; s < 32; s += 8)
        worst = std::max(worst, std::abs(int((a.at(x, y) >> s) & 0xFF) - int((b.at(x, y) >> s) & 0xFF)));
  EXPECT_LE(worst, 1);
}

// A screen: a field picture, a menu holding a dim translucent cover, the moving layer and
// a frame over it, and a dialog over everything.
struct Screen {
  std::shared_ptr<Sprite> root = make<Sprite>();
  std::shared_ptr<Bitmap> field = block(40, 30, 0xFF2080C0u);
  std::shared_ptr<Bitmap> hiddenAlready = block(40, 30, 0xFFFF00FFu);
  std::shared_ptr<Sprite> menu = make<Sprite>();
  std::shared_ptr<Bitmap> cover = block(40, 24, 0xFF000000u, 0, 6);
  std::shared_ptr<Sprite> rows = make<Sprite>();
  std::shared_ptr<Bitmap> frame = block(40, 4, 0xFFE0C040u, 0, 26);
  std::shared_ptr<Bitmap> dialog = block(10, 10, 0xC0FFFFFFu, 15, 10);
  Screen() {
    root->addChild(field);
    root->addChild(hiddenAlready);
    hiddenAlready->setVisible(false);
    root->addChild(menu);
    ColorTransform dim;
    dim.alphaMultiplier = 0.6;
    cover->setColorTransform(dim);
    menu->addChild(cover);
    menu->addChild(rows);
    rows->addChild(block(30, 8, 0xFFF04020u, 5, 8));
    menu->addChild(frame);
    root->addChild(dialog);
  }
  Image picture() { return Renderer().renderToImage(*root, 40, 30, 0xFF000000u); }
};

TEST(FrozenBackdrop, StandsForWhatLiesBeneathUntilItGoes) {
  Screen s;
  const Image before = s.picture();
  {
    FrozenBackdrop frozen(*s.rows, *s.root, 40, 30, 0x000000);
    // The same picture, with the field and the cover hidden under one opaque picture just
    // beneath the menu; what lies over the moving layer is untouched.
    expectSamePicture(before, s.picture());
    EXPECT_FALSE(s.field->visible());
    EXPECT_FALSE(s.cover->visible());
    EXPECT_TRUE(s.frame->visible());
    EXPECT_TRUE(s.dialog->visible());
    EXPECT_TRUE(s.rows->visible());
    ASSERT_TRUE(frozen.picture());
    EXPECT_EQ(s.root->getChildIndex(frozen.picture().get()), s.root->getChildIndex(s.menu.get()) - 1);
    EXPECT_FALSE(frozen.picture()->bitmapData()->transparent());

    // The moving layer still moves over it.
    s.rows->setY(12);
    const Image moved = s.picture();
    s.field->setVisible(true);
    s.cover->setVisible(true);
    frozen.picture()->setVisible(false);
    expectSamePicture(s.picture(), moved);
    s.field->setVisible(false);
    s.cover->setVisible(false);
    frozen.picture()->setVisible(true);
  }
  // Gone: what it hid shows again, what was hidden before stays hidden.
  EXPECT_TRUE(s.field->visible());
  EXPECT_TRUE(s.cover->visible());
  EXPECT_FALSE(s.hiddenAlready->visible());
  EXPECT_EQ(s.root->numChildren(), 4);
  s.rows->setY(0);
  expectSamePicture(before, s.picture());
}

TEST(FrozenBackdrop, DoesNothingForALayerOutsideTheRoot) {
  Screen s;
  auto stray = make<Sprite>();
  FrozenBackdrop frozen(*stray, *s.root, 40, 30, 0);
  EXPECT_FALSE(frozen.picture());
  EXPECT_TRUE(s.field->visible());
  EXPECT_EQ(s.root->numChildren(), 4);
}

}  // namespace
}  // namespace zen
