#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/base/Image.h"
#include "platform/display/EventDispatcher.h"
#include "platform/web/WebView.h"
#include "services/AdPageRules.h"
#include "services/AdRequest.h"

namespace zen {

class Event;
class Stage;

// What the three house-advertisement slots share: a web view floating above the display tree
// at a viewport in screen pixels, the fixed request address, the page rules for moves and
// errors, opening outside, the pixel probe and the per-frame countdowns.
class HouseAdView : public EventDispatcher {
 public:
  HouseAdView(Stage* st, AdKind kind, const std::string& keyword);
  ~HouseAdView() override;
  HouseAdView(const HouseAdView&) = delete;
  HouseAdView& operator=(const HouseAdView&) = delete;

  WebView& webView() const { return *view_; }
  const std::string& requestAddress() const { return url_; }
  int32_t W = 0, H = 0;
  // The density read through the device-information bridge and the design scale.
  double density() const { return d_; }
  double designScale() const { return s_; }

  // The device's own language code is Japanese.
  static bool japaneseDevice();
  // The height of the visible screen in screen pixels (the logical height on Windows and Mac).
  static int32_t visibleHeight();

 protected:
  // Reads the density, fixes W and H, s and the request address (page + query); makes the view.
  void setUp(int32_t logicalW, int32_t logicalH, const std::string& page, AdRequest::Query q);
  // The page load that slots schedule: any loading stops, then the request address loads.
  void loadPage();
  // A new view in place of the old, with the same viewport, events and stage presence.
  void replaceView();
  void openOutside(const std::string& url, bool newWindow);

  enum class ProbeResult { Shown, Empty, NoSnapshot };
  ProbeResult probe();

  // Per-frame work of the slot (countdowns run on the frames of the display root).
  virtual void frame() {}
  virtual void pageComplete() {}
  virtual void notFound() {}
  virtual void hideCheck() {}
  // After an address was handed outside the slot shows its own page again, not the page the
  // tap led to nor an empty box.
  virtual void afterOpenedOutside() { loadPage(); }
  virtual void activated() {}

  Stage* st_;
  AdKind kind_;
  std::shared_ptr<WebView> view_;
  AdPageRules rules_;
  std::string url_;
  double d_ = 0, s_ = 0;
  Image probeBitmap_;

 private:
  void wire(WebView& v);
  void EEF(Event& e);
  void onError(WebViewEvent& e);
  void onChanging(WebViewEvent& e);
  void onChange(WebViewEvent& e);
  void follow(const AdPageRules::Decision& d, WebViewEvent& e);
  int64_t activation_ = 0;
};

}  // namespace zen
