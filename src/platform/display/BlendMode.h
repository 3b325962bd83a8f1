#pragma once

namespace zen {

// How an object's pixels combine with what lies beneath. Layer composites the object as a
// group (so children of a half-transparent container do not show through each other).
enum class BlendMode {
  Normal,
  Layer,
  Add,
  Subtract,
  Multiply,
  Screen,
  Lighten,
  Darken,
  Difference,
  Overlay,
  HardLight,
  Invert,
  Alpha,
  Erase,
};

}  // namespace zen
