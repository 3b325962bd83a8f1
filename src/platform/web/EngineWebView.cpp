#include "platform/web/EngineWebView.h"

#ifdef ZEN_HAVE_WEBKIT

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdlib>

#include "platform/base/TickHooks.h"
#include "platform/base/Trace.h"
#include "platform/render/PixelOps.h"

namespace zen {

namespace {

// The engine's events are delivered by GLib's main context, which the game drains once a
// frame (bounded, so a busy page cannot hold a frame).
void pump() {
  for (int i = 0; i < 1000 && g_main_context_iteration(nullptr, FALSE); ++i) {
  }
}

WebKitWebContext* sharedContext() {
  static WebKitWebContext* ctx = [] {
    // Ephemeral: no cache, cookies or storage on disk.
    WebKitWebContext* c = webkit_web_context_new_ephemeral();
    webkit_web_context_set_sandbox_enabled(c, TRUE);
    webkit_web_context_set_cache_model(c, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    return c;
  }();
  return ctx;
}

WebKitSettings* sharedSettings() {
  static WebKitSettings* s = [] {
    WebKitSettings* st = webkit_settings_new();
    // Software drawing: hardware GL costs a web process far more on an animated page.
    webkit_settings_set_hardware_acceleration_policy(st, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    webkit_settings_set_allow_file_access_from_file_urls(st, FALSE);
    webkit_settings_set_allow_universal_access_from_file_urls(st, FALSE);
    webkit_settings_set_javascript_can_open_windows_automatically(st, FALSE);
    webkit_settings_set_javascript_can_access_clipboard(st, FALSE);
    webkit_settings_set_enable_developer_extras(st, FALSE);
    webkit_settings_set_enable_webgl(st, FALSE);
    webkit_settings_set_enable_webaudio(st, FALSE);
    webkit_settings_set_enable_media(st, FALSE);
    return st;
  }();
  return s;
}

}  // namespace

struct EngineWebView::Impl {
  EngineWebView* owner = nullptr;
  GtkWidget* window = nullptr;
  WebKitWebView* web = nullptr;
  Image snapshot;
  bool haveSnapshot = false;
  bool dirty = false;
  uint64_t version = WebLayer::freshPictureVersion();  // moves with every change of the picture
  bool failed = false;         // the load failed: its FINISHED is not a page
  std::string ownLoad;         // the address the game asked for, until its navigation is decided
  bool pressed = false;

  ~Impl() { destroy(); }

  void touch() {
    dirty = true;
    version = WebLayer::freshPictureVersion();
  }

  void destroy() {
    if (web) g_signal_handlers_disconnect_by_data(web, this);
    if (window) {
      g_signal_handlers_disconnect_by_data(window, this);
      gtk_widget_destroy(window);
    }
    window = nullptr;
    web = nullptr;
  }

  template <class F>
  void emit(F handler, WebViewEvent& e) {
    if (handler && !owner->disposed_) handler(e);
  }

  static gboolean onDamage(GtkWidget*, GdkEvent*, gpointer data) {
    static_cast<Impl*>(data)->touch();
    return FALSE;
  }

  static gboolean onDecide(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                           gpointer data) {
    auto* self = static_cast<Impl*>(data);
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
      return FALSE;
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* raw = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    const std::string uri = raw ? raw : "";
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && !self->ownLoad.empty() &&
        (uri == self->ownLoad || webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_OTHER)) {
      self->ownLoad.clear();
      webkit_policy_decision_use(decision);
      return TRUE;
    }
    WebViewEvent e;
    e.location = uri;
    auto handler = self->owner->onLocationChanging;
    self->emit(handler, e);
    if (e.defaultPrevented || self->owner->disposed_) {
      webkit_policy_decision_ignore(decision);
      return TRUE;
    }
    if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
      // No window of its own: the page goes there in this view.
      webkit_policy_decision_ignore(decision);
      self->ownLoad = uri;
      webkit_web_view_load_uri(self->web, uri.c_str());
      return TRUE;
    }
    webkit_policy_decision_use(decision);
    return TRUE;
  }

  static void onLoadChanged(WebKitWebView* web, WebKitLoadEvent event, gpointer data) {
    auto* self = static_cast<Impl*>(data);
    if (event == WEBKIT_LOAD_STARTED) self->failed = false;
    if (event == WEBKIT_LOAD_COMMITTED) {
      const char* uri = webkit_web_view_get_uri(web);
      self->owner->location_ = uri ? uri : "";
      WebViewEvent e;
      e.location = self->owner->location_;
      auto handler = self->owner->onLocationChange;
      self->emit(handler, e);
      if (e.defaultPrevented && self->web) webkit_web_view_stop_loading(self->web);
    }
    if (event == WEBKIT_LOAD_FINISHED && !self->failed && !self->owner->disposed_) {
      if (auto handler = self->owner->onComplete) handler();
    }
  }

  static gboolean onLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* failingUri, GError* error, gpointer data) {
    auto* self = static_cast<Impl*>(data);
    self->failed = true;
    // A stop, or a move the game cancelled, is no error of the page.
    if (g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
        g_error_matches(error, WEBKIT_POLICY_ERROR, WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE))
      return TRUE;
    std::string text = error && error->message ? error->message : "load failed";
    if ((error && error->domain == G_RESOLVER_ERROR) || text.find("resolv") != std::string::npos)
      text += " (net::ERR_NAME_NOT_RESOLVED)";
    text += std::string(" ") + (failingUri ? failingUri : "");
    WebViewEvent e;
    e.location = failingUri ? failingUri : "";
    e.errorText = text;
    auto handler = self->owner->onError;
    self->emit(handler, e);
    return TRUE;  // no error page of the engine's own
  }

  static void onTitle(GObject*, GParamSpec*, gpointer data) {
    auto* self = static_cast<Impl*>(data);
    const char* t = self->web ? webkit_web_view_get_title(self->web) : nullptr;
    self->owner->title_ = t ? t : "";
  }

  static void onTerminated(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer data) {
    auto* self = static_cast<Impl*>(data);
    Trace::line("web view: the page's process ended");
    self->haveSnapshot = false;
    self->version = WebLayer::freshPictureVersion();
  }

  void copySurface() {
    if (!window) return;
    cairo_surface_t* src = gtk_offscreen_window_get_surface(GTK_OFFSCREEN_WINDOW(window));
    const WebViewport& vp = owner->viewport_;
    if (!src || vp.width <= 0 || vp.height <= 0) return;
    cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, vp.width, vp.height);
    cairo_t* cr = cairo_create(img);
    cairo_set_source_surface(cr, src, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(img);
    if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
      snapshot = Image(vp.width, vp.height);
      const unsigned char* data = cairo_image_surface_get_data(img);
      const int stride = cairo_image_surface_get_stride(img);
      for (int y = 0; y < vp.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < vp.width; ++x) snapshot.pixels[std::size_t(y) * vp.width + x] = pixelops::unpremultiply(row[x]);
      }
      haveSnapshot = true;
    }
    cairo_surface_destroy(img);
    dirty = false;
  }

  void send(PointerKind kind, double x, double y) {
    if (!web) return;
    GdkWindow* w = gtk_widget_get_window(GTK_WIDGET(web));
    if (!w) return;
    GdkDevice* device = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_window_get_display(w)));
    const guint32 time = guint32(g_get_monotonic_time() / 1000);
    auto dispatch = [&](GdkEventType type) {
      GdkEvent* ev = gdk_event_new(type);
      if (type == GDK_MOTION_NOTIFY) {
        ev->motion.window = GDK_WINDOW(g_object_ref(w));
        ev->motion.x = x;
        ev->motion.y = y;
        ev->motion.x_root = x;
        ev->motion.y_root = y;
        ev->motion.time = time;
        ev->motion.state = pressed ? GDK_BUTTON1_MASK : 0;
      } else {
        ev->button.window = GDK_WINDOW(g_object_ref(w));
        ev->button.x = x;
        ev->button.y = y;
        ev->button.x_root = x;
        ev->button.y_root = y;
        ev->button.time = time;
        ev->button.button = 1;
        ev->button.state = type == GDK_BUTTON_RELEASE ? GDK_BUTTON1_MASK : 0;
      }
      gdk_event_set_device(ev, device);
      gtk_main_do_event(ev);
      gdk_event_free(ev);
    };
    switch (kind) {
      case PointerKind::Down:
        dispatch(GDK_MOTION_NOTIFY);
        pressed = true;
        dispatch(GDK_BUTTON_PRESS);
        break;
      case PointerKind::Move: dispatch(GDK_MOTION_NOTIFY); break;
      case PointerKind::Up:
        dispatch(GDK_BUTTON_RELEASE);
        pressed = false;
        break;
    }
  }
};

bool EngineWebView::available() {
  static const bool ok = [] {
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    if ((!x || !*x) && (!wl || !*wl)) return false;
    // The game formats and reads numbers in the C locale.
    gtk_disable_setlocale();
    return gtk_init_check(nullptr, nullptr) == TRUE;
  }();
  return ok;
}

std::shared_ptr<EngineWebView> EngineWebView::create() {
  if (!available()) return nullptr;
  TickHooks::add("web engine", pump);
  return std::shared_ptr<EngineWebView>(new EngineWebView());
}

EngineWebView::EngineWebView() : impl_(std::make_unique<Impl>()) {
  Impl& m = *impl_;
  m.owner = this;
  m.window = gtk_offscreen_window_new();
  m.web = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", sharedContext(), "settings",
                                       sharedSettings(), nullptr));
  gtk_container_add(GTK_CONTAINER(m.window), GTK_WIDGET(m.web));
  gtk_widget_add_events(m.window, GDK_STRUCTURE_MASK);
  g_signal_connect(m.window, "damage-event", G_CALLBACK(Impl::onDamage), &m);
  g_signal_connect(m.web, "decide-policy", G_CALLBACK(Impl::onDecide), &m);
  g_signal_connect(m.web, "load-changed", G_CALLBACK(Impl::onLoadChanged), &m);
  g_signal_connect(m.web, "load-failed", G_CALLBACK(Impl::onLoadFailed), &m);
  g_signal_connect(m.web, "notify::title", G_CALLBACK(Impl::onTitle), &m);
  g_signal_connect(m.web, "web-process-terminated", G_CALLBACK(Impl::onTerminated), &m);
  gtk_window_set_default_size(GTK_WINDOW(m.window), 1, 1);
  gtk_widget_show_all(m.window);
}

EngineWebView::~EngineWebView() = default;

void EngineWebView::setViewport(const WebViewport& v) {
  const bool resized = v.width != viewport_.width || v.height != viewport_.height;
  ViewState::setViewport(v);
  if (!resized || !impl_->web || v.width <= 0 || v.height <= 0) return;
  gtk_widget_set_size_request(GTK_WIDGET(impl_->web), v.width, v.height);
  gtk_window_resize(GTK_WINDOW(impl_->window), v.width, v.height);
  impl_->touch();
}

void EngineWebView::loadURL(const std::string& url) {
  if (disposed_ || !impl_->web) return;
  location_ = url;
  impl_->ownLoad = url;
  webkit_web_view_load_uri(impl_->web, url.c_str());
}

void EngineWebView::loadString(const std::string& html) {
  if (disposed_ || !impl_->web) return;
  location_ = "about:blank";
  impl_->ownLoad = "about:blank";
  webkit_web_view_load_html(impl_->web, html.c_str(), "about:blank");
}

void EngineWebView::stop() {
  if (!disposed_ && impl_->web) webkit_web_view_stop_loading(impl_->web);
}

bool EngineWebView::drawViewPortToImage(Image& image) {
  if (disposed_) return false;
  if (impl_->dirty || !impl_->haveSnapshot) impl_->copySurface();
  if (!impl_->haveSnapshot || impl_->snapshot.width != viewport_.width || impl_->snapshot.height != viewport_.height)
    return false;
  image = impl_->snapshot;
  return true;
}

uint64_t EngineWebView::pictureVersion() const { return impl_->version; }

void EngineWebView::pointer(PointerKind kind, double x, double y) {
  if (!disposed_) impl_->send(kind, x, y);
}

void EngineWebView::dispose() {
  if (disposed_) return;
  setOnStage(false);
  disposed_ = true;
  onError = nullptr;
  onLocationChanging = nullptr;
  onLocationChange = nullptr;
  onComplete = nullptr;
  impl_->destroy();
}

}  // namespace zen

#else  // built without the engine

namespace zen {

struct EngineWebView::Impl {};
bool EngineWebView::available() { return false; }
std::shared_ptr<EngineWebView> EngineWebView::create() { return nullptr; }
EngineWebView::EngineWebView() = default;
EngineWebView::~EngineWebView() = default;
void EngineWebView::loadURL(const std::string&) {}
void EngineWebView::loadString(const std::string&) {}
void EngineWebView::stop() {}
void EngineWebView::setViewport(const WebViewport& v) { ViewState::setViewport(v); }
bool EngineWebView::drawViewPortToImage(Image&) { return false; }
uint64_t EngineWebView::pictureVersion() const { return 0; }
void EngineWebView::dispose() { disposed_ = true; }
void EngineWebView::pointer(PointerKind, double, double) {}

}  // namespace zen

#endif
