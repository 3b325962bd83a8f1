/*
 * Tests points and combines rectangles by comparing their edges, then turns the resulting edges
 * back into a position and a size.
 */
#include "platform/display/Rect.h"

#include <algorithm>

namespace zen {

bool Rect::contains(double px, double py) const {
  return px >= x && py >= y && px < x + width && py < y + height;
}

Rect Rect::intersection(const Rect& o) const {
  double l = std::max(x, o.x), t = std::max(y, o.y);
  double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
  // Rectangles that only touch don't overlap: x ranges 0..10 and 10..20 give l = r = 10, hence an
  // empty result.
  if (!(r > l) || !(b > t)) return {};
  return {l, t, r - l, b - t};
}

Rect Rect::unionWith(const Rect& o) const {
  if (isEmpty()) return o;
  if (o.isEmpty()) return *this;
  double l = std::min(x, o.x), t = std::min(y, o.y);
  double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
  return {l, t, r - l, b - t};
}

}  // namespace zen
