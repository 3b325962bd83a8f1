#pragma once
#include "platform/display/Point.h"

namespace zen {

// An axis-aligned rectangle. A rectangle with zero or negative width or height is empty;
// empty rectangles take no part in unions.
struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double left() const { return x; }
  double top() const { return y; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }

  bool isEmpty() const { return !(width > 0) || !(height > 0); }
  // Inside means left/top inclusive, right/bottom exclusive.
  bool contains(double px, double py) const;
  bool contains(Point p) const { return contains(p.x, p.y); }
  bool intersects(const Rect& o) const { return !intersection(o).isEmpty(); }
  Rect intersection(const Rect& o) const;  // empty (all zero) when they do not overlap
  Rect unionWith(const Rect& o) const;
  bool operator==(const Rect&) const = default;
};

}  // namespace zen
