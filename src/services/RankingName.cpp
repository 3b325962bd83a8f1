/*
 * Filters leaderboard names, both as typed by the player and as received for drawing.
 */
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
bool dropped(char32_t c) {
  if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F)) return true;
  if (c == 0x2028 || c == 0x2029) return true;
  if (c == 0x200E || c == 0x200F || c == 0x061C) return true;  // direction marks
  if (c >= 0x202A && c <= 0x202E) return true;                 // embeddings and overrides
  if (c >= 0x2066 && c <= 0x2069) return true;                 // isolates
  return false;
}
}  // namespace

// Filtering comes before the cut, so removed characters do not use up the limit.
std::string RankingName::clean(std::string_view raw, std::size_t maxUnits) {
  std::u32string kept;
  for (char32_t c : decodeUtf8(raw))
    if (!dropped(c)) kept += c;
  return utf16Prefix(encodeUtf8(kept), maxUnits);
}

}  // namespace zen
