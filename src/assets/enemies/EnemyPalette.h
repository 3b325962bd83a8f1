#pragma once
#include <cstdint>

#include "assets/enemies/PixelCanvas.h"

namespace zen::enemies {

// A 5-shade ramp around one colour (hue in degrees, saturation and value 0..1): shadows lean
// towards blue-violet and lights towards warm yellow, as hand-made pixel palettes do.
PixelCanvas::Ramp makeRamp(float hue, float sat, float val);

// Plain HSV to 0xRRGGBB.
uint32_t hsv(float hue, float sat, float val);

}  // namespace zen::enemies
