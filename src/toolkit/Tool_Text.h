#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"

namespace zen {

// The one place where the game makes text fields: the font table, a cache of shared text
// formats, and makers that return ready, non-interactive fields with the game's settings.
class Tool_Text {
 public:
  // Index 0 is the device font (what players type); 1 to 5 the game's own fonts.
  static const std::array<std::string, 6>& FontArray();

  // One shared format per font and key size + 100 x leading + 10000 x letter spacing.
  static std::shared_ptr<const TextFormat> MakeTextFormat(int32_t fontsyu, int32_t size,
                                                          int32_t leading = 0,
                                                          int32_t letterSpacing = 0);

  static std::shared_ptr<TextField> TFLEFTGet(int32_t sx, int32_t sy, int32_t fontsyu, int32_t size,
                                              uint32_t color, const std::string& str = "",
                                              int32_t leading_y = 0, int32_t letterSpacing_x = 0,
                                              bool cache = false);
  // Button label; fontsyu -1: the language font, with the leading lowered outside ja/en.
  static std::shared_ptr<TextField> TFBlGet(int32_t size, const std::string& str,
                                            int32_t leading_y = 0, int32_t letterSpacing_x = 0,
                                            int32_t fontsyu = -1);
  // The same with a cache flag before the font: the label is kept as a bitmap when set.
  static std::shared_ptr<TextField> TFBlGet(int32_t size, const std::string& str, int32_t leading_y,
                                            int32_t letterSpacing_x, bool cache, int32_t fontsyu = -1);
  static std::shared_ptr<TextField> TFCENTERGet(int32_t sx, int32_t sy, int32_t sw, int32_t fontsyu,
                                                int32_t size, uint32_t color,
                                                const std::string& str = "", int32_t leading_y = 0,
                                                int32_t letterSpacing_x = 0);
  static std::shared_ptr<TextField> TFRIGHTGet(int32_t sx, int32_t sy, int32_t sw, int32_t fontsyu,
                                               int32_t size, uint32_t color,
                                               const std::string& str = "", int32_t leading_y = 0,
                                               int32_t letterSpacing_x = 0);
  // A paragraph in the language font, wrapped at sw.
  static std::shared_ptr<TextField> TFLEFTWGet(int32_t sx, int32_t sy, int32_t sw, int32_t size,
                                               const std::string& str = "", int32_t leading = 0,
                                               int32_t letterSpacing = 0);
  static std::shared_ptr<TextField> TFLANGet(int32_t sx, int32_t sy, int32_t size,
                                             int32_t leading = 0, int32_t letterSpacing = 0,
                                             const std::string& str = "", int32_t fontsyu = -1);
  // An empty glowing field for the level-up sparks; the caller sets the text.
  static std::shared_ptr<TextField> lvupTextFieldGet(int32_t size, uint32_t color);

  // How many distinct formats exist (the cache never frees them).
  static std::size_t formatCount();
};

}  // namespace zen
