/*
 * Builds one 640 by 960 stage holding gradients, lines, filters, a bitmap, a colour transform, a
 * blend mode, a mask and text, then renders it twice. The first pass gives an image at full size,
 * the second draws the same stage through a scaling matrix into a smaller bitmap. Both are written
 * as PNGs, and a few pixels of the ring and the background are compared. The rest of the scene has
 * no assertion and is there to be judged by eye.
 */
#include <filesystem>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Make.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "platform/text/TextField.h"

namespace zen {
namespace {

// A scene with every kind of content, written to a PNG for a developer to look at.
TEST(Scene, RendersEveryKindOfContentToPng) {
  auto stage = make<Stage>(640, 960);
  stage->setColor(0x203040);
  auto bg = make<Sprite>();
  // The quarter turn makes the colour run down the stage and not across it. The check of the
  // ring's hole relies on this, since it compares two pixels of the same row.
  bg->graphics().beginGradientFill(GradientType::Linear, {0x102040, 0x4080C0}, {1, 1}, {0, 255},
                                   [] { Matrix m; m.createGradientBox(640, 960, 3.14159265 / 2); return m; }());
  bg->graphics().drawRect(0, 0, 640, 960);
  stage->addChild(bg);

  auto button = make<Sprite>();
  button->graphics().lineStyle(3, 0xFFFFFF, 1, true, LineScaleMode::Normal, CapsStyle::Round,
                               JointStyle::Round);
  Matrix gm;
  gm.createGradientBox(268, 56, -3.14159265 / 2);
  button->graphics().beginGradientFill(GradientType::Linear, {0x2C5AA0, 0x6FA8E8}, {1, 1}, {0, 255}, gm);
  button->graphics().moveTo(0, 8);
  // Only the first pair is spelled out, which is enough to deduce the list's element type. The
  // last point returns to the start at (0, 8), closing the outline.
  for (auto [x, y] : {std::pair{8, 0}, {260, 0}, {268, 8}, {268, 47}, {259, 56}, {9, 56}, {0, 47}, {0, 8}})
    button->graphics().lineTo(x, y);
  button->graphics().endFill();
  // Centres the 268 wide button: (640 - 268) / 2 = 186.
  button->setX(186);
  button->setY(100);
  button->setFilters({GlowFilter{0xFFFF00, 1, 12, 12, 2, 2}});
  stage->addChild(button);

  auto ring = make<Shape>();
  ring->graphics().beginFill(0xFF8800, 1);
  ring->graphics().drawCircle(0, 0, 80);
  // The second circle lies inside the same fill as the first, so it cuts a hole of radius 50 and
  // leaves a band from 50 to 80.
  ring->graphics().drawCircle(0, 0, 50);
  ring->graphics().endFill();
  ring->setX(160);
  ring->setY(400);
  stage->addChild(ring);

  auto bd = std::make_shared<BitmapData>(16, 16, true, 0);
  // A checkerboard of opaque red where x + y is odd and half transparent green elsewhere, so both
  // kinds of alpha go through the scaling and rotation.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) bd->setPixel32(x, y, ((x + y) % 2) ? 0xFFFF0000u : 0x8000FF00u);
  auto bmp = make<Bitmap>(bd);
  bmp->setScaleX(8);
  bmp->setScaleY(8);
  bmp->setX(360);
  bmp->setY(320);
  bmp->setRotation(10);
  stage->addChild(bmp);

  auto faded = make<Sprite>();
  faded->graphics().beginFill(0xFFFFFF);
  faded->graphics().drawRoundRect(0, 0, 200, 120, 40);
  faded->setX(60);
  faded->setY(600);
  faded->setColorTransform(ColorTransform(0.5, 0.5, 0.5, 0.7, 50, 0, 0, 0));
  faded->setFilters({DropShadowFilter{8, 45, 0, 0.8, 8, 8, 1, 2}});
  stage->addChild(faded);

  auto add = make<Shape>();
  add->graphics().beginFill(0x804000);
  add->graphics().drawEllipse(0, 0, 240, 160);
  add->setX(340);
  add->setY(620);
  add->setBlendMode(BlendMode::Add);
  stage->addChild(add);

  auto masked = make<Sprite>();
  masked->graphics().beginFill(0x00FFAA);
  masked->graphics().drawRect(0, 0, 200, 200);
  auto maskShape = make<Shape>();
  // Colour and alpha are both 0, so the mask has an outline but no visible paint of its own.
  maskShape->graphics().beginFill(0, 0);
  maskShape->graphics().drawCircle(100, 100, 90);
  masked->addChild(maskShape);
  masked->setMask(maskShape);
  masked->setX(400);
  masked->setY(760);
  stage->addChild(masked);

  // Text painted by its own code, faded, glowing and rotated.
  for (int i = 0; i < 3; ++i) {
    auto t = stage->addChild(make<TextField>());
    TextFormat f;
    f.size = 28;
    f.color = 0xFFFFFF;
    t->setDefaultTextFormat(f);
    t->setText(i == 0 ? "Plain text" : i == 1 ? "Glowing 光る" : "Rotated, half alpha");
    t->setWidth(300);
    t->setHeight(44);
    t->setX(40);
    t->setY(200 + i * 50);
    if (i == 1) t->setFilters({GlowFilter{0xFF0000, 1, 6, 6, 3, 2}});
    if (i == 2) {
      t->setRotation(-8);
      t->setAlpha(0.5);
    }
  }
  button->addChild(make<TextField>())->setText("in the button");

  std::string out = (std::filesystem::temp_directory_path() / "scene_test.png").string();
  if (const char* d = std::getenv("ZEN_PNG_DIR")) out = std::string(d) + "/scene_test.png";
  Renderer r;
  Image img = r.renderToImage(*stage);
  ASSERT_EQ(img.width, 640);
  EXPECT_TRUE(Renderer::writePng(img, out));
  // The ring's hole shows the background; the ring itself is orange.
  EXPECT_EQ(img.at(160, 400) & 0xFF0000, img.at(20, 400) & 0xFF0000);
  // 65 pixels right of the centre falls between the radii 50 and 80, so this samples the band
  // itself.
  EXPECT_EQ(img.at(160 + 65, 400) & 0xFFFFFF, 0xFF8800u);

  // The same stage through a window scale, as the desktop window shows it.
  BitmapData window(427, 640, false, 0xFF000000u);
  Matrix base;
  base.scale(427.0 / 640, 640.0 / 960);
  r.renderStage(*stage, window.surface(), base);
  window.markChanged();
  Image small = window.toImage();
  EXPECT_TRUE(Renderer::writePng(small, out.substr(0, out.size() - 4) + "_scaled.png"));
  // The sample points go through the same scale and are cut to whole pixels: (225, 400) becomes
  // (150, 266).
  EXPECT_EQ(small.at(int(225 * 427.0 / 640), int(400 * 640.0 / 960)) & 0xFFFFFF, 0xFF8800u);
  EXPECT_EQ(small.at(int(160 * 427.0 / 640), int(400 * 640.0 / 960)) & 0xFF0000,
            img.at(160, 400) & 0xFF0000);
}

}  // namespace
}  // namespace zen
