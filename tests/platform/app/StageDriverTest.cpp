/*
 * Drives a Stage through StageDriver without a window: activation changes, ticks and typed keys.
 * Listeners and hooks append to one list, so each test compares the order of calls as well as
 * their number. Services and TickHooks outlive a test, so what was registered there is taken out
 * again at the end.
 */
#include <gtest/gtest.h>

#include "platform/Services.h"
#include "platform/app/StageDriver.h"
#include "platform/base/TickHooks.h"
#include "platform/display/Make.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

using namespace zen;

TEST(StageDriver, ActivationChangesReachTheStageOncePerChange) {
  auto stage = make<Stage>(640, 960);
  StageDriver d(stage);
  auto root = stage->addChild(make<Sprite>());
  std::vector<std::string> seen;
  Services::device().addActivationListener([&](bool active) {
    seen.push_back(active ? "device active" : "device inactive");
  });
  root->addEventListener(Event::DEACTIVATE, "d", [&](Event&) { seen.push_back("deactivate"); }, root.get());
  root->addEventListener(Event::ACTIVATE, "a", [&](Event&) { seen.push_back("activate"); }, root.get());
  // Four calls make only two changes, as the driver starts out active. For each change the
  // device's listeners hear of it before the stage's display objects do.
  d.activate();    // already active: nothing
  d.deactivate();  // focus lost ...
  d.deactivate();  // ... and minimised: still one change
  d.activate();
  EXPECT_EQ(seen, (std::vector<std::string>{"device inactive", "deactivate", "device active",
                                             "activate"}));
  // The activation listener refers to the local list, so it must not stay registered beyond this
  // test.
  Services::reset();
  stage->removeChildren();
}

TEST(StageDriver, HooksRunBeforeTheFrameAndKeysWithoutFocusGoNowhere) {
  auto stage = make<Stage>(640, 960);
  StageDriver d(stage);
  auto root = stage->addChild(make<Sprite>());
  std::vector<std::string> seen;
  TickHooks::add("driver-test", [&] { seen.push_back("hook"); });
  root->addEventListener(Event::ENTER_FRAME, "f", [&](Event&) { seen.push_back("frame"); }, root.get());
  d.tick();
  d.tick();
  // The hook holds the local list by reference and would otherwise still be called by ticks in
  // later tests.
  TickHooks::remove("driver-test");
  EXPECT_EQ(seen, (std::vector<std::string>{"hook", "frame", "hook", "frame"}));
  EXPECT_EQ(d.focusedField(), nullptr);
  d.typeText("x");  // no field has the focus: harmless
  d.compose("か");
  d.backspace();
  d.enter();
  stage->removeChildren();
}
