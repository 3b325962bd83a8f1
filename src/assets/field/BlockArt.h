#pragma once
#include "assets/field/BlockDesign.h"
#include "platform/base/Image.h"

namespace zen {

// The generated pictures of the field's blocks, in the game's 16-bit style: one art pixel is
// ArtScale x ArtScale picture pixels, so the art is painted (and kept) at a quarter of the
// picture's size and blown up without smoothing when a block picture is made.
class BlockArt {
 public:
  static constexpr int32_t ArtScale = 4;

  // The block's terrain at art resolution: ground where the hero can walk, the theme's walls
  // (trees, rock, water, lava, brickwork, crystal, void) exactly on the wall tiles.
  static Image paint(const BlockDesign& design);
  // The sky that the cloud blocks are laid over, at art resolution.
  static Image paintSky(int32_t width, int32_t height, uint32_t seed);
  // Nearest-neighbour enlargement by a whole factor.
  static Image enlarge(const Image& art, int32_t factor);
};

}  // namespace zen
