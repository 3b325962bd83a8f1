#include "platform/device/DeviceInfo.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace zen {

DeviceInfo::ListenerId DeviceInfo::addActivationListener(std::function<void(bool)> listener) {
  ListenerId id = nextId_++;
  listeners_[id] = std::move(listener);
  return id;
}

void DeviceInfo::removeActivationListener(ListenerId id) { listeners_.erase(id); }

void DeviceInfo::setActive(bool active) {
  if (active == active_) return;
  active_ = active;
  // A listener may remove itself or others: call over a copy.
  auto copy = listeners_;
  for (auto& [id, l] : copy)
    if (listeners_.count(id) && l) l(active);
}

std::string DesktopDevice::environmentLocale() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && v[0]) return v;
  }
  return "";
}

std::string DesktopDevice::languageFromLocale(const std::string& locale) {
  // "ll_CC.codeset@modifier": the codeset and modifier say nothing about the language.
  std::string base = locale.substr(0, locale.find_first_of(".@"));
  if (base.empty() || base == "C" || base == "POSIX") return "xu";  // no language: "unknown"
  std::string lang = base.substr(0, base.find_first_of("_-"));
  std::string region = lang.size() < base.size() ? base.substr(lang.size() + 1) : "";
  std::transform(lang.begin(), lang.end(), lang.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  std::transform(region.begin(), region.end(), region.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  if (lang == "zh") {
    if (region == "TW" || region == "HK" || region == "MO" || region == "HANT") return "zh-TW";
    // Chinese without a traditional region or script is read as simplified, the larger
    // readership, rather than as a language the game lacks.
    return "zh-CN";
  }
  for (const char* known : {"ja", "en", "ko", "es", "id"})
    if (lang == known) return lang;
  if (lang == "in") return "id";  // the old code for Indonesian
  return base;
}

DeviceFacts DesktopDevice::probe(const std::string& languageOverride, int32_t width, int32_t height) {
  DeviceFacts f;
  utsname u{};
  if (uname(&u) == 0) f.osName = std::string(u.sysname) + " " + u.release;
  else f.osName = "Linux";
#if defined(_WIN32)
  f.platform = PlatformKind::Windows;
#elif defined(__APPLE__)
  f.platform = PlatformKind::MacOS;
#else
  f.platform = PlatformKind::DesktopLinux;
#endif
  f.languageCode = languageOverride.empty() ? languageFromLocale(environmentLocale()) : languageOverride;
  f.screenWidth = width > 0 ? width : 640;
  f.screenHeight = height > 0 ? height : 960;
  f.visibleBounds = {0, 0, f.screenWidth, f.screenHeight};
  f.density = 1.0;
  f.appVersion = ZEN_APP_VERSION;
  return f;
}

}  // namespace zen
