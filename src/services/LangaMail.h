#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/net/UrlCodec.h"

namespace zen {

// A translation correction for the game server's "langaMail.php".
class LangaMail {
 public:
  static constexpr const char* kScript = "langaMail.php";
  static constexpr size_t kMaxUnits = 512;

  // The two variables sent for a correction, or nullopt when the text is too short to send
  // (0 or 1 16-bit units). `deviceCode` is the device's language code as the runtime reports
  // it, `probedLanguage` the device language after the start-up probe.
  static std::optional<UrlVariables> fields(int32_t languageNum, const std::string& deviceCode,
                                            const std::string& probedLanguage, double playerid,
                                            const std::string& text);

  // Sends the correction; `thanked` runs only when the server's reply arrived (a failure shows
  // nothing and the text is not kept).
  static void send(const UrlVariables& fields, std::function<void()> thanked);
};

}  // namespace zen
