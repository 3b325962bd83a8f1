#pragma once
#include <cstdint>

#include "assets/style/PixelCanvas.h"

namespace zen {

enum class Ground { Grass, Sand, Stone, Water, Snow, Dirt };

// Ground, trees, rocks and walls in the sprites' style, for map blocks and backdrops. Every
// helper draws from its seed alone, so a block looks the same each time it is made.
class Terrain {
 public:
  static Ramp rampOf(Ground g);
  // Fills the box with the ground's texture (tufts, speckles, cobbles, ripples).
  // `phase` moves water ripples, for animated frames.
  static void fill(PixelCanvas& c, int x, int y, int w, int h, Ground g, uint64_t seed, int phase = 0);
  // A round-crowned tree standing on (cx, baseY); size is the crown's width in pixels.
  static void tree(PixelCanvas& c, int cx, int baseY, int size, uint64_t seed, bool pine = false);
  static void rock(PixelCanvas& c, int x, int y, int w, int h, uint64_t seed);
  // A brick wall face with a lit top edge.
  static void wall(PixelCanvas& c, int x, int y, int w, int h, const Ramp& stone);
};

}  // namespace zen
