#pragma once
#include <cstdint>

#include "platform/display/ColorTransform.h"
#include "platform/display/Sprite.h"

namespace zen {

// The chamfered button: two faces (idle, pressed) drawn in code and three colour states
// (normal, greyed, current) that tint face, label and icon alike. The button is the target
// of every press on any of its parts.
class Bl : public Sprite {
 public:
  Bl(int32_t sx, int32_t sy, int32_t sw, int32_t sh);

  int32_t sw = 0;
  int32_t sh = 0;

  static const ColorTransform NormalColorT;
  static const ColorTransform OffColorT;
  static const ColorTransform OnColorT;

  void NormalColorTME();  // normal colours; takes presses
  void OffColorTME();     // greyed; takes no presses
  void OnColorTME();      // the current choice; takes no presses

  virtual void on();   // pressed face
  virtual void off();  // idle face

  // The chamfer: the smallest of 8% of the width, 15% of the height (both truncated) and 11.
  static int32_t chamfer(int32_t sw, int32_t sh);
};

}  // namespace zen
