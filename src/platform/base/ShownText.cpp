#include "platform/base/ShownText.h"

#include <cstdint>
#include <cstdio>

namespace zen {
namespace {

// The length of the well-formed UTF-8 sequence at the start of s and its code point; 0 when
// it is ill-formed (overlong forms and surrogates included).
std::size_t decode(std::string_view s, uint32_t& cp) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char c = b(0);
  std::size_t n;
  uint32_t min;
  if (c < 0x80) {
    cp = c;
    return 1;
  } else if (c >= 0xC2 && c <= 0xDF) {
    n = 2, cp = c & 0x1F, min = 0x80;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3, cp = c & 0x0F, min = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4, cp = c & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (s.size() < n) return 0;
  for (std::size_t i = 1; i < n; ++i) {
    if ((b(i) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i) & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

// Characters that change how the rest of a line is shown: C0 and C1 controls, and the marks
// and embeddings that reorder text.
bool unsafe(uint32_t cp) {
  return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x061C || (cp >= 0x200B && cp <= 0x200F) ||
         (cp >= 0x2028 && cp <= 0x202E) || (cp >= 0x2060 && cp <= 0x2069) || cp == 0xFEFF;
}

}  // namespace

std::string shownText(std::string_view text, std::size_t maxChars) {
  std::string out;
  std::size_t chars = 0, i = 0;
  char buf[16];
  while (i < text.size()) {
    if (chars == maxChars) {
      out += "... (" + std::to_string(text.size()) + " bytes in all)";
      return out;
    }
    uint32_t cp = 0;
    const std::size_t n = decode(text.substr(i), cp);
    if (n == 0) {
      std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned char>(text[i]));
      out += buf;
      ++i;
    } else {
      if (cp == '\\') out += "\\\\";
      else if (cp == '\n') out += "\\n";
      else if (cp == '\t') out += "\\t";
      else if (cp == '\r') out += "\\r";
      else if (cp < 0x80 && unsafe(cp)) std::snprintf(buf, sizeof buf, "\\x%02x", unsigned(cp)), out += buf;
      else if (unsafe(cp)) std::snprintf(buf, sizeof buf, "\\u{%04x}", unsigned(cp)), out += buf;
      else out.append(text.substr(i, n));
      i += n;
    }
    ++chars;
  }
  return out;
}

}  // namespace zen
