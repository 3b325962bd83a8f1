#include <gtest/gtest.h>

#include <cairo.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/CairoPath.h"
#include "platform/display/DrawAhead.h"
#include "platform/display/Filters.h"
#include "platform/display/Make.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "platform/text/TextField.h"

namespace zen {
namespace {

using Clock = std::chrono::steady_clock;

// A screen like the game's menu: a framed window with a radial gradient kept as a picture of
// its own, a stroked ring, a text, a tinted picture and a glowing badge; placed between
// pixels, and faded out as a closed screen is.
std::shared_ptr<Sprite> screen() {
  auto s = make<Sprite>();
  s->setX(5.25);
  s->setY(7);
  s->setAlpha(0);
  auto window = s->addChild(make<Shape>());
  Graphics& g = window->graphics();
  g.beginFill(0x000000, 1);
  g.drawRoundRect(0, 0, 100, 90, 20);
  g.drawRoundRect(5, 5, 90, 80, 15);
  g.endFill();
  Matrix box;
  box.createGradientBox(125, 112, 0, -50, -45);
  g.beginGradientFill(GradientType::Radial, {0x44669A, 0x8AAAD0}, {0.6, 0.6}, {0, 255}, box);
  g.drawRoundRect(5, 5, 90, 80, 15);
  g.endFill();
  window->setCacheAsBitmap(true);
  auto ring = s->addChild(make<Shape>());
  ring->graphics().lineStyle(3, 0xFFCC00);
  ring->graphics().drawCircle(70, 30, 12);
  auto text = s->addChild(make<TextField>());
  text->setX(10);
  text->setY(40);
  text->setTextColor(0xFFFFFF);
  text->setText("MAIN MENU");
  auto tinted = s->addChild(make<Bitmap>(std::make_shared<BitmapData>(12, 12, true, 0xFF40A040u)));
  tinted->setX(20);
  tinted->setY(20);
  tinted->setColorTransform(ColorTransform(0.5, 1, 1, 1, 40, 0, 0, 0));
  auto badge = s->addChild(make<Shape>());
  badge->graphics().beginFill(0xFF0000);
  badge->graphics().drawCircle(0, 0, 6);
  badge->setX(85);
  badge->setY(70);
  badge->setFilters({GlowFilter{0xFFFFFF, 1, 6, 6, 2, 1}});
  return s;
}

struct AheadCase {
  const char* name;
  double scale;  // the window's scale of the stage
  bool timeGiven;
  bool allMade;  // the first frame of the screen finds every picture it keeps already made
};

class DrawAheadTest : public ::testing::TestWithParam<AheadCase> {};

TEST_P(DrawAheadTest, TheFirstFrameFindsItsPicturesMadeAndShowsTheSamePixels) {
  const AheadCase& c = GetParam();
  auto stage = make<Stage>(160, 140);
  stage->setColor(0x303030);
  auto hub = stage->addChild(make<Sprite>());
  hub->setX(3.5);
  auto next = screen();
  stage->drawAhead().want("test", {{next, {hub}}});
  Matrix base;
  base.scale(c.scale, c.scale);
  const int w = int(160 * c.scale), h = int(140 * c.scale);
  CairoSurfacePtr frame(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h));
  Renderer r;
  r.renderStageChanges(*stage, frame.get(), base);
  // Idle frames until all of it is made: a large window is painted on a worker meanwhile.
  bool made = false;
  for (int i = 0; i < 2000 && !made; ++i) {
    made = r.drawAhead(*stage, c.timeGiven ? Clock::now() + std::chrono::seconds(1) : Clock::now());
    if (!made && c.timeGiven) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!c.timeGiven) break;
  }
  hub->addChild(next);
  next->setAlpha(0.5);  // fading in
  r.renderStageChanges(*stage, frame.get(), base);
  const int misses = r.stats().cacheMisses;

  Renderer cold;
  CairoSurfacePtr want(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h));
  cold.renderStageChanges(*stage, want.get(), base);
  cairo_surface_flush(frame.get());
  cairo_surface_flush(want.get());
  const bool samePixels = std::memcmp(cairo_image_surface_get_data(frame.get()), cairo_image_surface_get_data(want.get()),
                                      std::size_t(cairo_image_surface_get_stride(want.get())) * h) == 0;
  EXPECT_EQ(std::make_tuple(made, misses == 0, samePixels, cold.stats().cacheMisses > 0),
            std::make_tuple(c.allMade, c.allMade, true, true));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawAheadTest,
    ::testing::Values(
        // The stage at its size: every picture made in the frame thread's slice.
        AheadCase{"scale_1_with_time", 1, true, true},
        // A window twice the stage: the window's gradient is large enough to go to a worker.
        AheadCase{"scale_2_with_time", 2, true, true},
        // No time left in the frame: nothing is made, and the screen still draws right.
        AheadCase{"scale_1_no_time", 1, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawAhead, PiecesOnTheStageOrGoneAreLeftAloneAndWantsCanBeDropped) {
  auto stage = make<Stage>(60, 60);
  auto hub = stage->addChild(make<Sprite>());
  auto shown = hub->addChild(screen());
  auto gone = screen();
  stage->drawAhead().want("shown", {{shown, {hub}}});
  stage->drawAhead().want("gone", {{gone, {hub}}});
  gone.reset();
  CairoSurfacePtr frame(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 60, 60));
  Renderer r;
  EXPECT_FALSE(r.drawAhead(*stage, Clock::now() + std::chrono::seconds(1)));  // no frame drawn yet
  shown->setAlpha(0);  // nothing of it in the frame's cache
  r.renderStageChanges(*stage, frame.get());
  const uint64_t revision = stage->drawAhead().revision();
  EXPECT_TRUE(r.drawAhead(*stage, Clock::now() + std::chrono::seconds(1)));
  shown->setAlpha(1);
  r.renderStageChanges(*stage, frame.get());
  EXPECT_GT(r.stats().cacheMisses, 0);  // drawn by the frame, not ahead
  stage->drawAhead().drop("gone");
  stage->drawAhead().drop("nothing by that name");
  EXPECT_EQ(stage->drawAhead().revision(), revision + 1);
  EXPECT_EQ(stage->drawAhead().pieces().size(), 1u);
}

TEST(DrawAhead, WhatAScreenThatDidNotOpenWouldShowIsLetGoOnceNothingIsWanted) {
  auto stage = make<Stage>(160, 140);
  auto hub = stage->addChild(make<Sprite>());
  auto opened = screen(), other = screen();
  other->setY(30);  // the same look elsewhere: pictures of their own only where it falls between pixels
  other->setX(5.5);
  stage->drawAhead().want("field", {{opened, {hub}}, {other, {hub}}});
  CairoSurfacePtr frame(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 160, 140));
  Renderer r;
  r.renderStage(*stage, frame.get());
  const std::size_t empty = r.stats().cacheBytes;
  bool made = false;
  for (int i = 0; i < 2000 && !made; ++i) {
    made = r.drawAhead(*stage, Clock::now() + std::chrono::seconds(1));
    if (!made) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // One of them opens, and the field wants nothing more.
  hub->addChild(opened);
  opened->setAlpha(1);
  stage->drawAhead().drop("field");
  r.renderStage(*stage, frame.get());
  const std::size_t both = r.stats().cacheBytes;
  r.drawAhead(*stage, Clock::now() + std::chrono::seconds(1));
  r.renderStage(*stage, frame.get());
  const std::size_t shown = r.stats().cacheBytes;
  // What the open screen drew stays and is found again; the other's pictures are gone.
  EXPECT_EQ(std::make_tuple(made, r.stats().cacheMisses, empty < shown, shown < both),
            std::make_tuple(true, 0, true, true));
}

struct LetGoCase {
  const char* name;
  bool releaseBattle, releaseMenu;  // released (let go at once) or only dropped
  bool found;                       // the battle's first frame finds all its pictures made
  // The cache then holds what it would had the battle alone been wanted (unset: the frame made
  // its own pictures, which it keeps otherwise than drawing ahead does).
  std::optional<bool> asIfAlone;
};

// The cache's bytes and misses at the first frame of the screen that opens ("battle"), after
// the field drew ahead for it and for a menu that shares one of its pieces.
std::tuple<std::size_t, int> firstFrameOfTheBattle(bool withMenu, bool releaseBattle, bool releaseMenu) {
  auto stage = make<Stage>(160, 140);
  auto hub = stage->addChild(make<Sprite>());
  auto battle = screen(), menu = screen();
  menu->setY(30);  // the same look elsewhere: pictures of its own only where it falls between pixels
  menu->setX(5.5);
  stage->drawAhead().want("battle", {{battle, {hub}}});
  if (withMenu) stage->drawAhead().want("menu", {{menu, {hub}}, {battle, {hub}}});
  CairoSurfacePtr frame(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 160, 140));
  Renderer r;
  r.renderStage(*stage, frame.get());
  bool made = false;
  for (int i = 0; i < 2000 && !made; ++i) {
    made = r.drawAhead(*stage, Clock::now() + std::chrono::seconds(1));
    if (!made) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(made);
  // The moment the battle starts, with no frame drawn in between.
  if (releaseMenu) stage->drawAhead().release("menu");
  else stage->drawAhead().drop("menu");
  if (releaseBattle) stage->drawAhead().release("battle");
  else stage->drawAhead().drop("battle");
  hub->addChild(battle);
  battle->setAlpha(1);
  r.renderStage(*stage, frame.get());
  return {r.stats().cacheBytes, r.stats().cacheMisses};
}

class DrawAheadLetGo : public ::testing::TestWithParam<LetGoCase> {};

TEST_P(DrawAheadLetGo, AWantReleasedTakesItsPicturesAtOnceButNotThoseOfTheScreenThatOpens) {
  const LetGoCase& c = GetParam();
  const auto [bytes, misses] = firstFrameOfTheBattle(true, c.releaseBattle, c.releaseMenu);
  const auto [battleBytes, battleMisses] = firstFrameOfTheBattle(false, false, false);
  EXPECT_EQ(std::make_tuple(misses == 0, c.asIfAlone ? std::optional(bytes == battleBytes) : std::nullopt, battleMisses),
            std::make_tuple(c.found, c.asIfAlone, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawAheadLetGo,
    ::testing::Values(
        // The battle opens and the menu is released: the menu's own pictures are gone before
        // the battle's first frame, and the piece both wanted stays for that frame.
        LetGoCase{"battle_opens_menu_released", false, true, true, true},
        // Both only dropped: everything made ahead waits for the next drawing ahead.
        LetGoCase{"both_dropped", false, false, true, false},
        // Both released: nothing made ahead is left, and the frame makes its own.
        LetGoCase{"both_released", true, true, false, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawAhead, WhatWaitsToBeMadeIsMadeOneAnIdleFrameAndDrawnAheadWithTheTimeLeft) {
  auto stage = make<Stage>(160, 140);
  auto hub = stage->addChild(make<Sprite>());
  std::shared_ptr<Sprite> next;
  std::vector<std::string> made;
  stage->drawAhead().prepare("screen", [&] {
    made.push_back("screen");
    next = screen();
    stage->drawAhead().want("screen", {{next, {hub}}});
  });
  stage->drawAhead().prepare("buffer", [&] { made.push_back("buffer"); });
  stage->drawAhead().prepare("dropped", [&] { made.push_back("dropped"); });
  stage->drawAhead().drop("dropped");
  CairoSurfacePtr frame(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 160, 140));
  Renderer r;
  const bool beforeAFrame = r.drawAhead(*stage, Clock::now() + std::chrono::seconds(1));
  const auto madeBeforeAFrame = made.size();
  r.renderStageChanges(*stage, frame.get());
  const bool past = r.drawAhead(*stage, Clock::now() - std::chrono::milliseconds(1));  // no time: nothing made
  const auto madeWithNoTime = made.size();
  // The first idle frame makes the screen and draws it; the buffer waits for the next.
  const bool first = r.drawAhead(*stage, Clock::now() + std::chrono::seconds(1));
  const auto madeOnTheFirst = made.size();
  bool second = false;
  for (int i = 0; i < 2000 && !second; ++i) {
    second = r.drawAhead(*stage, Clock::now() + std::chrono::seconds(1));
    if (!second) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  hub->addChild(next);
  r.renderStageChanges(*stage, frame.get());
  EXPECT_EQ(std::make_tuple(beforeAFrame, madeBeforeAFrame, past, madeWithNoTime, first, madeOnTheFirst, second,
                            made, r.stats().cacheMisses),
            std::make_tuple(false, 0u, false, 0u, false, 1u, true, std::vector<std::string>{"screen", "buffer"}, 0));
}

}  // namespace
}  // namespace zen
