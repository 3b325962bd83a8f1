#pragma once
#include <string>

#include "assets/style/Palette.h"
#include "platform/base/Image.h"

namespace zen {

// A word set as pixel art: the text drawn hard-edged at 1/scale of its size, filled with a
// dithered gradient of the ramp from the highlight at the top to the shade at the bottom,
// ringed twice (a dark rim, then the ink), then enlarged by scale without smoothing, so
// lettering sits with the game's sprites. The picture is the word's box plus the rings.
struct WordArtStyle {
  std::string font = "mainFont";  // a name of Fonts
  int size = 48;                  // pixels of the finished picture
  int scale = 2;
  Ramp ramp;
  // A picture of at least this size, the word centred in it (0: just the word's box).
  int minWidth = 0, minHeight = 0;
};

Image wordArt(const std::string& text, const WordArtStyle& style);

}  // namespace zen
