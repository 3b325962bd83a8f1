#pragma once
#include <cstdint>

#include "platform/display/Shape.h"

namespace zen {

// The framed blue backdrop behind every dialog and most windows: a black-white-black frame
// around a translucent radial blue.
class WindowBackWallSh : public Shape {
 public:
  WindowBackWallSh(int32_t x, int32_t y, int32_t w, int32_t h, double alphatyousei = 0.6);
};

}  // namespace zen
