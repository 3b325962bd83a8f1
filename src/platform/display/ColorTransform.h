#pragma once
#include <cstdint>

namespace zen {

// Per-channel colour adjustment: out = clamp(in * multiplier + offset, 0, 255), on straight
// (not premultiplied) channel values. Inherited down the tree by concatenation.
struct ColorTransform {
  double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
  double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

  ColorTransform() = default;
  ColorTransform(double rm, double gm, double bm, double am, double ro = 0, double go = 0,
                 double bo = 0, double ao = 0)
      : redMultiplier(rm), greenMultiplier(gm), blueMultiplier(bm), alphaMultiplier(am),
        redOffset(ro), greenOffset(go), blueOffset(bo), alphaOffset(ao) {}

  // Sets the colour to rgb (multipliers 0, offsets from rgb), keeping the alpha part.
  void setColor(uint32_t rgb);
  uint32_t color() const;
  // this = first `inner`, then the old this. A parent's transform concatenated with a
  // child's (`parentCt.concat(childCt)`) gives what the child's pixels get.
  void concat(const ColorTransform& inner);
  bool isIdentity() const;
  // Only the alpha multiplier differs from identity.
  bool isAlphaOnly() const;
  // Applies to one straight ARGB pixel (0xAARRGGBB), with clamping.
  uint32_t apply(uint32_t argb) const;
  bool operator==(const ColorTransform&) const = default;
};

}  // namespace zen
