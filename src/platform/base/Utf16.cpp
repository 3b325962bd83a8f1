/*
 * Converts between UTF-8 and code points and measures text in 16-bit units. All reading goes
 * through decodeOne; callers that continue past ill-formed input step one byte, so they always
 * make progress.
 */
#include "platform/base/Utf16.h"

namespace zen {
namespace {

// Decodes one code point at s[i]; returns its byte length, or 0 for an ill-formed sequence.
std::size_t decodeOne(std::string_view s, std::size_t i, char32_t& out) {
  auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = b(i);
  if (c < 0x80) { out = c; return 1; }
  std::size_t n;
  // min is the smallest code point that needs n bytes: C0 80 decodes to 0, below 0x80, and is
  // refused as overlong.
  char32_t cp, min;
  if ((c & 0xE0) == 0xC0) { n = 2; cp = c & 0x1F; min = 0x80; }
  else if ((c & 0xF0) == 0xE0) { n = 3; cp = c & 0x0F; min = 0x800; }
  else if ((c & 0xF8) == 0xF0) { n = 4; cp = c & 0x07; min = 0x10000; }
  else return 0;
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  out = cp;
  return n;
}

}  // namespace

std::u32string decodeUtf8(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    char32_t cp;
    std::size_t n = decodeOne(s, i, cp);
    if (n == 0) { out.push_back(0xFFFD); ++i; }
    else { out.push_back(cp); i += n; }
  }
  return out;
}

std::string encodeUtf8(char32_t c) {
  // Does not check for surrogates or values above 0x10FFFF; U+20AC becomes E2 82 AC.
  std::string o;
  if (c < 0x80) o += char(c);
  else if (c < 0x800) { o += char(0xC0 | (c >> 6)); o += char(0x80 | (c & 0x3F)); }
  else if (c < 0x10000) {
    o += char(0xE0 | (c >> 12)); o += char(0x80 | ((c >> 6) & 0x3F)); o += char(0x80 | (c & 0x3F));
  } else {
    o += char(0xF0 | (c >> 18)); o += char(0x80 | ((c >> 12) & 0x3F));
    o += char(0x80 | ((c >> 6) & 0x3F)); o += char(0x80 | (c & 0x3F));
  }
  return o;
}

std::string encodeUtf8(std::u32string_view s) {
  std::string o;
  for (char32_t c : s) o += encodeUtf8(c);
  return o;
}

std::size_t utf16Length(std::string_view utf8) {
  std::size_t n = 0;
  for (char32_t c : decodeUtf8(utf8)) n += c >= 0x10000 ? 2 : 1;
  return n;
}

std::string utf16Prefix(std::string_view utf8, std::size_t maxUnits) {
  std::size_t units = 0, i = 0;
  while (i < utf8.size()) {
    char32_t cp;
    std::size_t n = decodeOne(utf8, i, cp);
    // decodeOne leaves cp unset when it returns 0, so n is tested first.
    std::size_t u = (n && cp >= 0x10000) ? 2 : 1;
    // With maxUnits 3, "ab" and then U+1F600 stops after "ab", because 2 + 2 exceeds 3.
    if (units + u > maxUnits) break;
    units += u;
    i += n ? n : 1;
  }
  // Each ill-formed byte was counted as one unit and turns into one U+FFFD, so the result stays
  // within maxUnits, though it may hold more bytes than the slice.
  return sanitizeUtf8(utf8.substr(0, i));
}

bool isValidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    char32_t cp;
    std::size_t n = decodeOne(s, i, cp);
    if (!n) return false;
    i += n;
  }
  return true;
}

std::string sanitizeUtf8(std::string_view s) {
  if (isValidUtf8(s)) return std::string(s);
  return encodeUtf8(decodeUtf8(s));
}

}  // namespace zen
