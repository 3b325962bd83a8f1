#pragma once
#include <string>
#include <vector>

#include "platform/text/Fonts.h"

namespace zen {

// The text styles the start-up, the title, the field, a battle and the results lay out
// first, readied on a thread of its own at launch (Fonts::prepare), and the samples laid out
// in each: the letters and digits of the game's labels, and digits alone, as the game's
// numbers are. A text of Latin letters is matched to fonts as English, one of digits alone
// (or Japanese) in the face's own language: the text engine matches and measures the fonts of
// each language apart, so both are readied. Only the digits are painted as well.
class TextStylesAhead {
 public:
  static std::vector<FontStyle> styles();
  static std::vector<Fonts::Sample> samples();
};

}  // namespace zen
