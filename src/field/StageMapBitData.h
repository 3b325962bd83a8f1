#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/PixelBox.h"

namespace zen {

class BitmapData;

// Which picture shows each block.
class StageMapBitData {
 public:
  // The picture's asset name; "" for the built pictures of blocks 13 and 14 and outside 1..68.
  static std::string pictureName(int32_t num);
  // A new picture of block num, released by the caller; nothing outside 1..68.
  static std::shared_ptr<BitmapData> GetStageMapBitD(int32_t num);
  // Only the part [x, x + w) x [y, y + h) of that picture (picture pixels), made alone: a
  // neighbour's edge strip needs one row or column of cells, not the whole block enlarged.
  static std::shared_ptr<BitmapData> GetStageMapBitD(int32_t num, int32_t x, int32_t y, int32_t w, int32_t h);
  // Paints block num's whole picture (or the part from x, y of into's size) into a bitmap of
  // that size, made by the caller (on another thread, if it likes), writing every pixel;
  // false where there is no picture.
  static bool paintPicture(int32_t num, BitmapData& into);
  static bool paintPart(int32_t num, int32_t x, int32_t y, BitmapData& into);
  // Paints block num's picture again only inside boxes of into, which holds that picture
  // elsewhere (each box widened to whole art pixels); false where there is no picture.
  static bool paintBoxes(int32_t num, const std::vector<PixelBox>& boxes, BitmapData& into);
  // Has the art of block num and of its neighbours made on the asset worker, ahead of a load
  // that will draw them a few frames later.
  static void prepareArtAround(int32_t num);
  // The whole picture's size, without making it; {0, 0} outside 1..68.
  static std::pair<int32_t, int32_t> pictureSize(int32_t num);
};

}  // namespace zen
