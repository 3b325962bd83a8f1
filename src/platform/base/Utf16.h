#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace zen {

// Lengths the game counts in "characters" are 16-bit text units: a character outside the
// basic plane counts 2.
std::size_t utf16Length(std::string_view utf8);

// The longest prefix of at most maxUnits 16-bit units, never splitting a surrogate pair.
std::string utf16Prefix(std::string_view utf8, std::size_t maxUnits);

// True when the bytes are well-formed UTF-8 (no overlongs, no surrogates, <= U+10FFFF).
bool isValidUtf8(std::string_view s);

// Replaces every ill-formed sequence with U+FFFD, so text can always be handed to Pango.
std::string sanitizeUtf8(std::string_view s);

// Decodes well-formed UTF-8 to code points (ill-formed bytes become U+FFFD).
std::u32string decodeUtf8(std::string_view s);
std::string encodeUtf8(std::u32string_view s);
std::string encodeUtf8(char32_t c);

}  // namespace zen
