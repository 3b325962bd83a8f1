/*
 * Builds, combines and applies per-channel colour changes. A chain of transforms is folded into
 * one with concat, and apply then runs the result on a pixel. Since concat does not clamp,
 * multipliers and offsets may go out of range in between.
 */
#include "platform/display/ColorTransform.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"

namespace zen {

void ColorTransform::setColor(uint32_t rgb) {
  redMultiplier = greenMultiplier = blueMultiplier = 0;
  redOffset = (rgb >> 16) & 0xFF;
  greenOffset = (rgb >> 8) & 0xFF;
  blueOffset = rgb & 0xFF;
}

uint32_t ColorTransform::color() const {
  auto ch = [](double v) { return uint32_t(std::clamp(toInt(v), 0, 255)); };
  return (ch(redOffset) << 16) | (ch(greenOffset) << 8) | ch(blueOffset);
}

void ColorTransform::concat(const ColorTransform& s) {
  // The pixel goes through s first, then through this.
  redOffset = redOffset + redMultiplier * s.redOffset;
  greenOffset = greenOffset + greenMultiplier * s.greenOffset;
  blueOffset = blueOffset + blueMultiplier * s.blueOffset;
  alphaOffset = alphaOffset + alphaMultiplier * s.alphaOffset;
  // Multipliers change last because the offsets above need the old ones. With this as 0.5x + 10
  // and s as 2x + 20, the result is 1x + 20, so 100 becomes 120 either way.
  redMultiplier *= s.redMultiplier;
  greenMultiplier *= s.greenMultiplier;
  blueMultiplier *= s.blueMultiplier;
  alphaMultiplier *= s.alphaMultiplier;
}

bool ColorTransform::isIdentity() const { return *this == ColorTransform{}; }

bool ColorTransform::isAlphaOnly() const {
  ColorTransform t = *this;
  t.alphaMultiplier = 1;
  return t.isIdentity();
}

uint32_t ColorTransform::apply(uint32_t argb) const {
  auto ch = [](uint32_t v, double m, double o) {
    double r = std::floor(double(v) * m + o);
    // Written as a negation so that NaN also gives 0 instead of reaching the cast.
    if (!(r > 0)) return uint32_t(0);
    if (r >= 255) return uint32_t(255);
    return uint32_t(r);
  };
  uint32_t a = ch(argb >> 24, alphaMultiplier, alphaOffset);
  uint32_t r = ch((argb >> 16) & 0xFF, redMultiplier, redOffset);
  uint32_t g = ch((argb >> 8) & 0xFF, greenMultiplier, greenOffset);
  uint32_t b = ch(argb & 0xFF, blueMultiplier, blueOffset);
  return (a << 24) | (r << 16) | (g << 8) | b;
}

}  // namespace zen
