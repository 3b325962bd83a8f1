#pragma once
#include <memory>

#include "platform/web/ViewState.h"

namespace zen {

// The desktop has no web engine: every load fails with a load error on the next tick, so each
// caller takes its failure path (a blank slot, a fallback advertisement, the language probe
// going on without the browser's language). It draws nothing.
class DesktopWebView : public ViewState, public std::enable_shared_from_this<DesktopWebView> {
 public:
  static std::shared_ptr<DesktopWebView> create() { return std::shared_ptr<DesktopWebView>(new DesktopWebView()); }
  static constexpr const char* kNoEngine = "Error #2077: no web engine on this system";

  void loadURL(const std::string& url) override;
  void loadString(const std::string& html) override;
  void stop() override;
  bool drawViewPortToImage(Image& image) override;
  void dispose() override;
  bool hasEngine() const override { return false; }

 private:
  DesktopWebView() = default;
  void failLater();
  int64_t loadGeneration_ = 0;
};

}  // namespace zen
