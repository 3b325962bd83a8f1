#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace zen {

// Opens an address outside the app: the browser, a store page, another app's scheme.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // False when the address was refused or the system could not open it. newWindow is the
  // phone's "new window" target; the desktop browser decides that itself.
  virtual bool open(const std::string& url, bool newWindow = true) = 0;
};

// The desktop: SDL_OpenURL (the system's handler, never a shell), for http and https only
// unless more schemes are allowed by a setting.
class DesktopUrlOpener : public UrlOpener {
 public:
  // launch returns 0 on success (SDL_OpenURL's contract); tests replace it.
  explicit DesktopUrlOpener(std::function<int(const char*)> launch = {});
  bool open(const std::string& url, bool newWindow = true) override;

  void allowScheme(const std::string& scheme);  // e.g. "twitter" where a setting allows it
  bool allows(const std::string& url) const;
  // The scheme of an address, lower-case; "" when it has none.
  static std::string schemeOf(const std::string& url);

 private:
  std::function<int(const char*)> launch_;
  std::set<std::string> schemes_{"http", "https"};
};

// The test double: records every address and answers as told.
class RecordingUrlOpener : public UrlOpener {
 public:
  struct Opened {
    std::string url;
    bool newWindow;
  };
  std::vector<Opened> opened;
  bool result = true;
  // Per-scheme answers that override result (e.g. {"twitter", false} for a missing app).
  std::map<std::string, bool> resultForScheme;

  bool open(const std::string& url, bool newWindow = true) override;
};

}  // namespace zen
