#include "toolkit/TextStylesAhead.h"

namespace zen {
namespace {

struct Row {
  const char* font;
  bool bold;
  AntiAlias antiAlias;
  std::vector<double> sizes;
};

// Gathered from whole runs in both screen heights: every style laid out there, in order of
// font, weight and mode. A style missing here is only laid out a little slower the first time.
const Row kRows[] = {
    {"dameFont", false, AntiAlias::Standard, {30, 34, 50, 54}},
    {"dameFont", false, AntiAlias::Sharp, {30, 34, 50, 54}},
    {"main2Font", false, AntiAlias::Standard, {15, 16}},
    {"mainFont", false, AntiAlias::Standard, {12, 13, 14, 15, 16, 18, 19, 20, 21, 22, 23, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 45, 48, 52, 56, 64, 66}},
    {"mainFont", false, AntiAlias::Sharp, {11, 14, 16, 17, 20, 22, 23, 36, 52}},
    {"mainFont", true, AntiAlias::Sharp, {22}},
};

}  // namespace

std::vector<FontStyle> TextStylesAhead::styles() {
  std::vector<FontStyle> out;
  for (const Row& r : kRows)
    for (double size : r.sizes) out.push_back(FontStyle{r.font, size, r.bold, r.antiAlias});
  return out;
}

std::string TextStylesAhead::sample() {
  std::string s;
  for (char c = ' '; c <= '~'; ++c) s += c;
  return s;
}

}  // namespace zen
