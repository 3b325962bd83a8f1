#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace zen {

class BitmapData;

// Which picture shows each block.
class StageMapBitData {
 public:
  // The picture's asset name; "" for the built pictures of blocks 13 and 14 and outside 1..68.
  static std::string pictureName(int32_t num);
  // A new picture of block num, released by the caller; nothing outside 1..68.
  static std::shared_ptr<BitmapData> GetStageMapBitD(int32_t num);
};

}  // namespace zen
