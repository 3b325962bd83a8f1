#pragma once
#include <string_view>
#include <vector>

#include "platform/sound/SoundClip.h"

namespace zen {

// The short effects: clicks, hits, the heal chime and the level-up fanfare.
class SoundEffects {
 public:
  static const std::vector<const char*>& names();
  static SoundClip make(std::string_view name);  // empty clip for a name it does not know
};

}  // namespace zen
