/*
 * Stands in for a web view without any engine: loads are recorded in order, drawing paints a
 * scripted image, and the emit calls play the page's part by running the handlers at once.
 * Disposing stops recording of loads, drawing and handler calls, while what was recorded stays
 * readable.
 */
#include "platform/web/FakeWebView.h"

namespace zen {

// Handlers are called through copies: one may drop itself or dispose the view while it runs.

void FakeWebView::loadURL(const std::string& url) {
  if (disposed_) return;
  loads.push_back({false, url});
  location_ = url;
}

void FakeWebView::loadString(const std::string& html) {
  if (disposed_) return;
  loads.push_back({true, html});
  location_ = "about:blank";
}

bool FakeWebView::drawViewPortToImage(Image& image) {
  if (disposed_ || drawFails) return false;
  // Counts only draws that succeed, which lets a test see whether a picture was reused.
  ++draws;
  // Starts as opaque white, so a 100x50 page in a 320x200 viewport is white to its right and
  // below.
  image = Image(viewport_.width, viewport_.height, 0xFFFFFFFF);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (page.contains(x, y)) image.set(x, y, page.at(x, y));
  return true;
}

bool FakeWebView::emitError(const std::string& text) {
  WebViewEvent e;
  e.location = location_;
  e.errorText = text;
  if (auto handler = onError; handler && !disposed_) handler(e);
  return e.defaultPrevented;
}

bool FakeWebView::emitLocationChanging(const std::string& url) {
  WebViewEvent e;
  e.location = url;
  if (auto handler = onLocationChanging; handler && !disposed_) handler(e);
  // Only this event is raised here; the test calls emitLocationChange() itself for the commit.
  if (!e.defaultPrevented) location_ = url;
  return e.defaultPrevented;
}

bool FakeWebView::emitLocationChange(const std::string& url) {
  WebViewEvent e;
  e.location = url;
  location_ = url;
  if (auto handler = onLocationChange; handler && !disposed_) handler(e);
  return e.defaultPrevented;
}

void FakeWebView::emitComplete() {
  if (auto handler = onComplete; handler && !disposed_) handler();
}

}  // namespace zen
