#pragma once
#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"
#include "platform/display/Rect.h"

namespace zen {

// A rectangle of whole device pixels, x1 and y1 exclusive.
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int w() const { return x1 - x0; }
  int h() const { return y1 - y0; }
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  long long area() const { return empty() ? 0 : (long long)w() * h(); }
  bool operator==(const PixelBox&) const = default;
};

// Device coordinates kept far inside int range, so sums and differences of them cannot
// overflow; anything this far out is off every surface anyway.
constexpr double kPixelCoordLimit = 1 << 24;
inline int pixelFloor(double v) { return toInt(std::floor(std::clamp(v, -kPixelCoordLimit, kPixelCoordLimit))); }
inline int pixelCeil(double v) { return toInt(std::ceil(std::clamp(v, -kPixelCoordLimit, kPixelCoordLimit))); }

// The whole pixels that r touches, grown by margin on every side.
inline PixelBox outerBox(const Rect& r, int margin) {
  if (r.isEmpty() || !std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) ||
      !std::isfinite(r.height))
    return {};
  return {pixelFloor(r.x) - margin, pixelFloor(r.y) - margin, pixelCeil(r.right()) + margin,
          pixelCeil(r.bottom()) + margin};
}

inline PixelBox intersect(PixelBox a, const PixelBox& b) {
  a.x0 = std::max(a.x0, b.x0);
  a.y0 = std::max(a.y0, b.y0);
  a.x1 = std::min(a.x1, b.x1);
  a.y1 = std::min(a.y1, b.y1);
  return a;
}

// The smallest box holding both; an empty box takes no part.
inline PixelBox unite(const PixelBox& a, const PixelBox& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

}  // namespace zen
