#pragma once
#include <cstdint>
#include <variant>
#include <vector>

namespace zen {

// A glow around (or inside) the object's opaque pixels. Blur sizes are in stage pixels and
// do not follow the object's scale; quality is the number of box-blur passes (1 to 3).
struct GlowFilter {
  uint32_t color = 0xFF0000;
  double alpha = 1;
  double blurX = 6;
  double blurY = 6;
  double strength = 2;
  int quality = 1;
  bool inner = false;
  bool knockout = false;
};

// A blurred copy of the object's alpha, offset by distance along angle (degrees).
struct DropShadowFilter {
  double distance = 4;
  double angle = 45;
  uint32_t color = 0;
  double alpha = 1;
  double blurX = 4;
  double blurY = 4;
  double strength = 1;
  int quality = 1;
  bool inner = false;
  bool knockout = false;
  bool hideObject = false;
};

using BitmapFilter = std::variant<GlowFilter, DropShadowFilter>;
using FilterList = std::vector<BitmapFilter>;

}  // namespace zen
