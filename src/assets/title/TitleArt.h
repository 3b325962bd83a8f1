#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Image.h"

namespace zen {

class AssetRegistry;
class MovieClip;

// The title screen's art: the backdrop (titlebackpng, 640 x 1080: the 960-high screen shows
// its top), the two logos (logopng for Japanese, 640 wide, shown at the left edge; logoENpng,
// 480 wide, shown 80 in), and the editor clips of the two stat panels and the character
// select's stat guide, whose named text fields the screens fill in.
class TitleArt {
 public:
  static void registerAll(AssetRegistry& registry);
  static std::vector<std::string> pictureNames();
  static std::vector<std::string> clipNames();

  static Image picture(std::string_view name);
  static std::shared_ptr<MovieClip> clip(std::string_view name);
};

}  // namespace zen
