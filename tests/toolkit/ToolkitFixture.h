#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "core/Const.h"
#include "core/L.h"
#include "platform/display/Make.h"
#include "platform/display/Stage.h"

namespace zen::test {

// A stage of the logical screen, Japanese, the 960-high layout; tests switch as needed.
class ToolkitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    L::LNum = 0;
    Const::setAppHForTest(960);
    stage = make<Stage>(640, 960);
  }
  void TearDown() override {
    L::LNum = 0;
    Const::setAppHForTest(960);
  }
  // A press and release at one stage point.
  void tap(double x, double y) {
    stage->pointerDown(x, y);
    stage->pointerUp(x, y);
  }
  // Taps the centre of an object on the stage.
  void tapCentre(const DisplayObject& o) {
    Rect r = o.getRect(nullptr);
    tap(r.x + r.width / 2, r.y + r.height / 2);
  }
  std::shared_ptr<Stage> stage;
};

}  // namespace zen::test
