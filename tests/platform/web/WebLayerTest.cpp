#include <gtest/gtest.h>

#include "platform/app/StageDriver.h"
#include "platform/display/Make.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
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

}  // namespace
}  // namespace zen
