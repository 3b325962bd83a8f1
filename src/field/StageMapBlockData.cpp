/*
 * Turns a block number into the name of its wall clip and fetches that clip from the asset
 * registry. StageMapBitData looks up block designs by the same name, so a changed name affects
 * both walls and picture.
 */
#include "field/StageMapBlockData.h"

#include <array>
#include <cstdio>

#include "assets/AssetRegistry.h"
#include "platform/display/MovieClip.h"

namespace zen {

namespace {

// The lattice blocks 17 to 55 share 23 designs: the design number of each.
constexpr std::array<int32_t, 39> kLatticeDesign = {
    1, 1, 12, 2, 13, 8, 3, 14, 7, 5, 9, 15, 4, 16, 6, 17, 11, 3, 18, 19,
    10, 10, 10, 23, 7, 5, 6, 20, 5, 9, 21, 2, 4, 11, 7, 8, 3, 22, 8};

std::string twoDigits(int32_t n) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", static_cast<int>(n));
  return buf;
}

}  // namespace

std::string StageMapBlockData::clipName(int32_t num) {
  if (num < 1 || num > 68) return "";
  // Block 19 reads entry 2, which is 12, and gives "mb12mc".
  if (num >= 17 && num <= 55) return "mb" + twoDigits(kLatticeDesign[num - 17]) + "mc";
  // Block 7 shares block 6's clip, as 14 below shares 13's.
  if (num == 7) return "mapblock06mc";
  if (num == 14) return "mapblock13mc";
  return "mapblock" + twoDigits(num) + "mc";
}

std::shared_ptr<MovieClip> StageMapBlockData::GetStageMapBlock(int32_t num) {
  const std::string name = clipName(num);
  if (name.empty()) return nullptr;
  registerAllAssets();
  return AssetRegistry::instance().clip(name);
}

}  // namespace zen
