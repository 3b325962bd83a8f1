#pragma once
#include <memory>

#include "platform/web/ViewState.h"

struct ZenWebEngineApi;

namespace zen {

// The desktop's real web engine: a page rendered offscreen at the viewport's size, its last
// picture drawn into the stage, pointer events forwarded to it, its navigations and loads
// reported as the web view's events. Pages get no file access, no windows of their own and
// no bridge into the game; nothing they do is written to disk.
class EngineWebView : public ViewState {
 public:
  // Whether the engine can run here: its module loads and a display opens. The module is
  // loaded on the first ask, not before.
  static bool available();
  // nullptr when it is not available.
  static std::shared_ptr<EngineWebView> create();
  ~EngineWebView() override;

  void loadURL(const std::string& url) override;
  void loadString(const std::string& html) override;
  void stop() override;
  void setViewport(const WebViewport& v) override;
  bool drawViewPortToImage(Image& image) override;
  uint64_t pictureVersion() const override;
  void dispose() override;
  void pointer(PointerKind kind, double x, double y) override;
  bool covers() const override;

  struct Impl;

 private:
  explicit EngineWebView(const ZenWebEngineApi* api);
  std::unique_ptr<Impl> impl_;
};

}  // namespace zen
