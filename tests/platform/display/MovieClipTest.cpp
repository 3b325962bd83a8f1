#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Make.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

namespace zen {
namespace {

std::shared_ptr<Shape> named(const std::string& n) {
  auto s = make<Shape>();
  s->setName(n);
  return s;
}

// Three frames: a body on every frame, a flash on frame 2 only, a label "end" on frame 3.
std::shared_ptr<MovieClip> clip(std::shared_ptr<Shape>& body) {
  auto mc = make<MovieClip>();
  body = named("body");
  std::vector<MovieClip::Frame> f(3);
  f[0].children = {body};
  f[1].children = {body, named("flash")};
  f[2].children = {body};
  f[2].label = "end";
  mc->setFrames(f);
  return mc;
}

TEST(MovieClip, FramesSwapTimelineChildrenAndKeepSharedOnes) {
  std::shared_ptr<Shape> body;
  auto mc = clip(body);
  EXPECT_EQ(mc->totalFrames(), 3);
  EXPECT_EQ(mc->currentFrame(), 1);
  EXPECT_EQ(mc->getChildByName("flash"), nullptr);
  auto extra = mc->addChild(named("byCode"));
  body->setX(7);  // state of an object that stays across frames survives
  mc->gotoAndStop(2);
  ASSERT_NE(mc->getChildByName("flash"), nullptr);
  EXPECT_EQ(mc->getChildByName("body"), body);
  EXPECT_EQ(body->x(), 7);
  EXPECT_EQ(mc->getChildAt(mc->numChildren() - 1), extra);  // code's children stay on top
  mc->gotoAndStop("end");
  EXPECT_EQ(mc->currentFrame(), 3);
  EXPECT_EQ(mc->currentLabel(), "end");
  EXPECT_EQ(mc->getChildByName("flash"), nullptr);
  EXPECT_EQ(mc->getChildByName("byCode"), extra);
  mc->gotoAndStop(99);  // clamped
  EXPECT_EQ(mc->currentFrame(), 3);
  mc->gotoAndStop("nowhere");  // unknown label: stays
  EXPECT_EQ(mc->currentFrame(), 3);
}

TEST(MovieClip, PlaysOnTicksWrapsAndRunsFrameScripts) {
  auto stage = make<Stage>();
  std::shared_ptr<Shape> body;
  auto mc = clip(body);
  std::vector<int> entered;
  for (int f = 1; f <= 3; ++f) mc->addFrameScript(f, [&entered, f] { entered.push_back(f); });
  EXPECT_TRUE(mc->isPlaying());
  stage->tick();
  stage->tick();
  stage->tick();
  EXPECT_EQ(entered, (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(mc->currentFrame(), 1);
  // A frame script that stops the clip, as editor clips end their animations.
  mc->addFrameScript(3, [&] { mc->stop(); });
  mc->gotoAndPlay(2);
  stage->tick();
  stage->tick();
  EXPECT_EQ(mc->currentFrame(), 3);
  EXPECT_FALSE(mc->isPlaying());
  mc->nextFrame();  // at the last frame: stays
  EXPECT_EQ(mc->currentFrame(), 3);
  mc->prevFrame();
  EXPECT_EQ(mc->currentFrame(), 2);
}

TEST(MovieClip, AClipDestroyedByAnotherClipsScriptIsSkipped) {
  auto stage = make<Stage>();
  std::shared_ptr<Shape> b1, b2;
  auto first = clip(b1);
  auto second = clip(b2);
  int secondRan = 0;
  second->addFrameScript(2, [&] { ++secondRan; });
  first->addFrameScript(2, [&] { second.reset(); });
  stage->tick();
  EXPECT_EQ(secondRan, 0);
  EXPECT_EQ(first->currentFrame(), 2);
}

TEST(MovieClip, SingleFrameClipsDoNotPlay) {
  auto mc = make<MovieClip>();
  mc->setFrames({MovieClip::Frame{{named("only")}, ""}});
  EXPECT_FALSE(mc->isPlaying());
  auto stage = make<Stage>();
  stage->tick();
  EXPECT_EQ(mc->currentFrame(), 1);
  EXPECT_NE(mc->getChildByName("only"), nullptr);
}

}  // namespace
}  // namespace zen

namespace zen {
namespace {

TEST(MovieClip, FrameHandlersSeeTheNewFrameNumberBeforeItsChildrenAndAction) {
  auto stage = make<Stage>();
  std::shared_ptr<Shape> body;
  auto mc = clip(body);
  std::vector<std::string> log;
  mc->addFrameScript(2, [&] { log.push_back("action"); });
  mc->addEventListener(Event::ENTER_FRAME, "eef", [&](Event&) {
    log.push_back("eef frame " + std::to_string(mc->currentFrame()) +
                  (mc->getChildByName("flash") ? " with flash" : " without flash"));
  });
  stage->tick();
  EXPECT_EQ(log, (std::vector<std::string>{"eef frame 2 without flash", "action"}));
  EXPECT_NE(mc->getChildByName("flash"), nullptr);
  // A goto inside the handler shows its frame at once, and the tick does not redo it.
  log.clear();
  mc->removeEventListener(Event::ENTER_FRAME, "eef");
  mc->addEventListener(Event::ENTER_FRAME, "goto", [&](Event&) { mc->gotoAndStop(2); });
  stage->tick();
  EXPECT_EQ(log, std::vector<std::string>{"action"});
  EXPECT_EQ(mc->currentFrame(), 2);
  mc->removeEventListener(Event::ENTER_FRAME, "goto");
}

}  // namespace
}  // namespace zen

namespace zen {
namespace {

TEST(MovieClip, HandlersThatReplaceTheTimelineMidFrameAreSafe) {
  std::shared_ptr<Shape> body;
  auto mc = clip(body);
  bool replaced = false;
  // The flash's ADDED handler swaps the whole timeline while frame 2 is being shown.
  mc->addEventListener(Event::ADDED, "swap", [&](Event& e) {
    auto* o = e.targetAs<DisplayObject>();
    if (replaced || !o || o->name() != "flash") return;
    replaced = true;
    mc->setFrames({MovieClip::Frame{{named("solo")}, ""}});
  });
  mc->gotoAndStop(2);
  EXPECT_TRUE(replaced);
  EXPECT_EQ(mc->totalFrames(), 1);
  EXPECT_NE(mc->getChildByName("solo"), nullptr);
}

}  // namespace
}  // namespace zen
