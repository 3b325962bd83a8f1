#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/base/Image.h"

namespace zen {

struct WebViewport {
  int32_t x = 0, y = 0, width = 0, height = 0;
  bool operator==(const WebViewport&) const = default;
};

// An event whose default handling the listener may cancel.
struct WebViewEvent {
  std::string location;   // location events: the address
  std::string errorText;  // error events: what went wrong
  bool defaultPrevented = false;
  void preventDefault() { defaultPrevented = true; }
};

// An embedded web view floating above the display tree at a viewport in stage pixels.
// Its events arrive on the game thread between frames.
class WebView {
 public:
  virtual ~WebView() = default;

  virtual void loadURL(const std::string& url) = 0;
  virtual void loadString(const std::string& html) = 0;
  virtual void stop() = 0;
  virtual std::string location() const = 0;
  virtual std::string title() const = 0;
  virtual void setViewport(const WebViewport& viewport) = 0;
  virtual WebViewport viewport() const = 0;
  // Shown on the stage or not (a view off the stage still loads).
  virtual void setOnStage(bool onStage) = 0;
  virtual bool onStage() const = 0;
  // Draws what the viewport shows into image (resized to the viewport); false when it cannot.
  virtual bool drawViewPortToImage(Image& image) = 0;
  // Changes whenever what drawViewPortToImage gives may have changed, and is never reused by
  // another view; 0 when the view cannot tell, so it is drawn afresh on every frame.
  virtual uint64_t pictureVersion() const { return 0; }
  // Releases the view; it sends no more events and ignores further calls.
  virtual void dispose() = 0;

  // A pointer event inside the viewport, in viewport pixels (the stage forwards them).
  enum class PointerKind { Down, Move, Up };
  virtual void pointer(PointerKind kind, double x, double y) { (void)kind, (void)x, (void)y; }
  // False for a view without an engine (or a scripted one): it neither covers the stage nor
  // takes its pointer.
  virtual bool hasEngine() const { return true; }
  // Whether the view covers its viewport on the stage and takes the pointer there: it has an
  // engine and a page to show. An empty page, or one that failed to load, shows nothing.
  virtual bool covers() const { return hasEngine(); }

  std::function<void(WebViewEvent&)> onError;
  std::function<void(WebViewEvent&)> onLocationChanging;  // cancellable: the move does not happen
  std::function<void(WebViewEvent&)> onLocationChange;    // cancellable
  std::function<void()> onComplete;
};

using WebViewFactory = std::function<std::shared_ptr<WebView>()>;

}  // namespace zen
