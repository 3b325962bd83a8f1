#include <cairo.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/app/StageDriver.h"
#include "platform/display/Make.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/render/PixelOps.h"
#include "platform/render/Renderer.h"
#include "platform/web/FakeWebView.h"
#include "platform/web/WebLayer.h"

namespace zen {
namespace {

TEST(WebLayer, ViewsOnTheStagePaintOverItAndTakeThePressesInside) {
  auto stage = make<Stage>(200, 100);
  stage->setColor(0x102030);
  StageDriver driver(stage);
  int stageUps = 0;
  stage->addEventListener(MouseEvent::MOUSE_UP, "count", [&](Event&) { ++stageUps; });
  auto low = std::make_shared<FakeWebView>();
  auto high = std::make_shared<FakeWebView>();
  low->takesPointer = high->takesPointer = true;
  low->setViewport({0, 0, 120, 50});
  high->setViewport({100, 0, 60, 50});
  low->page = Image(120, 50, 0xFFFF0000);
  high->page = Image(60, 50, 0xFF00FF00);
  low->setOnStage(true);
  high->setOnStage(true);
  low->setOnStage(true);  // already on it: stays below the later one

  Renderer r;
  Image img = r.renderToImage(*stage);
  EXPECT_EQ(img.at(10, 10) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(img.at(110, 10) & 0xFFFFFF, 0x00FF00u);  // the later view on top
  EXPECT_EQ(img.at(180, 10) & 0xFFFFFF, 0x102030u);
  EXPECT_EQ(img.at(10, 80) & 0xFFFFFF, 0x102030u);

  // A press inside goes to the top view, in its own pixels; the release follows it out.
  driver.pointerDown(110, 20);
  driver.pointerMove(190, 90);
  driver.pointerUp(190, 90);
  ASSERT_EQ(high->pointerEvents.size(), 3u);
  EXPECT_EQ(high->pointerEvents[0].kind, WebView::PointerKind::Down);
  EXPECT_EQ(high->pointerEvents[0].x, 10);
  EXPECT_EQ(high->pointerEvents[2].x, 90);
  EXPECT_EQ(stageUps, 0);
  driver.pointerDown(50, 80);  // outside every view: the stage's
  driver.pointerUp(50, 80);
  EXPECT_EQ(stageUps, 1);

  // Off the stage or disposed: neither painted nor hit.
  high->setOnStage(false);
  low->dispose();
  img = r.renderToImage(*stage);
  EXPECT_EQ(img.at(110, 10) & 0xFFFFFF, 0x102030u);
  driver.pointerDown(10, 10);
  driver.pointerUp(10, 10);
  EXPECT_EQ(stageUps, 2);
  EXPECT_TRUE(low->pointerEvents.empty());
  high->setOnStage(true);
  high.reset();  // a destroyed view leaves the layer
  EXPECT_TRUE(WebLayer::views().empty());
}

TEST(WebLayer, APictureIsConvertedOncePerVersionAndCountsInTheSceneDigest) {
  auto stage = make<Stage>(100, 60);
  stage->setColor(0x000000);
  auto view = std::make_shared<FakeWebView>();
  view->takesPointer = true;
  view->setViewport({10, 10, 40, 20});
  view->page = Image(40, 20, 0xFFFF0000);
  view->version = WebLayer::freshPictureVersion();
  view->setOnStage(true);
  Renderer r;

  const auto first = Renderer::sceneDigest(*stage);
  ASSERT_TRUE(first);
  EXPECT_EQ(r.renderToImage(*stage).at(20, 15) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(r.renderToImage(*stage).at(20, 15) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(view->draws, 1) << "an unchanged picture is not drawn again";
  EXPECT_EQ(Renderer::sceneDigest(*stage), first);

  // A new picture: drawn again, shown, and a new frame for the window.
  view->page = Image(40, 20, 0xFF00FF00);
  view->version = WebLayer::freshPictureVersion();
  EXPECT_NE(Renderer::sceneDigest(*stage), first);
  EXPECT_EQ(r.renderToImage(*stage).at(20, 15) & 0xFFFFFF, 0x00FF00u);
  EXPECT_EQ(view->draws, 2);
  // Moved: the same picture elsewhere is a new frame but no new drawing.
  const auto before = Renderer::sceneDigest(*stage);
  view->setViewport({50, 10, 40, 20});
  EXPECT_NE(Renderer::sceneDigest(*stage), before);
  EXPECT_EQ(r.renderToImage(*stage).at(60, 15) & 0xFFFFFF, 0x00FF00u);
  EXPECT_EQ(view->draws, 2);

  // A view that cannot tell: drawn on every frame, and the scene never counts as unchanged.
  view->version = 0;
  EXPECT_FALSE(Renderer::sceneDigest(*stage));
  r.renderToImage(*stage);
  r.renderToImage(*stage);
  EXPECT_EQ(view->draws, 4);

  // Off the stage and back: the old picture is not kept for it.
  view->version = WebLayer::freshPictureVersion();
  r.renderToImage(*stage);
  view->setOnStage(false);
  view->page = Image(40, 20, 0xFF0000FF);
  view->setOnStage(true);
  EXPECT_EQ(r.renderToImage(*stage).at(60, 15) & 0xFFFFFF, 0x0000FFu);
}

// The frame as cairo composes a view's picture over the stage's colour, from a picture of
// its own: what the layer must show whatever it does with the pixels it keeps.
Image composedByCairo(int w, int h, uint32_t stageColor, const WebViewport& vp, const Image& picture) {
  cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_surface_t* pic = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height);
  unsigned char* data = cairo_image_surface_get_data(pic);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      reinterpret_cast<uint32_t*>(data + y * cairo_image_surface_get_stride(pic))[x] =
          pixelops::premultiply(picture.at(x, y));
  cairo_surface_mark_dirty(pic);
  cairo_t* cr = cairo_create(frame);
  cairo_set_source_rgb(cr, ((stageColor >> 16) & 255) / 255.0, ((stageColor >> 8) & 255) / 255.0,
                       (stageColor & 255) / 255.0);
  cairo_paint(cr);
  cairo_rectangle(cr, vp.x, vp.y, vp.width, vp.height);
  cairo_clip(cr);
  cairo_set_source_surface(cr, pic, vp.x, vp.y);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(frame);
  Image out(w, h);
  data = cairo_image_surface_get_data(frame);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      out.set(x, y, reinterpret_cast<uint32_t*>(data + y * cairo_image_surface_get_stride(frame))[x] & 0xFFFFFF);
  cairo_surface_destroy(pic);
  cairo_surface_destroy(frame);
  return out;
}

TEST(WebLayer, ASeeThroughPictureShowsAsCairoComposesItAtEveryVersionAndSize) {
  struct Step {
    WebViewport viewport;
    uint32_t page;  // straight ARGB, the page's colour
    bool fresh;     // a new picture version (false: the view cannot tell)
  };
  const std::vector<Step> steps = {
      {{10, 10, 40, 20}, 0x80FF0000, true},   // the first picture, half see-through
      {{10, 10, 40, 20}, 0x4000C0FF, true},   // a new version of the same size: its pixels are
                                              // the new picture's, premultiplied once
      {{5, 8, 60, 30}, 0xC0204080, true},     // larger: the kept pixels cannot hold it
      {{30, 20, 20, 10}, 0x10FFFFFF, true},   // smaller again
      {{30, 20, 20, 10}, 0x90008000, false},  // a view that cannot tell: drawn afresh each frame
      {{0, 0, 100, 60}, 0xFF102030, true},    // kept again, the whole stage, opaque
  };
  auto stage = make<Stage>(100, 60);
  stage->setColor(0x336699);
  auto view = std::make_shared<FakeWebView>();
  view->takesPointer = true;  // painted over the stage
  view->setOnStage(true);
  Renderer r;
  std::vector<int> wrong;  // steps whose frame differs from cairo's
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    view->setViewport(s.viewport);
    // Part of the viewport is the page, the rest the view's white.
    view->page = Image(s.viewport.width - 3, s.viewport.height, s.page);
    view->version = s.fresh ? WebLayer::freshPictureVersion() : 0;
    Image picture(s.viewport.width, s.viewport.height, 0xFFFFFFFF);
    for (int y = 0; y < view->page.height; ++y)
      for (int x = 0; x < view->page.width; ++x) picture.set(x, y, s.page);
    const Image want = composedByCairo(100, 60, 0x336699, s.viewport, picture);
    for (int n = 0; n < 2; ++n) {  // the second frame shows the kept picture
      Image got = r.renderToImage(*stage);
      for (uint32_t& p : got.pixels) p &= 0xFFFFFF;
      if (got.pixels != want.pixels) wrong.push_back(int(i));
    }
  }
  EXPECT_EQ(wrong, std::vector<int>{});
}

}  // namespace
}  // namespace zen
