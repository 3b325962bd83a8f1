#include <gtest/gtest.h>

#include <functional>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Make.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

namespace zen {
namespace {

// The window skips a frame when the digest has not changed, so every change that shows must
// change it, and a tree it cannot judge gives none (the window then always draws).
TEST(SceneDigest, ChangesWithWhatShowsAndOnlyThen) {
  auto stagePtr = make<Stage>(640, 960);
  Stage& stage = *stagePtr;
  auto box = make<Sprite>();
  box->graphics().beginFill(0xFF0000);
  box->graphics().drawRect(0, 0, 10, 10);
  box->graphics().endFill();
  stage.addChild(box);
  auto data = std::make_shared<BitmapData>(4, 4, true, 0xFF00FF00);
  auto pic = make<Bitmap>(data);
  stage.addChild(pic);

  auto digest = [&] { return Renderer::sceneDigest(stage); };
  const auto first = digest();
  ASSERT_TRUE(first);
  EXPECT_EQ(digest(), first);
  box->setX(box->x());  // the same value again changes nothing
  EXPECT_EQ(digest(), first);

  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"moved", [&] { box->setX(3); }},
      {"faded", [&] { box->setAlpha(0.5); }},
      {"hidden", [&] { pic->setVisible(false); }},
      {"shown", [&] { pic->setVisible(true); }},
      {"redrawn", [&] { box->graphics().beginFill(0x0000FF); box->graphics().drawRect(0, 0, 10, 10); }},
      {"pixels", [&] { data->setPixel32(1, 1, 0xFF0000FF); }},
      {"new child", [&] {
         auto dot = make<Sprite>();
         dot->graphics().beginFill(0xFFFFFF);
         dot->graphics().drawRect(20, 20, 2, 2);
         stage.addChild(dot);
       }},
      {"background", [&] { stage.setColor(0x123456); }},
  };
  auto before = first;
  for (const auto& [what, change] : changes) {
    change();
    const auto now = digest();
    ASSERT_TRUE(now) << what;
    EXPECT_NE(now, before) << what;
    before = now;
  }
  // A child that draws nothing does not change the picture.
  const auto settled = digest();
  stage.addChild(make<Sprite>());
  EXPECT_EQ(digest(), settled);
  // A mask cannot be judged: no digest.
  auto masked = make<Sprite>();
  masked->graphics().beginFill(0x00FF00);
  masked->graphics().drawRect(0, 0, 30, 30);
  masked->setMask(box);
  stage.addChild(masked);
  EXPECT_FALSE(digest());
}

}  // namespace
}  // namespace zen
