#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace zen {

// What a block's ground is made of: sets the palette and what its walls look like.
enum class BlockTheme {
  Meadow, Forest, Highland, Desert, Oasis, Swamp, Snow, Volcano, Ruins, Beach, Cave,
  Causeway, Room, Glacier, Crystal, Dungeon, Tower, Astral, Inferno, Sky,
};

// One wall design of the field: a block's walkable ground and the picture drawn over it.
// Several blocks may share one design (the lattice blocks, blocks 6 and 7, the bonus rooms).
struct BlockDesign {
  const char* clipName;     // the wall clip, e.g. "mapblock01mc"
  const char* pictureName;  // its picture; "" where the field builds the picture itself
  const char* backdropName; // "" or the backdrop the picture is laid over
  int32_t columns;          // size in cells
  int32_t rows;
  int32_t cellWidth;        // picture pixels per cell
  int32_t cellHeight;
  BlockTheme theme;
  // Centre of the passage through each side (up, right, down, left), in picture pixels along
  // that side; -1 where the side is closed. Facing passages of neighbouring blocks meet.
  std::array<int32_t, 4> passages;
  // Ground kept open around points the hero must reach or arrives at: bosses, warp
  // destinations, the start. {x, y, radius} in picture pixels.
  std::vector<std::array<int32_t, 3>> clearings;

  int32_t width() const { return columns * cellWidth; }
  int32_t height() const { return rows * cellHeight; }
};

const std::vector<BlockDesign>& blockDesigns();
// By wall clip or picture name; nullptr when no design has it.
const BlockDesign* findBlockDesign(std::string_view name);

}  // namespace zen
