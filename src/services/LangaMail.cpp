#include "services/LangaMail.h"

#include <cmath>

#include "platform/base/Numbers.h"
#include "platform/base/Utf16.h"
#include "services/ServerRequest.h"

namespace zen {

std::optional<UrlVariables> LangaMail::fields(int32_t languageNum, const std::string& deviceCode,
                                              const std::string& probedLanguage, double playerid,
                                              const std::string& text) {
  if (utf16Length(text) <= 1) return std::nullopt;
  // The form cuts typing at its limit; a longer text from elsewhere is cut the same way.
  std::string body = utf16Length(text) > kMaxUnits ? utf16Prefix(text, kMaxUnits) : text;
  // A save that never drew its id writes 0 rather than a word.
  std::string id = std::isfinite(playerid) ? formatNumber(std::trunc(playerid)) : "0";
  UrlVariables v;
  v.append("subject", "言語修正:" + std::to_string(languageNum) + "," + deviceCode + "," + probedLanguage);
  v.append("message", "ID : " + id + "\n" + body);
  return v;
}

void LangaMail::send(const UrlVariables& fields, std::function<void()> thanked) {
  ServerRequest::send(kScript, fields, [thanked = std::move(thanked)](const std::optional<UrlVariables>& reply) {
    if (reply && thanked) thanked();
  });
}

}  // namespace zen
