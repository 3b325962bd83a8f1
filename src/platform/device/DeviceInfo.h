#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace zen {

enum class PlatformKind { DesktopLinux, Windows, MacOS, Android, IOS };

struct ScreenRect {
  int32_t x = 0, y = 0, width = 0, height = 0;
  bool operator==(const ScreenRect&) const = default;
};

// What the game may ask about the device it runs on.
struct DeviceFacts {
  std::string osName;  // as the system reports it, e.g. "Linux 6.1.0-13-amd64"
  PlatformKind platform = PlatformKind::DesktopLinux;
  std::string languageCode = "en";  // "ja", "en", "zh-TW", "zh-CN", "ko", "es", "id" or as the system says
  int32_t screenWidth = 640;        // the whole screen (on the desktop: the window at start)
  int32_t screenHeight = 960;
  ScreenRect visibleBounds{0, 0, 640, 960};  // the screen less system bars
  double density = 1.0;
  std::string appVersion;
};

// The device facts in force, and the app's activation and deactivation (foreground and
// background), which the frame loop reports and the game listens to.
class DeviceInfo {
 public:
  explicit DeviceInfo(DeviceFacts facts) : facts_(std::move(facts)) {}

  const DeviceFacts& facts() const { return facts_; }
  DeviceFacts& mutableFacts() { return facts_; }  // tests
  const std::string& osName() const { return facts_.osName; }
  PlatformKind platform() const { return facts_.platform; }
  const std::string& languageCode() const { return facts_.languageCode; }
  const std::string& appVersion() const { return facts_.appVersion; }
  ScreenRect screenBounds() const { return {0, 0, facts_.screenWidth, facts_.screenHeight}; }
  const ScreenRect& visibleBounds() const { return facts_.visibleBounds; }
  double density() const { return facts_.density; }

  // Listeners keyed by an id the caller keeps; adding the same id again replaces it.
  using ListenerId = int64_t;
  ListenerId addActivationListener(std::function<void(bool active)> listener);
  void removeActivationListener(ListenerId id);
  // The frame loop calls this when the window gains or loses focus (or is shown/hidden); a
  // repeat of the current state tells nobody.
  void setActive(bool active);
  bool active() const { return active_; }

 private:
  DeviceFacts facts_;
  bool active_ = true;
  ListenerId nextId_ = 1;
  std::map<ListenerId, std::function<void(bool)>> listeners_;
};

// Reading the facts of the desktop this runs on.
class DesktopDevice {
 public:
  // The facts of this machine; languageOverride (--lang) replaces the environment's language,
  // width/height (--window WxH) the default 640 x 960 window.
  static DeviceFacts probe(const std::string& languageOverride = "", int32_t width = 640, int32_t height = 960);
  // The game's language code for a POSIX locale ("ja_JP.UTF-8" -> "ja", "zh_HK" -> "zh-TW").
  static std::string languageFromLocale(const std::string& locale);
  // The locale the environment asks for: LC_ALL, else LC_MESSAGES, else LANG.
  static std::string environmentLocale();
};

}  // namespace zen
