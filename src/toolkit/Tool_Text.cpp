/*
 * Creates text fields from a font number, size, colour and spacing. The public makers differ in
 * alignment, width, wrapping and anti-aliasing and hand these to makeField, which takes a shared
 * format from MakeTextFormat and sets up the field. Formats are kept in a cache for reuse; fields
 * are new on each call.
 */
#include "toolkit/Tool_Text.h"

#include <map>
#include <tuple>

#include "core/L.h"
#include "platform/base/Trace.h"
#include "platform/text/Fonts.h"

namespace zen {
namespace {

// One format per font, size, leading and letter spacing, each a part of the key of its own.
using FormatKey = std::tuple<int32_t, int32_t, int32_t>;

// The outer key is the font number, the inner one size, leading and letter spacing. Being local to
// the function, the map is built on first use, so it is ready even for a call made while other
// statics are being initialised.
std::map<int32_t, std::map<FormatKey, std::shared_ptr<const TextFormat>>>& cache() {
  static std::map<int32_t, std::map<FormatKey, std::shared_ptr<const TextFormat>>> c;
  return c;
}

// Size 47 is still sharp, 48 is standard.
AntiAlias paragraphAntiAlias(int32_t size) { return size < 48 ? AntiAlias::Sharp : AntiAlias::Standard; }

// The settings every maker shares; the text goes in last so the field takes its size.
std::shared_ptr<TextField> makeField(double x, double y, int32_t fontsyu, int32_t size, uint32_t color,
                                     int32_t leading, int32_t letterSpacing, TextFieldAutoSize autoSize,
                                     AntiAlias aa, const std::string& str, double width = -1,
                                     bool wrap = false) {
  auto tf = std::make_shared<TextField>();
  tf->setMouseEnabled(false);
  tf->setSelectable(false);
  // Copied because the cached format is shared and const. The colour is set on the copy, which is
  // why it is not part of the key: a red and a white text of the same size use one cached format.
  TextFormat f = *Tool_Text::MakeTextFormat(fontsyu, size, leading, letterSpacing);
  f.color = color;
  tf->setDefaultTextFormat(f);
  tf->setTextColor(color);
  tf->setAntiAliasType(aa);
  tf->setX(x);
  tf->setY(y);
  // The default of -1 leaves the width alone, for the makers that take no sw.
  if (width >= 0) tf->setWidth(width);
  tf->setWordWrap(wrap);
  tf->setMultiline(true);
  tf->setAutoSize(autoSize);
  tf->setText(str);
  return tf;
}

}  // namespace

// The position is the font number, and callers pass bare numbers: the language dialog uses 4 for
// zhFont and 5 for koFont. Reordering the list would change their fonts.
const std::array<std::string, 6>& Tool_Text::FontArray() {
  static const std::array<std::string, 6> fonts = {Fonts::kDevice, "mainFont", "dameFont",
                                                   "main2Font", "zhFont", "koFont"};
  return fonts;
}

std::shared_ptr<const TextFormat> Tool_Text::MakeTextFormat(int32_t fontsyu, int32_t size,
                                                            int32_t leading, int32_t letterSpacing) {
  // Creates an empty row the first time a font number is asked for.
  auto& row = cache()[fontsyu];
  const FormatKey key{size, leading, letterSpacing};
  auto it = row.find(key);
  if (it != row.end()) return it->second;
  auto f = std::make_shared<TextFormat>();
  const auto& fonts = FontArray();
  // Numbers 0 to 5 are valid. The -1 that stands for the current language's font is not resolved
  // here; TFBlGet and TFLANGet replace it beforehand.
  const bool known = fontsyu >= 0 && fontsyu < int32_t(fonts.size());
  // A caller's slip, not the player's: the main font keeps the text readable.
  if (!known) Trace::line("エラー:MakeTextFormat,font " + std::to_string(fontsyu));
  f->font = known ? fonts[fontsyu] : fonts[1];
  f->size = size;
  if (leading != 0) f->leading = leading;
  if (letterSpacing != 0) f->letterSpacing = letterSpacing;
  // A fallback is stored under the number asked for, so font 9 gets an entry of its own and its
  // trace line appears once per size and spacing, not on every call.
  row.emplace(key, f);
  return f;
}

// Sums the formats over all font rows; asking again for the same combination does not raise it.
std::size_t Tool_Text::formatCount() {
  std::size_t n = 0;
  for (const auto& [font, row] : cache()) n += row.size();
  return n;
}

std::shared_ptr<TextField> Tool_Text::TFLEFTGet(int32_t sx, int32_t sy, int32_t fontsyu, int32_t size,
                                                uint32_t color, const std::string& str,
                                                int32_t leading_y, int32_t letterSpacing_x, bool cache) {
  auto tf = makeField(sx, sy, fontsyu, size, color, leading_y, letterSpacing_x, TextFieldAutoSize::Left,
                      AntiAlias::Standard, str);
  // Here cache is the parameter, which hides the function of that name: it concerns the field's
  // rendering, not the stored formats.
  tf->setCacheAsBitmap(cache);
  return tf;
}

std::shared_ptr<TextField> Tool_Text::TFBlGet(int32_t size, const std::string& str, int32_t leading_y,
                                              int32_t letterSpacing_x, int32_t fontsyu) {
  // The language's leading correction is added to the caller's value when the font is left to the
  // language; an explicit font keeps its leading as given.
  if (fontsyu == -1) {
    fontsyu = L::FontNum();
    leading_y += L::Z(0, 0, -3);
  }
  return makeField(0, 0, fontsyu, size, 0xFFFFFF, leading_y, letterSpacing_x, TextFieldAutoSize::Left,
                   AntiAlias::Standard, str);
}

// With five arguments the type of the last decides the overload: an int is a font number, so
// passing 1 selects mainFont and does not switch the bitmap cache on.
std::shared_ptr<TextField> Tool_Text::TFBlGet(int32_t size, const std::string& str, int32_t leading_y,
                                              int32_t letterSpacing_x, bool cache, int32_t fontsyu) {
  auto tf = TFBlGet(size, str, leading_y, letterSpacing_x, fontsyu);
  tf->setCacheAsBitmap(cache);
  return tf;
}

// The width sw goes in before the text, so the field has its box when the centred text arrives.
std::shared_ptr<TextField> Tool_Text::TFCENTERGet(int32_t sx, int32_t sy, int32_t sw, int32_t fontsyu,
                                                  int32_t size, uint32_t color, const std::string& str,
                                                  int32_t leading_y, int32_t letterSpacing_x) {
  return makeField(sx, sy, fontsyu, size, color, leading_y, letterSpacing_x, TextFieldAutoSize::Center,
                   AntiAlias::Standard, str, sw);
}

std::shared_ptr<TextField> Tool_Text::TFRIGHTGet(int32_t sx, int32_t sy, int32_t sw, int32_t fontsyu,
                                                 int32_t size, uint32_t color, const std::string& str,
                                                 int32_t leading_y, int32_t letterSpacing_x) {
  return makeField(sx, sy, fontsyu, size, color, leading_y, letterSpacing_x, TextFieldAutoSize::Right,
                   AntiAlias::Standard, str, sw);
}

// Wrapping at sw with a left auto-size lets a long paragraph grow downwards, so its height can be
// read afterwards.
std::shared_ptr<TextField> Tool_Text::TFLEFTWGet(int32_t sx, int32_t sy, int32_t sw, int32_t size,
                                                 const std::string& str, int32_t leading,
                                                 int32_t letterSpacing) {
  return makeField(sx, sy, L::FontNum(), size, 0xFFFFFF, leading, letterSpacing, TextFieldAutoSize::Left,
                   paragraphAntiAlias(size), str, sw, true);
}

std::shared_ptr<TextField> Tool_Text::TFLANGet(int32_t sx, int32_t sy, int32_t size, int32_t leading,
                                               int32_t letterSpacing, const std::string& str,
                                               int32_t fontsyu) {
  // Unlike TFBlGet, this leaves the leading as the caller gave it.
  if (fontsyu == -1) fontsyu = L::FontNum();
  return makeField(sx, sy, fontsyu, size, 0xFFFFFF, leading, letterSpacing, TextFieldAutoSize::Left,
                   paragraphAntiAlias(size), str);
}

std::shared_ptr<TextField> Tool_Text::lvupTextFieldGet(int32_t size, uint32_t color) {
  // The text starts empty for the caller to fill. The letters are white, and the given colour goes
  // to the glow alone.
  auto tf = makeField(0, 0, 1, size, 0xFFFFFF, 0, 0, TextFieldAutoSize::Left, paragraphAntiAlias(size), "");
  // Undoes the multi-line setting that makeField gives its fields.
  tf->setMultiline(false);
  GlowFilter glow;
  glow.color = color;
  glow.alpha = 0.3;
  glow.blurX = 6;
  glow.blurY = 6;
  glow.strength = 2;
  glow.quality = 1;
  tf->setFilters({glow});
  return tf;
}

}  // namespace zen
