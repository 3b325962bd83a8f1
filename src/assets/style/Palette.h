#pragma once
#include <array>
#include <cstdint>

namespace zen {

// Colours are 0xAARRGGBB.
constexpr uint32_t rgb(int r, int g, int b) {
  return 0xFF000000u | (uint32_t(r & 255) << 16) | (uint32_t(g & 255) << 8) | uint32_t(b & 255);
}
constexpr uint32_t withAlpha(uint32_t c, int a) { return (c & 0x00FFFFFFu) | (uint32_t(a & 255) << 24); }

// A shading ramp of one material: shade 0 is the darkest (the outline's side), 4 the highlight.
// Shadows lean towards blue-violet and highlights towards warm yellow, so a ramp reads as
// lit from the top-left instead of as a flat colour scaled darker.
struct Ramp {
  std::array<uint32_t, 5> shade{};
  uint32_t operator[](int i) const { return shade[std::size_t(i < 0 ? 0 : i > 4 ? 4 : i)]; }
  uint32_t outline() const;  // darker than shade 0, for the sprite's edge on this material
};

enum class Material {
  Skin, SkinTan, SkinDark, HairBlack, HairBrown, HairBlond, HairRed, HairSilver, HairBlue,
  HairGreen, HairPink, Cloth, Metal, Gold, Leather, Wood, Grass, Stone, Sand, Water, Fire,
  Snow, Shadow
};

class Palette {
 public:
  static Ramp ramp(Material m);
  // A ramp around any base colour (the base becomes shade 2).
  static Ramp fromBase(uint32_t base);
  static uint32_t mix(uint32_t a, uint32_t b, double t);  // t = 0 gives a
  static uint32_t darken(uint32_t c, double amount);      // amount 0..1 towards the ink colour

  static constexpr uint32_t kInk = rgb(24, 16, 36);        // the darkest colour anything uses
};

}  // namespace zen
