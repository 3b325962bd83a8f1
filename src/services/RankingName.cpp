#include "services/RankingName.h"

#include "platform/base/Utf16.h"

namespace zen {

// Going byte by byte is enough: in UTF-8 these ASCII values do not occur inside a longer
// character.
std::string RankingName::stripEntry(std::string_view typed) {
  std::string out;
  out.reserve(typed.size());
  for (char c : typed)
    if (c != '#' && c != '%' && c != '&') out += c;
  return out;
}

namespace {

// Code points that show nothing of their own or steer how others show: controls (Cc), format
// characters (Cf, with the direction controls and the tags), variation selectors,
// noncharacters, and the fillers that draw as blank letters.
bool dropped(char32_t c) {
  struct Range {
    char32_t from, to;
  };
  static constexpr Range kRanges[] = {
      {0x0000, 0x001F}, {0x007F, 0x009F}, {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C},
      {0x0600, 0x0605}, {0x06DD, 0x06DD}, {0x070F, 0x070F}, {0x0890, 0x0891}, {0x08E2, 0x08E2},
      {0x115F, 0x1160}, {0x17B4, 0x17B5}, {0x180B, 0x180F}, {0x200B, 0x200F}, {0x2028, 0x202E},
      {0x2060, 0x206F}, {0x3164, 0x3164}, {0xFDD0, 0xFDEF}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF},
      {0xFFA0, 0xFFA0}, {0xFFF9, 0xFFFB}, {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F},
      {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
  };
  if ((c & 0xFFFE) == 0xFFFE) return true;  // U+xxFFFE and U+xxFFFF of every plane
  for (const Range& r : kRanges)
    if (c >= r.from && c <= r.to) return true;
  return false;
}

// Combining marks (the blocks that stack on a letter).
bool combining(char32_t c) {
  struct Range {
    char32_t from, to;
  };
  static constexpr Range kRanges[] = {
      {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05C7}, {0x0610, 0x061A},
      {0x064B, 0x065F}, {0x0670, 0x0670}, {0x06D6, 0x06ED}, {0x0E31, 0x0E31}, {0x0E34, 0x0E3A},
      {0x0E47, 0x0E4E}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x20D0, 0x20FF}, {0x302A, 0x302F},
      {0x3099, 0x309A}, {0xFE20, 0xFE2F},
  };
  for (const Range& r : kRanges)
    if (c >= r.from && c <= r.to) return true;
  return false;
}

constexpr size_t kMarksPerLetter = 2;

}  // namespace

std::string RankingName::clean(std::string_view raw, std::size_t maxUnits) {
  const std::u32string in = decodeUtf8(raw);
  std::u32string kept;
  size_t marks = 0;
  for (size_t i = 0; i < in.size(); ++i) {
    const char32_t c = in[i];
    // A terminal escape goes whole, not only its ESC: ESC [ (or CSI) parameters, final byte.
    if ((c == 0x1B && i + 1 < in.size() && in[i + 1] == '[') || c == 0x9B) {
      i += c == 0x1B ? 2 : 1;
      while (i < in.size() && in[i] >= 0x20 && in[i] <= 0x3F) ++i;
      if (i < in.size() && !(in[i] >= 0x40 && in[i] <= 0x7E)) --i;
      continue;
    }
    if (dropped(c)) continue;
    if (combining(c)) {
      if (++marks > kMarksPerLetter) continue;
    } else {
      marks = 0;
    }
    kept += c;
  }
  return utf16Prefix(encodeUtf8(kept), maxUnits);
}

}  // namespace zen
