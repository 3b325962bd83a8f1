#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace zen {

class MovieClip;

// Which wall clip bounds the walkable ground of each block.
class StageMapBlockData {
 public:
  // The class name of block num's wall clip; "" outside 1..68.
  static std::string clipName(int32_t num);
  // A new wall clip for block num, owned by the caller; nothing outside 1..68.
  static std::shared_ptr<MovieClip> GetStageMapBlock(int32_t num);
};

}  // namespace zen
