#pragma once
#include <cstdint>
#include <string>

namespace zen {

enum class TextAlign { Left, Center, Right };

// The look of a field's text. Sizes and spacings are logical pixels; leading is extra
// space between lines and letterSpacing extra space between characters, both may be
// negative.
struct TextFormat {
  std::string font = "mainFont";  // a name of Fonts, or a family name
  double size = 12;
  uint32_t color = 0x000000;      // 0xRRGGBB
  double leading = 0;
  double letterSpacing = 0;
  bool bold = false;
  TextAlign align = TextAlign::Left;

  bool operator==(const TextFormat&) const = default;
};

}  // namespace zen
