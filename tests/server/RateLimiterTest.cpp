#include "RateLimiter.h"

#include <gtest/gtest.h>

namespace zen::server {
namespace {

TEST(RateLimiter, BurstThenRefillPerAddress) {
  RateLimiter limit(60);  // one a second once the burst is spent
  for (int i = 0; i < 60; ++i) EXPECT_TRUE(limit.allow("a", 100.0)) << i;
  EXPECT_FALSE(limit.allow("a", 100.0));
  EXPECT_TRUE(limit.allow("b", 100.0)) << "addresses have buckets of their own";
  EXPECT_FALSE(limit.allow("a", 100.5));
  EXPECT_TRUE(limit.allow("a", 101.0));
  EXPECT_FALSE(limit.allow("a", 101.0));
  // A clock that steps back neither refills nor drains.
  EXPECT_FALSE(limit.allow("a", 50.0));
  EXPECT_TRUE(limit.allow("a", 102.0));
  // A long pause refills the bucket to its size, no more.
  for (int i = 0; i < 60; ++i) EXPECT_TRUE(limit.allow("a", 10000.0)) << i;
  EXPECT_FALSE(limit.allow("a", 10000.0));
}

TEST(RateLimiter, ZeroIsNoLimitAndMemoryStaysBounded) {
  RateLimiter none(0);
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(none.allow("a", 0.0));
  EXPECT_EQ(none.trackedAddresses(), 0u);

  RateLimiter limit(10);
  for (size_t i = 0; i < RateLimiter::kForgetAbove * 3; ++i)
    limit.allow("10.0." + std::to_string(i), static_cast<double>(i));
  EXPECT_LE(limit.trackedAddresses(), RateLimiter::kForgetAbove + 1);
}

}  // namespace
}  // namespace zen::server
