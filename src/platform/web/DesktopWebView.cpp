#include "platform/web/DesktopWebView.h"

#include "platform/timer/TickQueue.h"

namespace zen {

void DesktopWebView::loadURL(const std::string& url) {
  if (disposed_) return;
  location_ = url;
  title_.clear();
  failLater();
}

void DesktopWebView::loadString(const std::string&) {
  if (disposed_) return;
  location_ = "about:blank";
  title_.clear();
  failLater();
}

void DesktopWebView::failLater() {
  int64_t generation = ++loadGeneration_;
  std::weak_ptr<DesktopWebView> weak = weak_from_this();
  TickQueue::post([weak, generation] {
    auto self = weak.lock();
    // A newer load, a stop or a dispose since then: this load's error is not reported.
    if (!self || self->disposed_ || generation != self->loadGeneration_) return;
    WebViewEvent e;
    e.location = self->location_;
    e.errorText = kNoEngine;
    // A copy: the handler may drop itself (or dispose the view) while it runs.
    if (auto handler = self->onError) handler(e);
  });
}

void DesktopWebView::stop() { ++loadGeneration_; }

// Nothing is ever drawn: the stage shows what lies beneath, and a probe finds no picture.
bool DesktopWebView::drawViewPortToImage(Image&) { return false; }

void DesktopWebView::dispose() {
  setOnStage(false);
  disposed_ = true;
  ++loadGeneration_;
  onError = nullptr;
  onLocationChanging = nullptr;
  onLocationChange = nullptr;
  onComplete = nullptr;
}

}  // namespace zen
