#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/app/DrawAheadSlice.h"

namespace zen {
namespace {

TEST(DrawAheadSlice, AFrameGetsAShortSliceAndNoneOnceItIsBusy) {
  struct Case {
    double spentMs, sliceMs;
  };
  const std::vector<Case> cases = {
      {0, 2},     // an idle frame: the whole slice
      {-1, 2},    // a clock that stepped back counts as nothing spent
      {8, 2},     // the slice still ends at the frame's bound
      {9, 1},     // only what is left up to the bound
      {10, 0},    // at the bound: nothing
      {25, 0},    // a late frame: nothing
      {std::numeric_limits<double>::quiet_NaN(), 0},  // no reading: nothing
  };
  std::vector<double> got;
  for (const Case& c : cases) got.push_back(DrawAheadSlice::ms(c.spentMs));
  std::vector<double> want;
  for (const Case& c : cases) want.push_back(c.sliceMs);
  EXPECT_EQ(got, want);
}

}  // namespace
}  // namespace zen
