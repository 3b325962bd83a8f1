#include <gtest/gtest.h>

#include <memory>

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
