#pragma once
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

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

// The pixels of box that none of parts holds, as boxes.
inline std::vector<PixelBox> uncoveredBy(const std::vector<PixelBox>& parts, const PixelBox& box) {
  std::vector<PixelBox> gaps;
  if (box.empty()) return gaps;
  std::vector<int> ys{box.y0, box.y1};
  for (const PixelBox& p : parts) {
    if (p.empty()) continue;
    if (p.y0 > box.y0 && p.y0 < box.y1) ys.push_back(p.y0);
    if (p.y1 > box.y0 && p.y1 < box.y1) ys.push_back(p.y1);
  }
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  std::vector<std::pair<int, int>> spans;
  // Between two consecutive edges, the same parts cross every row: one row stands for all.
  for (std::size_t i = 0; i + 1 < ys.size(); ++i) {
    spans.clear();
    for (const PixelBox& p : parts)
      if (!p.empty() && p.y0 <= ys[i] && p.y1 >= ys[i + 1] && p.x1 > box.x0 && p.x0 < box.x1)
        spans.push_back({p.x0, p.x1});
    std::sort(spans.begin(), spans.end());
    int reached = box.x0;
    for (const auto& [x0, x1] : spans) {
      if (x0 > reached) gaps.push_back({reached, ys[i], x0, ys[i + 1]});
      reached = std::max(reached, x1);
    }
    if (reached < box.x1) gaps.push_back({reached, ys[i], box.x1, ys[i + 1]});
  }
  return gaps;
}

inline bool coveredBy(const std::vector<PixelBox>& parts, const PixelBox& box) {
  return uncoveredBy(parts, box).empty();
}

}  // namespace zen
