#pragma once
#include "platform/base/Image.h"

namespace zen {

// The editor art of the options window and the statistics screen.
class ScreenArt {
 public:
  // The how-to-play page's backdrop, 620 x 790 ("asobikatamc").
  static Image howToPlayPage();
  // The statistics backdrop, 640 x 1080: heading band, figure bands and the best-run block.
  static Image playerInfoBack();
  // An item panel of the statistics screen, 330 x 80 (weapon and armour).
  static Image itemPanel();
};

// Registers those names, and "playerinfomc": the statistics clip whose panels "he1" and "he2"
// are children by name.
class AssetRegistry;
void registerScreenArt(AssetRegistry& registry);

}  // namespace zen
