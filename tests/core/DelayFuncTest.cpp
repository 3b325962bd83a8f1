// The frame delay: a function run once, on the (n + 1)-th frame tick after it was started.
#include "core/DelayFunc.h"

#include <gtest/gtest.h>

#include "core/Zenfall.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Make.h"
#include "platform/display/Stage.h"

using namespace zen;

class DelayFuncTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stage = make<Stage>();
    Zenfall::st = stage.get();
  }
  void TearDown() override { Zenfall::st = nullptr; }
  std::shared_ptr<Stage> stage;
};

TEST_F(DelayFuncTest, RunsOnceOnTheTickAfterItsDelay) {
  for (int32_t delay : {0, 1, 6, 21}) {
    SCOPED_TRACE(delay);
    std::vector<uint64_t> ranAt;
    DelayFunc::start(delay, [&] { ranAt.push_back(stage->frameCount()); });
    EXPECT_EQ(stage->numChildren(), 1);  // it waits on the stage
    const uint64_t started = stage->frameCount();
    for (int i = 0; i < delay + 5; ++i) stage->tick();
    EXPECT_EQ(ranAt, std::vector<uint64_t>{started + delay + 1});
    EXPECT_EQ(stage->numChildren(), 0);  // and leaves it once done
  }
}

TEST_F(DelayFuncTest, ADelayStartedDuringATickCountsFromTheNextOne) {
  // Start-up chains its steps this way; each link must not eat a frame of the next one.
  std::vector<uint64_t> ranAt;
  DelayFunc::start(0, [&] {
    ranAt.push_back(stage->frameCount());
    DelayFunc::start(0, [&] { ranAt.push_back(stage->frameCount()); });
    DelayFunc::start(2, [&] { ranAt.push_back(stage->frameCount()); });
  });
  for (int i = 0; i < 6; ++i) stage->tick();
  EXPECT_EQ(ranAt, (std::vector<uint64_t>{1, 2, 4}));
}

TEST_F(DelayFuncTest, WaitsWithoutAStageToo) {
  Zenfall::st = nullptr;
  int runs = 0;
  DelayFunc::start(1, [&] { ++runs; });
  EventDispatcher::broadcast(Event::ENTER_FRAME);
  EXPECT_EQ(runs, 0);
  EventDispatcher::broadcast(Event::ENTER_FRAME);
  EventDispatcher::broadcast(Event::ENTER_FRAME);
  EXPECT_EQ(runs, 1);
}

TEST_F(DelayFuncTest, AnEmptyFunctionIsHarmless) {
  DelayFunc::start(0, nullptr);
  stage->tick();
  EXPECT_EQ(stage->numChildren(), 0);
}
