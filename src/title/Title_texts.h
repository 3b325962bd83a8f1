#pragma once
#include <string>

namespace zen {

// The title side's long texts, in the current language.
struct TitleTexts {
  static std::string tryAgainNote();
  static std::string tryAgainQuestion();
  static std::string multiplierNote();
  static std::string hardChanges();
  static std::string newStagesNote();
  static std::string comingSoonItems();
};

}  // namespace zen
