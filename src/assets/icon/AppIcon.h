#pragma once
#include "platform/base/Image.h"

namespace zen {

// The game's icon, for the window and the desktop's menus: the first hero in the victory pose
// on a badge of the title's night sky over grass. Drawn once on a 32-pixel grid, like every
// sprite of the game, and scaled by whole factors so it stays crisp.
class AppIcon {
 public:
  static constexpr int kArt = 32;
  // The sizes the desktop is given (pixels a side).
  static constexpr int kSizes[] = {16, 32, 64, 128, 256};

  static Image art();
  // 16 averages each 2 x 2 block; larger sizes repeat each pixel.
  static Image atSize(int size);
};

}  // namespace zen
