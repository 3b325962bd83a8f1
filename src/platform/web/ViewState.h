/*
 * Holds the fields that the concrete views share and ties being on stage to membership of
 * WebLayer. The layer keeps bare pointers, so a view leaves it at the latest in this destructor.
 */
#pragma once
#include "platform/web/WebLayer.h"
#include "platform/web/WebView.h"

namespace zen {

// The state every web view keeps whatever draws it: location, title, viewport, stage.
class ViewState : public WebView {
 public:
  ~ViewState() override { WebLayer::remove(this); }
  std::string location() const override { return location_; }
  std::string title() const override { return title_; }
  void setViewport(const WebViewport& v) override { viewport_ = v; }
  WebViewport viewport() const override { return viewport_; }
  void setOnStage(bool s) override {
    // A disposed view cannot come back on stage.
    s = s && !disposed_;
    // Without this a repeated call would add the view again and raise it above the others.
    if (s == onStage_) return;
    onStage_ = s;
    if (s)
      WebLayer::add(this);
    else
      WebLayer::remove(this);
  }
  bool onStage() const override { return onStage_; }
  bool disposed() const { return disposed_; }

 protected:
  std::string location_ = "about:blank";
  std::string title_;
  WebViewport viewport_;
  bool onStage_ = false;
  bool disposed_ = false;
};

}  // namespace zen
