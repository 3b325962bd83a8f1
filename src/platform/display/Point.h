#pragma once

namespace zen {

// A point or a vector in some coordinate space of the display tree.
struct Point {
  double x = 0;
  double y = 0;

  bool operator==(const Point&) const = default;
};

}  // namespace zen
