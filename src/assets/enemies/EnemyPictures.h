#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Image.h"

namespace zen {

class AssetRegistry;

// The enemy pictures, one per picture class name of the enemy catalogue, drawn in code as
// pixel art. A picture is made at a size that keeps it within the 640-wide screen at the
// largest scale the battle shows it.
class EnemyPictures {
 public:
  static bool has(const std::string& name);
  // A new picture; nullopt (with a trace line) for a name that is not an enemy picture.
  static std::optional<Image> make(const std::string& name);
  static std::vector<std::string> names();
  // Registers every enemy picture under its name.
  static void registerAll(AssetRegistry& registry);
};

}  // namespace zen
