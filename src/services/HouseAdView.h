#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/web/WebView.h"

namespace zen {

// A house-advertisement page in a web view: loads, remembers whether the page came, and
// reloads on request. The advertisement slots are built on it.
class HouseAdView {
 public:
  HouseAdView(std::string url, int32_t width, int32_t height);
  ~HouseAdView();

  void load();
  void stop();
  bool loaded() const { return loaded_; }
  bool failed() const { return failed_; }
  const std::string& url() const { return url_; }
  std::function<void()> onFailed;

 private:
  std::string url_;
  std::shared_ptr<WebView> view_;
  bool loaded_ = false;
  bool failed_ = false;
};

// The advertisement server's page address of one kind ("32050", "300250", "icon").
std::string houseAdUrl(int32_t iOSAndroid, const std::string& kind);

}  // namespace zen
