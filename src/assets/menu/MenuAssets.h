#pragma once
#include <memory>

#include "platform/base/Image.h"

namespace zen {

class AssetRegistry;

// The field menu's editor clips by their asset names:
// - "backkuromozaikumc": the dark mosaic laid over whatever is behind a menu or the results
//   screen, 640 x 1080 (the taller layout; the 960 layout shows its top part);
// - "menusaisyomc": the main page's artwork inside the menu window (a banner behind the
//   heading and a plate behind each button row);
// - "menusutetasumc": the status page's artwork with its named text fields t1..t6,
//   t11..t66, lvstrtf, lvtxt, gtxt, exptxt and the experience bar "expbar" with its fill "b".
class MenuAssets {
 public:
  static void registerAll(AssetRegistry& registry);
  // The mosaic picture behind "backkuromozaikumc".
  static Image mosaic();
};

}  // namespace zen
