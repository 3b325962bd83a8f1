#pragma once
#include <string>

namespace zen {

// The options window's long texts in the current language.
class OptionTexts {
 public:
  // How-to-play page: heading n (1 to 5) and the paragraph beneath it.
  static std::string heading(int n);
  static std::string paragraph(int n);
  // The note beneath RATING.
  static std::string ratingNote();
  // The credits, the same Japanese text in every language.
  static const std::string& credits();
};

}  // namespace zen
