#include "platform/web/EngineWebView.h"

#include <cstdlib>

#include "platform/base/TickHooks.h"
#include "platform/base/Trace.h"
#include "platform/render/PixelOps.h"
#include "platform/web/RemoteWebEngine.h"
#include "platform/web/WebLayer.h"

namespace zen {

struct EngineWebView::Impl {
  EngineWebView* owner = nullptr;
  const ZenWebEngineApi* api = nullptr;
  ZenWebEngineView* view = nullptr;
  ZenWebViewHost host{};
  // The engine's count of paints at the last version handed out. The page's picture is not
  // kept here: the engine's own surface holds it, and it is copied out only when asked for (a
  // new version for the stage, a probe), straight into the caller's image.
  uint64_t seen = 0;
  uint64_t version = WebLayer::freshPictureVersion();  // moves with every change of the picture
  // Whether the committed page is one to show, and whether the load asked for last is: an
  // empty page, a page that failed to load or a move the game cancelled shows nothing.
  bool shows = false, nextShows = true;

  void setShows(bool s) {
    if (s == shows) return;
    shows = s;
    version = WebLayer::freshPictureVersion();
  }

  ~Impl() { destroy(); }

  // Runs from dispose() and again from the destructor; clearing the pointer keeps the second run
  // from freeing the view twice.
  void destroy() {
    if (view) api->destroy(view);
    view = nullptr;
  }

  static EngineWebView& of(void* self) { return *static_cast<Impl*>(self)->owner; }

  template <class F>
  static bool emit(EngineWebView& o, const F& handler, WebViewEvent& e) {
    if (handler && !o.disposed_) handler(e);
    // A handler that disposes the view counts as a cancel, so the engine is told to drop the
    // navigation.
    return e.defaultPrevented || o.disposed_;
  }

  static int locationChanging(void* self, const char* uri) {
    EngineWebView& o = of(self);
    WebViewEvent e;
    e.location = uri;
    auto handler = o.onLocationChanging;
    return emit(o, handler, e) ? 1 : 0;
  }
  static int locationChange(void* self, const char* uri) {
    EngineWebView& o = of(self);
    Impl& m = *static_cast<Impl*>(self);
    o.location_ = uri;
    m.setShows(m.nextShows);
    m.nextShows = true;  // a page's own moves show what they load
    WebViewEvent e;
    e.location = uri;
    auto handler = o.onLocationChange;
    const bool cancelled = emit(o, handler, e);
    // A page the game refused: none of it shows, though the engine has begun to draw it
    // (a load the handler started instead decides afresh when it commits).
    if (cancelled && !o.disposed_) m.setShows(false);
    return cancelled ? 1 : 0;
  }
  static void error(void* self, const char* uri, const char* text) {
    EngineWebView& o = of(self);
    static_cast<Impl*>(self)->setShows(false);
    WebViewEvent e;
    e.location = uri;
    e.errorText = text;
    auto handler = o.onError;
    emit(o, handler, e);
  }
  static void complete(void* self) {
    EngineWebView& o = of(self);
    if (o.disposed_) return;
    if (auto handler = o.onComplete) handler();
  }
  static void title(void* self, const char* t) { of(self).title_ = t; }
  // Nothing of the page shows (nor takes the pointer) until a load commits again.
  static void terminated(void* self) {
    Trace::line("web view: the page's process ended");
    static_cast<Impl*>(self)->setShows(false);
  }

  uint64_t damages() const { return view ? api->damages(view) : seen; }
};

namespace {

const ZenWebEngineApi* startedEngine() {
  static const ZenWebEngineApi* api = []() -> const ZenWebEngineApi* {
    // Without a display the engine cannot run: it is not even loaded.
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    if ((!x || !*x) && (!wl || !*wl)) return nullptr;
    const ZenWebEngineApi* e = RemoteWebEngine::api();
    return e && e->start() ? e : nullptr;
  }();
  return api;
}

}  // namespace

bool EngineWebView::available() { return startedEngine() != nullptr; }

std::shared_ptr<EngineWebView> EngineWebView::create() {
  const ZenWebEngineApi* api = startedEngine();
  if (!api) return nullptr;
  TickHooks::add("web engine", api->pump);
  std::shared_ptr<EngineWebView> v(new EngineWebView(api));
  // An engine that has ended makes no more views.
  return v->impl_->view ? v : nullptr;
}

EngineWebView::EngineWebView(const ZenWebEngineApi* api) : impl_(std::make_unique<Impl>()) {
  Impl& m = *impl_;
  m.owner = this;
  m.api = api;
  // The order follows the fields of ZenWebViewHost. The Impl lives on the heap at a fixed address,
  // which is why its pointer can serve as self.
  m.host = {&m, Impl::locationChanging, Impl::locationChange, Impl::error, Impl::complete, Impl::title,
            Impl::terminated};
  m.view = api->create(&m.host);
}

EngineWebView::~EngineWebView() = default;

void EngineWebView::setViewport(const WebViewport& v) {
  // Compared before the base class overwrites the old viewport. A view that only moves keeps its
  // picture and costs the engine nothing.
  const bool resized = v.width != viewport_.width || v.height != viewport_.height;
  ViewState::setViewport(v);
  if (!resized || !impl_->view || v.width <= 0 || v.height <= 0) return;
  impl_->api->resize(impl_->view, v.width, v.height);
}

void EngineWebView::loadURL(const std::string& url) {
  if (disposed_ || !impl_->view) return;
  location_ = url;
  impl_->nextShows = true;
  impl_->api->loadUri(impl_->view, url.c_str());
}

void EngineWebView::loadString(const std::string& html) {
  if (disposed_ || !impl_->view) return;
  location_ = "about:blank";
  // The empty page is nothing to show, from now on: not the engine's white.
  impl_->nextShows = !html.empty();
  if (html.empty()) impl_->setShows(false);
  impl_->api->loadHtml(impl_->view, html.c_str(), "about:blank");
}

bool EngineWebView::covers() const { return !disposed_ && impl_->view && impl_->shows; }

void EngineWebView::stop() {
  if (!disposed_ && impl_->view) impl_->api->stop(impl_->view);
}

bool EngineWebView::drawViewPortToImage(Image& image) {
  const WebViewport& vp = viewport_;
  if (disposed_ || !impl_->shows || !impl_->view || vp.width <= 0 || vp.height <= 0) return false;
  if (image.width != vp.width || image.height != vp.height) image = Image(vp.width, vp.height);
  if (!impl_->api->copy(impl_->view, image.pixels.data(), vp.width, vp.height)) return false;
  for (uint32_t& p : image.pixels) p = pixelops::unpremultiply(p);
  return true;
}

uint64_t EngineWebView::pictureVersion() const {
  Impl& m = *impl_;
  // Paint counts of two views can be equal, so a moved count is traded for a process-wide version.
  // If seen is 4 and the count is now 7, the three paints give one new version.
  if (const uint64_t d = m.damages(); d != m.seen) {
    m.seen = d;
    m.version = WebLayer::freshPictureVersion();
  }
  return m.version;
}

void EngineWebView::pointer(PointerKind kind, double x, double y) {
  if (disposed_ || !impl_->view) return;
  const int k = kind == PointerKind::Down ? 0 : kind == PointerKind::Move ? 1 : 2;
  impl_->api->pointer(impl_->view, k, x, y);
}

void EngineWebView::dispose() {
  if (disposed_) return;
  setOnStage(false);
  disposed_ = true;
  onError = nullptr;
  onLocationChanging = nullptr;
  onLocationChange = nullptr;
  onComplete = nullptr;
  // The handlers are gone and disposed_ is set by now; impl_ itself stays for pictureVersion().
  impl_->destroy();
}

}  // namespace zen
