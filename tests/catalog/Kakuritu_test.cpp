/*
 * Pins down the weighted pick kakuritu by replacing the random source with known values, so each
 * expected index can be worked out by hand. The pick takes the first index whose running sum of
 * weights reaches the rounded draw; the tests cover its borders, zero weights, exact chances and
 * the empty list.
 */
#include "catalog/Kakuritu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Random.h"
#include "platform/base/Trace.h"

namespace zen {
namespace {

class KakurituTest : public ::testing::Test {
 protected:
  // The source is global, and the one set by shares refers to a local counter that is gone once
  // shares returns.
  void TearDown() override { Random::reset(); }
  // The draw k = int(W * u + 0.5) equals r for u = r / W (r < W).
  static int32_t pickAtDraw(const std::vector<int32_t>& w, int32_t r) {
    double total = 0;
    for (int32_t x : w) total += x;
    // A draw equal to the total would need u = 1, outside [0, 1). With a total of 42, 0.999999
    // gives int(42.49) = 42, which still reaches it.
    const double u = r < total ? r / total : 0.999999;
    Random::setSource([u] { return u; });
    return kakuritu(w);
  }
  // Share of each index over a fine, even sweep of u across [0, 1).
  static std::vector<double> shares(const std::vector<int32_t>& w) {
    // 84000 divides evenly by the weight sums used below (42, 16, 10 and 60), and sampling at
    // midpoints keeps samples off the borders between indexes.
    const int n = 84000;
    std::vector<double> count(w.size(), 0);
    int i = 0;
    // The source reads i by reference, so the loop below moves u on by one step for each pick.
    Random::setSource([&i] { return (i + 0.5) / n; });
    for (; i < n; ++i) count[kakuritu(w)] += 1;
    for (double& c : count) c /= n;
    return count;
  }
};

TEST_F(KakurituTest, DrawEqualToARunningSumGoesToTheEarlierIndex) {
  const std::vector<int32_t> w{10, 12, 10, 10};
  struct Case { int32_t r; int32_t index; } cases[] = {
      {0, 0}, {10, 0}, {11, 1}, {22, 1}, {23, 2}, {32, 2}, {33, 3}, {42, 3}};
  for (const Case& c : cases) EXPECT_EQ(pickAtDraw(w, c.r), c.index) << "r = " << c.r;
}

// A zero weight adds nothing to the running sum, so an earlier index has already taken any draw
// that would reach it. Index 0 is different: a draw of 0 meets its sum of 0.
TEST_F(KakurituTest, ZeroWeightsAreNeverPickedExceptAtIndexZero) {
  const std::vector<int32_t> w{0, 5, 0, 5};
  EXPECT_EQ(pickAtDraw(w, 0), 0);
  for (int32_t r = 1; r <= 10; ++r) {
    const int32_t i = pickAtDraw(w, r);
    EXPECT_TRUE(i == 1 || i == 3) << "r = " << r << " gave " << i;
  }
  EXPECT_EQ(pickAtDraw({0, 0, 7}, 3), 2);
}

// For {10, 12, 10, 10} the first index takes draws 0 to 10, that is 42 * u below 10.5, while the
// last starts at 32.5 and keeps only 9.5 of its 10.
TEST_F(KakurituTest, RoundingShiftsHalfAWeightFromTheLastIndexToTheFirst) {
  struct Case { std::vector<int32_t> w; std::vector<double> chance; } cases[] = {
      {{10, 12, 10, 10}, {10.5 / 42, 12.0 / 42, 10.0 / 42, 9.5 / 42}},
      {{6, 10}, {6.5 / 16, 9.5 / 16}},
      {{10}, {1.0}},
      {{10, 20, 30}, {10.5 / 60, 20.0 / 60, 29.5 / 60}},
  };
  for (const Case& c : cases) {
    const std::vector<double> got = shares(c.w);
    ASSERT_EQ(got.size(), c.chance.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i], c.chance[i], 1e-4) << "index " << i << " of list " << c.w.size();
    }
  }
}

TEST_F(KakurituTest, EmptyListGivesIndexZeroWithATrace) {
  std::vector<std::string> lines;
  Trace::setSink([&lines](const std::string& l) { lines.push_back(l); });
  Random::setSource([] { return 0.7; });
  EXPECT_EQ(kakuritu({}), 0);
  // The sink holds a reference to the local lines, so it has to go before the test returns.
  Trace::setSink({});
  EXPECT_EQ(lines.size(), 1u);
}

}  // namespace
}  // namespace zen
