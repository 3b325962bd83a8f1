#pragma once
#include <cstdint>
#include <vector>

#include "assets/field/BlockDesign.h"

namespace zen {

// The walls of one block design on a grid of 20-pixel tiles, grown from the design's seed:
// a closed rim with the design's passages cut through it, scattered obstacles, and ground
// that is all one connected area joining the passages, the clearings and every cell. The
// wall clip's shape and the picture's walls are both drawn from it, so they agree.
class BlockLayout {
 public:
  static constexpr int32_t TileSize = 20;

  struct WallRect {
    int32_t x, y, width, height;  // picture pixels
  };

  explicit BlockLayout(const BlockDesign& design);
  // Built once per design and kept: layouts are small.
  static const BlockLayout& of(const BlockDesign& design);

  int32_t tilesWide() const { return tilesWide_; }
  int32_t tilesHigh() const { return tilesHigh_; }
  // Tiles outside the grid count as walls.
  bool wallTile(int32_t tx, int32_t ty) const;
  // A point of the picture; nothing is a wall outside the picture, where the clip has no shape.
  bool isWall(double x, double y) const;
  // Disjoint rectangles whose union is exactly the walls.
  std::vector<WallRect> wallRects() const;

 private:
  int32_t tilesWide_;
  int32_t tilesHigh_;
  std::vector<uint8_t> wall_;
};

}  // namespace zen
