#pragma once
#include <string>
#include <vector>

#include "platform/text/Fonts.h"

namespace zen {

// The text styles the start-up, the title, the field, a battle and the results lay out
// first, readied on a thread of its own at launch (Fonts::prepare), and the sample laid out
// in each: the letters and digits of the game's numbers and labels.
class TextStylesAhead {
 public:
  static std::vector<FontStyle> styles();
  static std::string sample();
};

}  // namespace zen
