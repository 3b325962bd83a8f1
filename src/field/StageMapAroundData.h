#pragma once
#include <cstdint>

namespace zen {

// The blocks bordering a block on its four sides, -1 where there is none. They serve only the
// edge strips drawn around the current block; where the hero may walk is the walls' business.
class StageMapAroundData {
 public:
  int32_t s1 = -1;  // above
  int32_t s2 = -1;  // right
  int32_t s3 = -1;  // below
  int32_t s4 = -1;  // left

  // One shared answer: every look-up overwrites it, so read the four sides at once.
  static StageMapAroundData instatnt;

  static StageMapAroundData& GetStageMapAroundData(int32_t num);
  static void dataSet(int32_t s1 = -1, int32_t s2 = -1, int32_t s3 = -1, int32_t s4 = -1);
};

}  // namespace zen
