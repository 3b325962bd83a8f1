#pragma once
#include <cstdint>
#include <string>

namespace zen {

// The results screen's texts in the current language, with their values put in.
struct GameOverTexts {
  static std::string headline();
  static std::string hardBadge();
  static std::string bestLevel();
  static std::string money(int64_t g);
  static std::string moneyAfterEquip(int64_t g);
  static std::string equipButton();
  static std::string rankingButton();
  static std::string titleButton();
  static std::string reviewButton();
  static std::string tutorialNote();
  // The character panel.
  static std::string K1();
  static std::string K2();
  static std::string K3(int64_t lv, int64_t total);
  static std::string K4(int32_t a);
  static std::string K5();
  static std::string K6(int32_t a, int32_t b);
  static std::string K7(int32_t a);
  // The statistics: in English and Indonesian labels and values are two texts; elsewhere
  // `labels` holds all and `values` is empty.
  struct Stats {
    std::string labels, values;
  };
  static Stats stats(int64_t sumg, int64_t dead, int64_t boss, int64_t battles);
  static std::string D1(int64_t lv);
  // Japanese only: "" in the other languages.
  static std::string D2(int64_t lv);
  static std::string D3(int64_t money);
  static std::string share(int64_t lv, bool japanese = false);
};

}  // namespace zen
