#pragma once

#include "platform/base/Image.h"

namespace zen {

class AssetRegistry;

// The results screen's art by its asset names:
// - "gameovertext1mc": the level display, a plate with the number field "lvtxt" (right-aligned,
//   ending at x 440) and the unit field "lvstrtf" ("LV") after it;
// - "twitterpng", "linepng": the two 80 x 80 share buttons' pictures (a blue and a green
//   tile with a white speech bubble).
class ResultsAssets {
 public:
  static void registerAll(AssetRegistry& registry);
  static Image shareIcon(bool green);
};

}  // namespace zen
