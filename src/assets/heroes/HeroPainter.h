#pragma once
#include "assets/heroes/HeroLook.h"
#include "platform/base/Image.h"

namespace zen {

enum class HeroView { Front, Back, Left, FrontLeft, BackLeft };
enum class HeroPose { Walk, Fight, Victory, Down };

// Paints one 32 x 32 frame of a hero (a transparent cell, outlined, with its ground shadow).
// Right-facing frames are the left-facing ones mirrored by the caller.
class HeroPainter {
 public:
  static Image frame(const HeroLook& look, HeroView view, HeroPose pose, int step);
};

}  // namespace zen
