/*
 * Checks coverage of a pixel box by a list of parts in two ways. A table gives the expected yes or
 * no for each layout, then a scan of the box's pixels compares the reported gaps with the parts
 * themselves. The scan needs no expected gap list, so the gaps may be cut up in whatever way the
 * code likes.
 */
#include "platform/render/PixelBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace zen {
namespace {

TEST(PixelBox, CoveredByTheUnionOfParts) {
  const PixelBox box{0, 0, 40, 40};
  struct Case {
    const char* what;
    std::vector<PixelBox> parts;
    bool want;
  } cases[] = {
      {"nothing", {}, false},
      {"one part, exactly", {{0, 0, 40, 40}}, true},
      {"one part, larger", {{-5, -5, 50, 50}}, true},
      {"one part, a column short", {{1, 0, 40, 40}}, false},
      {"halves side by side", {{0, 0, 20, 40}, {20, 0, 40, 40}}, true},
      {"halves a column apart", {{0, 0, 20, 40}, {21, 0, 40, 40}}, false},
      {"four quarters, overlapping", {{0, 0, 25, 25}, {15, 0, 40, 22}, {0, 20, 22, 40}, {20, 20, 40, 40}}, true},
      {"four quarters, one pixel missed", {{0, 0, 20, 20}, {20, 0, 40, 20}, {0, 20, 20, 40}, {20, 21, 40, 40}}, false},
      {"rows of cells, a row short", {{0, 0, 40, 13}, {0, 13, 40, 26}, {0, 26, 40, 39}}, false},
      {"empty parts are no help", {{0, 0, 40, 40}, {10, 10, 10, 20}}, true},
      {"the field: cells below a strip", {{0, 6, 20, 26}, {20, 6, 40, 26}, {0, 26, 20, 40}, {20, 26, 40, 40}}, false},
      {"parts beside the box", {{-30, 0, -1, 40}, {41, 0, 60, 40}, {5, 5, 30, 30}}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(coveredBy(c.parts, box), c.want) << c.what;
    // The gaps are exactly the pixels no part holds: none of them covered, and each pixel
    // either in a part or in one gap.
    const std::vector<PixelBox> gaps = uncoveredBy(c.parts, box);
    for (int y = box.y0; y < box.y1; ++y)
      for (int x = box.x0; x < box.x1; ++x) {
        // Boxes are half-open: x1 and y1 lie outside, so halves ending and starting at x 20 meet
        // without sharing a column.
        auto in = [&](const PixelBox& b) { return x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1; };
        const bool covered = std::any_of(c.parts.begin(), c.parts.end(), in);
        const auto n = std::count_if(gaps.begin(), gaps.end(), in);
        // A count of 2 fails too, so gaps may not overlap one another.
        ASSERT_EQ(n, covered ? 0 : 1) << c.what << " at " << x << "," << y;
      }
  }
  // With no pixels to miss, even an empty list covers it.
  EXPECT_TRUE(coveredBy({}, PixelBox{5, 5, 5, 9})) << "an empty box";
}

}  // namespace
}  // namespace zen
