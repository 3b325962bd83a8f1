/*
 * Checks which blocks of the world map border each other, first against fixed samples and then
 * against the grid of cells itself. A look-up answers four block numbers in the order above,
 * right, below, left, with -1 for a side without a neighbour. Look-ups write into one shared
 * object, so the tests mostly read through a helper that copies the four numbers out.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "field/StageMapAroundData.h"
#include "field/StageMapVar.h"
#include "platform/base/Trace.h"

using namespace zen;

namespace {

std::array<int32_t, 4> around(int32_t num) {
  const auto& a = StageMapAroundData::GetStageMapAroundData(num);
  return {a.s1, a.s2, a.s3, a.s4};
}

struct World : StageMapVar {
  World() : StageMapVar(nullptr) {}
  int32_t blockAt(int32_t row, int32_t col) const { return StageMapData[row][col][0]; }
};

}  // namespace

TEST(StageMapAroundData, SampleBlocks) {
  struct Case { int32_t block; std::array<int32_t, 4> sides; };
  const Case cases[] = {
      {1, {5, 3, 2, 4}},      {22, {18, -1, 26, 21}},  {53, {49, 54, -1, -1}},
      {13, {-1, -1, -1, -1}}, {14, {-1, -1, -1, -1}}, {56, {-1, -1, -1, -1}},
      {57, {-1, -1, -1, -1}}, {58, {-1, -1, -1, -1}}, {15, {12, -1, 16, -1}},
      {59, {-1, -1, -1, 16}}, {62, {67, 64, 61, 63}},
  };
  for (const auto& c : cases) EXPECT_EQ(around(c.block), c.sides) << c.block;
}

TEST(StageMapAroundData, EveryNeighbourIsMutualAndTouchesThatSide) {
  const World w;
  for (int32_t a = 1; a <= StageMapVar::MapTimes; ++a) {
    const auto sides = around(a);
    const WorldBlockRow& ra = worldBlockRows()[a - 1];
    ASSERT_EQ(ra.block, a);
    for (int side = 0; side < 4; ++side) {
      const int32_t b = sides[side];
      if (b == -1) continue;
      // Adding 2 modulo 4 gives the opposite side: block 1 has 5 above it (side 0), so block 5
      // must have 1 below it (side 2).
      EXPECT_EQ(around(b)[(side + 2) % 4], a) << a << " side " << side;
      // Some cell just beyond that side of a belongs to b.
      bool touches = false;
      // Sides 0 and 2 run along the width, 1 and 3 along the height; one matching cell is enough.
      for (int32_t i = 0; i < (side % 2 == 0 ? ra.width : ra.height); ++i) {
        int32_t row = 0, col = 0;
        switch (side) {
          case 0: row = ra.row - 1; col = ra.column + i; break;
          case 1: row = ra.row + i; col = ra.column + ra.width; break;
          case 2: row = ra.row + ra.height; col = ra.column + i; break;
          default: row = ra.row + i; col = ra.column - 1; break;
        }
        touches = touches || w.blockAt(row, col) == b;
      }
      EXPECT_TRUE(touches) << a << " side " << side << " block " << b;
    }
  }
}

TEST(StageMapAroundData, TheAnswerIsSharedBetweenLookUps) {
  const StageMapAroundData& first = StageMapAroundData::GetStageMapAroundData(1);
  StageMapAroundData::GetStageMapAroundData(53);
  EXPECT_EQ(&first, &StageMapAroundData::instatnt);
  // The reference was taken for block 1 but now reads block 53's sides.
  EXPECT_EQ(first.s1, 49);
  EXPECT_EQ(first.s4, -1);
}

TEST(StageMapAroundData, NumbersOutsideTheWorldHaveNoNeighbours) {
  std::vector<std::string> lines;
  Trace::setSink([&](const std::string& s) { lines.push_back(s); });
  for (int32_t n : {0, 69, -1}) {
    // Puts real neighbours into the shared answer first, so a look-up that left it untouched would
    // fail.
    around(1);
    EXPECT_EQ(around(n), (std::array<int32_t, 4>{-1, -1, -1, -1})) << n;
  }
  // The sink refers to the local vector, so it is removed before that goes away.
  Trace::setSink({});
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "エラー:GetStageMapAroundData:Not_num 0");
}
