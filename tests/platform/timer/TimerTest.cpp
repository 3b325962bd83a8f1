#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/base/Random.h"
#include "platform/base/TickHooks.h"
#include "platform/timer/RepeatTimer.h"
#include "platform/timer/TickQueue.h"

namespace zen {
namespace {

class TimerTest : public ::testing::Test {
 protected:
  void SetUp() override { Clock::setFixed(1'000'000); }
  void TearDown() override { Clock::useSystem(); }
  // One frame of the loop: the clock moves, the hooks run.
  void frame(double ms = 1000.0 / 30) {
    Clock::advance(ms);
    TickHooks::runAll();
  }
};

TEST_F(TimerTest, FiresEveryDelayOnTheClockNotEveryFrame) {
  RepeatTimer t(100);
  int fired = 0;
  t.onTimer = [&] { ++fired; };
  t.start();
  for (int i = 0; i < 30; ++i) frame();  // one second at 30 frames a second
  EXPECT_EQ(fired, 10);
  EXPECT_EQ(t.currentCount(), 10);
  // A long frame (a heavy block load) fires once, not in a burst.
  frame(1000);
  EXPECT_EQ(fired, 11);
  frame(50);
  EXPECT_EQ(fired, 11);
  frame(50);
  EXPECT_EQ(fired, 12);
}

TEST_F(TimerTest, StopResetAndRepeatCount) {
  RepeatTimer t(100, 3);
  int fired = 0, completed = 0;
  t.onTimer = [&] { ++fired; };
  t.onComplete = [&] { ++completed; };
  t.start();
  frame(100);
  t.stop();
  frame(500);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(t.running());
  t.start();  // goes on counting from where it stopped
  for (int i = 0; i < 10; ++i) frame(100);
  EXPECT_EQ(fired, 3);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(t.running());
  t.start();  // spent until reset
  frame(100);
  EXPECT_EQ(fired, 3);
  t.reset();
  EXPECT_EQ(t.currentCount(), 0);
  t.start();
  frame(100);
  EXPECT_EQ(fired, 4);
}

TEST_F(TimerTest, AHandlerMayDestroyTimersAndAskForARedraw) {
  auto a = std::make_unique<RepeatTimer>(100);
  auto b = std::make_unique<RepeatTimer>(100);
  int bFired = 0;
  a->onTimer = [&] {
    b.reset();
    a.reset();  // itself, too
    Redraw::request();
  };
  b->onTimer = [&] { ++bFired; };
  a->start();
  b->start();
  Redraw::take();
  frame(100);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_EQ(bFired, 0);
  EXPECT_TRUE(Redraw::take());
  EXPECT_FALSE(Redraw::requested());
  frame(100);  // nothing dangling runs
}

TEST(TickQueueTest, RunsWorkAtTheNextTickInOrder) {
  std::vector<int> order;
  TickQueue::post([&] {
    order.push_back(1);
    TickQueue::post([&] { order.push_back(3); });  // waits for the tick after
  });
  TickQueue::post([&] { order.push_back(2); });
  EXPECT_TRUE(order.empty());
  TickHooks::runAll();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  TickHooks::runAll();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(TickQueue::pending(), 0u);
}

// Exits 0 when a block a new thread allocates lies in the heap the process began with (the
// frame thread's), 1 when the thread got a heap of its own.
[[noreturn]] void exitByWhereANewThreadAllocates(bool shareOneHeap) {
  if (shareOneHeap) Memory::shareOneHeap();
  void* p = nullptr;
  std::thread([&] {
    p = std::malloc(64 << 10);
    if (p) std::memset(p, 1, 64 << 10);
  }).join();
  // The process's first heap grows up to the program break; the others are mapped elsewhere.
  const auto top = reinterpret_cast<std::uintptr_t>(sbrk(0)), at = reinterpret_cast<std::uintptr_t>(p);
  const bool inFirstHeap = p && at < top && top - at < (std::uintptr_t(1) << 32);
  std::free(p);
  _exit(inFirstHeap ? 0 : 1);
}

// What the workers of a run that draws make and the frame thread lets go of must be free
// where the frame thread can use it again. Each case in a process of its own: the setting is
// the process's, and a thread keeps the heap it first allocated from.
TEST(MemoryTest, ARunThatDrawsGivesANewThreadTheFrameThreadsHeap) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || !defined(__GLIBC__)
  GTEST_SKIP() << "the sanitizer's allocator stands in for the C library's heaps";
#endif
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(exitByWhereANewThreadAllocates(true), ::testing::ExitedWithCode(0), "");
  // Without it the thread has a heap of its own: the check above can tell the two apart.
  EXPECT_EXIT(exitByWhereANewThreadAllocates(false), ::testing::ExitedWithCode(1), "");
}

}  // namespace
}  // namespace zen
