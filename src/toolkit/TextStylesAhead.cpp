#include "toolkit/TextStylesAhead.h"

namespace zen {
namespace {

constexpr AntiAlias S = AntiAlias::Standard, H = AntiAlias::Sharp;

// Every style whole runs at both screen heights and in Japanese and English lay out a text in,
// in the order they first do: the loading frames', then the title's, the field's, a battle's
// and the results'. A first text that comes while the fonts are still being readied waits
// only for the layout in hand, and the styles not come to are laid out where first used, so
// the first needed go first. (Empty texts are measured without the fonts: a style only ever
// laid out empty is not readied.) A style missing here is only laid out a little slower the
// first time.
const FontStyle kStyles[] = {
    {"mainFont", 24, false, S}, {"mainFont", 56, false, S}, {"mainFont", 20, false, H},
    {"dameFont", 50, false, H}, {"dameFont", 30, false, H}, {"dameFont", 54, false, H},
    {"dameFont", 34, false, H}, {"mainFont", 64, false, S}, {"mainFont", 22, true, H},
    {"mainFont", 42, false, S}, {"mainFont", 52, false, H}, {"mainFont", 36, false, H},
    {"mainFont", 36, false, S}, {"mainFont", 26, false, S}, {"mainFont", 14, false, S},
    {"mainFont", 34, false, S}, {"mainFont", 15, false, S}, {"mainFont", 30, false, S},
    {"mainFont", 38, false, S}, {"mainFont", 20, false, S}, {"mainFont", 32, false, S},
    {"mainFont", 21, false, S}, {"mainFont", 18, false, S}, {"mainFont", 40, false, S},
    {"mainFont", 16, false, S}, {"mainFont", 25, false, S}, {"mainFont", 45, false, S},
    {"mainFont", 28, false, S}, {"main2Font", 16, false, S}, {"mainFont", 19, false, S},
    {"mainFont", 22, false, S}, {"mainFont", 13, false, S}, {"main2Font", 15, false, S},
    {"mainFont", 48, false, S}, {"mainFont", 23, false, S}, {"mainFont", 23, false, H},
    {"mainFont", 52, false, S}, {"mainFont", 17, false, H}, {"mainFont", 76, false, S},
    {"mainFont", 16, false, H}, {"mainFont", 11, false, H},
};

}  // namespace

std::vector<FontStyle> TextStylesAhead::styles() { return {std::begin(kStyles), std::end(kStyles)}; }

std::vector<Fonts::Sample> TextStylesAhead::samples() {
  std::string s;
  for (char c = ' '; c <= '~'; ++c) s += c;
  // Numbers change from frame to frame (damage, gauges, counts) and are painted afresh in
  // every style; a label is painted once, when its screen first shows it, and kept as a
  // picture. Painting every printable letter in all 41 styles as well made the text engine
  // draw some 3,900 glyphs and keep them all run, about 8 MB of a paced run's peak, most of
  // them glyphs no screen ever shows in that style.
  return {{s, false}, {"0123456789", true}};
}

}  // namespace zen
