#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/Services.h"
#include "platform/base/Ahead.h"

namespace zen {
namespace {

// What the work captured (a field's block-sized bitmaps, say) lives no longer than the work:
// once its result is taken, only the taker holds anything.
TEST(Ahead, LetsGoOfWhatTheWorkCapturedOnceItsResultIsTaken) {
  Ahead<std::shared_ptr<int>> ahead;
  auto captured = std::make_shared<int>(7);
  std::weak_ptr<int> watch = captured;
  ahead.start([captured] { return std::make_shared<int>(*captured * 6); });
  captured.reset();
  ASSERT_TRUE(ahead.pending());
  auto result = ahead.take([] { return std::make_shared<int>(0); });
  EXPECT_EQ(*result, 42);
  EXPECT_FALSE(ahead.pending());
  EXPECT_TRUE(watch.expired());
  // Nothing started: the taker's own making.
  EXPECT_EQ(*ahead.take([] { return std::make_shared<int>(5); }), 5);
}

}  // namespace
}  // namespace zen

namespace zen {
namespace {

// Holds every background worker until let go, so a test can post work none will begin.
struct BusyWorkers {
  std::mutex m;
  std::condition_variable cv;
  bool open = false;
  int holding = 0;
  BusyWorkers() {
    WorkerPool& pool = Services::workers();
    for (int i = 0; i < pool.threads(); ++i)
      pool.post([this] {
        std::unique_lock lock(m);
        ++holding;
        cv.notify_all();
        cv.wait(lock, [this] { return open; });
      });
    std::unique_lock lock(m);
    cv.wait(lock, [&] { return holding == pool.threads(); });
  }
  void release() {
    {
      std::lock_guard lock(m);
      open = true;
    }
    cv.notify_all();
  }
  ~BusyWorkers() {
    release();
    Services::reset();  // joins them
  }
};

// Work the pool dropped as it stopped is made by the taker, once; work whose Ahead went away
// before a worker came to it is never made at all.
TEST(Ahead, WorkThePoolDroppedIsMadeByTheTakerAndWorkLetGoOfNever) {
  std::atomic<int> made{0};
  std::thread::id madeOn;
  Ahead<int> ahead;
  {
    BusyWorkers busy;
    ahead.start([&] {
      ++made;
      madeOn = std::this_thread::get_id();
      return 42;
    });
    {
      Ahead<int> letGo;
      letGo.start([&] { return ++made; });
    }
    std::thread stopper([] { Services::workers().stop(); });
    // Once the pool takes no more work, it has dropped what was queued.
    while (Services::workers().post([] {})) std::this_thread::yield();
    busy.release();
    stopper.join();
  }
  EXPECT_EQ(ahead.take([] { return 0; }), 42);
  EXPECT_EQ(madeOn, std::this_thread::get_id());
  EXPECT_EQ(made.load(), 1);
}

}  // namespace
}  // namespace zen
