#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zen {

class SoData;

// The current language and the pickers with which every call site chooses its own text,
// number or layout nudge. Language numbers: 0 ja, 1 en, 2 zh-TW, 3 zh-CN, 4 ko, 5 es, 6 id.
class L {
 public:
  using Text = std::optional<std::string_view>;  // nullopt: not given (an empty text is given)
  static constexpr int32_t NotGiven = 2147483647;

  static int32_t LNum;  // current language number
  static int32_t Temp;  // scratch for call sites that branch on the language

  static std::string Str(std::string_view jp, Text en = std::nullopt, Text zh_TW = std::nullopt,
                         Text zh_CN = std::nullopt, Text ko = std::nullopt, Text es = std::nullopt,
                         Text id = std::nullopt);
  static int32_t SelNum(int32_t jp, int32_t en = NotGiven, int32_t zh_TW = NotGiven,
                        int32_t zh_CN = NotGiven, int32_t ko = NotGiven);
  static int32_t Int(int32_t jp, int32_t en = 0, int32_t zh_TW = 0, int32_t zh_CN = 0, int32_t ko = 0,
                     int32_t es = 0, int32_t id = 0);
  // Cumulative: an offset given for one language also holds for every language after it.
  static int32_t Z(int32_t jp, int32_t en = 0, int32_t zh_TW = 0, int32_t zh_CN = 0, int32_t ko = 0,
                   int32_t es = 0, int32_t id = 0);
  static int32_t FontNum();
  static std::string toziru();
  static std::string modoru();

  // Language code to number; codes the game does not speak read as English.
  static int32_t codeToNum(std::string_view code);

  // Chooses the language at start-up: the player's stored choice, else the device's language
  // (`deviceLanguage` is the device code after the start-up probe), which is then kept in the
  // store for the next write.
  L(std::shared_ptr<SoData> soData, std::string deviceLanguage);

  void ChLan(std::string_view lan);
  void langeNumReset();

 private:
  std::shared_ptr<SoData> soData_;
  std::string deviceLanguage_;
};

}  // namespace zen
