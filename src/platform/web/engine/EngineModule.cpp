// The web engine module: WebKitGTK behind the plain C table of WebEngineApi.h. The game
// loads it on its first real web view.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstring>
#include <string>

#include "platform/web/WebEngineApi.h"

struct ZenWebEngineView {
  ZenWebViewHost host{};
  GtkWidget* window = nullptr;
  WebKitWebView* web = nullptr;
  uint64_t damages = 0;
  bool failed = false;  // the load failed: its FINISHED is not a page
  std::string ownLoad;  // the address the game asked for, until its navigation is decided
  uint64_t loads = 0;   // loads the game has asked for
  bool pressed = false;
  // The game may dispose of the view from inside one of its calls: the view is then freed
  // when the engine's signal that made the call has returned.
  int depth = 0;
  bool doomed = false;
};

namespace {

// The engine's events are delivered by GLib's main context, which the game drains once a
// frame (bounded, so a busy page cannot hold a frame).
void pump() {
  // Does not block: the loop ends as soon as no event is ready, or after 1000 rounds, and the rest
  // waits for the next call.
  for (int i = 0; i < 1000 && g_main_context_iteration(nullptr, FALSE); ++i) {
  }
}

int start() {
  static const int ok = [] {
    // The game formats and reads numbers in the C locale.
    gtk_disable_setlocale();
    // Unlike gtk_init(), this returns false when no display opens instead of ending the program.
    // The locale call above must come before it to have an effect.
    return gtk_init_check(nullptr, nullptr) == TRUE ? 1 : 0;
  }();
  return ok;
}

WebKitWebContext* sharedContext() {
  // Made on the first view and kept for the process. Views share it, so cookies held in memory are
  // shared between them as well.
  static WebKitWebContext* ctx = [] {
    // Ephemeral: no cache, cookies or storage on disk.
    WebKitWebContext* c = webkit_web_context_new_ephemeral();
    // Must be set before the context starts its first web process.
    webkit_web_context_set_sandbox_enabled(c, TRUE);
    webkit_web_context_set_cache_model(c, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    return c;
  }();
  return ctx;
}

WebKitSettings* sharedSettings() {
  // One object serves the views created here, so changing a setting on it changes it for them all.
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

// Held by every signal handler that calls into the game.
class InSignal {
 public:
  // Counts nested signals. If a handler's game call sets off another signal, depth goes 1, 2, 1,
  // 0, and only the last step may free the view.
  explicit InSignal(ZenWebEngineView* v) : v_(v) { ++v_->depth; }
  ~InSignal() {
    // This can free the view, so the guard is declared before the handler's other work and nothing
    // may touch v after it ends.
    if (--v_->depth == 0 && v_->doomed) delete v_;
  }
  InSignal(const InSignal&) = delete;
  InSignal& operator=(const InSignal&) = delete;

 private:
  ZenWebEngineView* v_;
};

gboolean onDamage(GtkWidget*, GdkEvent*, gpointer data) {
  // Only counts and does not call the game, so it needs no InSignal.
  ++static_cast<ZenWebEngineView*>(data)->damages;
  return FALSE;
}

gboolean onDecide(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer data) {
  auto* v = static_cast<ZenWebEngineView*>(data);
  InSignal in(v);
  // Returning FALSE leaves other decisions, such as those about responses, to the engine's
  // default.
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
    return FALSE;
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* raw = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const std::string uri = raw ? raw : "";
  // The game's own load passes without asking the game. The engine may spell the address
  // differently, for example with a slash added at the end, so a navigation of type OTHER also
  // counts while ownLoad is set. Clearing it makes the next navigation be asked about.
  if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && !v->ownLoad.empty() &&
      (uri == v->ownLoad || webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_OTHER)) {
    v->ownLoad.clear();
    webkit_policy_decision_use(decision);
    return TRUE;
  }
  // The game may dispose of the view in this call; web is then null and the navigation is dropped.
  // The || order matters, since web has to be read after the call.
  if (v->host.locationChanging(v->host.self, uri.c_str()) || !v->web) {
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    // No window of its own: the page goes there in this view.
    webkit_policy_decision_ignore(decision);
    // The game has just agreed to this address, so it is marked as an own load and the navigation
    // that follows is not asked about again.
    v->ownLoad = uri;
    webkit_web_view_load_uri(v->web, uri.c_str());
    return TRUE;
  }
  webkit_policy_decision_use(decision);
  return TRUE;
}

void onLoadChanged(WebKitWebView* web, WebKitLoadEvent event, gpointer data) {
  auto* v = static_cast<ZenWebEngineView*>(data);
  InSignal in(v);
  if (event == WEBKIT_LOAD_STARTED) v->failed = false;
  if (event == WEBKIT_LOAD_COMMITTED) {
    const char* uri = webkit_web_view_get_uri(web);
    const uint64_t loads = v->loads;
    // A cancelled move stops, unless the game has already loaded something in its place:
    // stopping then would stop that load instead.
    if (v->host.locationChange(v->host.self, uri ? uri : "") && v->web && v->loads == loads)
      webkit_web_view_stop_loading(v->web);
  }
  if (event == WEBKIT_LOAD_FINISHED && !v->failed && v->web) v->host.complete(v->host.self);
}

gboolean onLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* failingUri, GError* error, gpointer data) {
  auto* v = static_cast<ZenWebEngineView*>(data);
  InSignal in(v);
  // Set before the cancel test below, so a stopped load reports neither an error nor completion.
  v->failed = true;
  // A stop, or a move the game cancelled, is no error of the page.
  if (g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
      g_error_matches(error, WEBKIT_POLICY_ERROR, WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE))
    return TRUE;
  std::string text = error && error->message ? error->message : "load failed";
  // The resolver's domain is the sure sign of a name that was not found; the text search catches
  // errors wrapped in another domain, such as "Error resolving".
  if ((error && error->domain == G_RESOLVER_ERROR) || text.find("resolv") != std::string::npos)
    text += " (net::ERR_NAME_NOT_RESOLVED)";
  text += std::string(" ") + (failingUri ? failingUri : "");
  v->host.error(v->host.self, failingUri ? failingUri : "", text.c_str());
  return TRUE;  // no error page of the engine's own
}

void onTitle(GObject*, GParamSpec*, gpointer data) {
  auto* v = static_cast<ZenWebEngineView*>(data);
  InSignal in(v);
  const char* t = v->web ? webkit_web_view_get_title(v->web) : nullptr;
  // A page without a title is passed on as an empty string, so the game's side does not get null.
  v->host.title(v->host.self, t ? t : "");
}

void onTerminated(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer data) {
  auto* v = static_cast<ZenWebEngineView*>(data);
  InSignal in(v);
  v->host.terminated(v->host.self);
}

ZenWebEngineView* create(const ZenWebViewHost* host) {
  auto* v = new ZenWebEngineView();
  // The table is copied, so the caller's struct is not needed later, but self inside it must
  // outlive the view.
  v->host = *host;
  v->window = gtk_offscreen_window_new();
  v->web = WEBKIT_WEB_VIEW(
      g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", sharedContext(), "settings", sharedSettings(), nullptr));
  gtk_container_add(GTK_CONTAINER(v->window), GTK_WIDGET(v->web));
  gtk_widget_add_events(v->window, GDK_STRUCTURE_MASK);
  // Each handler gets v as its data, which is also what destroy() uses to find and disconnect
  // them.
  g_signal_connect(v->window, "damage-event", G_CALLBACK(onDamage), v);
  g_signal_connect(v->web, "decide-policy", G_CALLBACK(onDecide), v);
  g_signal_connect(v->web, "load-changed", G_CALLBACK(onLoadChanged), v);
  g_signal_connect(v->web, "load-failed", G_CALLBACK(onLoadFailed), v);
  g_signal_connect(v->web, "notify::title", G_CALLBACK(onTitle), v);
  g_signal_connect(v->web, "web-process-terminated", G_CALLBACK(onTerminated), v);
  // A placeholder size until the game sets a viewport through resize().
  gtk_window_set_default_size(GTK_WINDOW(v->window), 1, 1);
  gtk_widget_show_all(v->window);
  return v;
}

void destroy(ZenWebEngineView* v) {
  if (!v) return;
  // Disconnected before the widgets are destroyed, so signals sent during their teardown do not
  // reach the game.
  if (v->web) g_signal_handlers_disconnect_by_data(v->web, v);
  if (v->window) {
    g_signal_handlers_disconnect_by_data(v->window, v);
    gtk_widget_destroy(v->window);
  }
  v->web = nullptr;
  v->window = nullptr;
  // Inside a handler the struct must survive until that handler returns; InSignal then frees it.
  // Otherwise it is freed here.
  if (v->depth > 0)
    v->doomed = true;
  else
    delete v;
}

void resize(ZenWebEngineView* v, int w, int h) {
  if (w <= 0 || h <= 0) return;
  gtk_widget_set_size_request(GTK_WIDGET(v->web), w, h);
  gtk_window_resize(GTK_WINDOW(v->window), w, h);
  // Counted as a change at once, so the game copies again at the new size without waiting for a
  // paint.
  ++v->damages;
}

void loadUri(ZenWebEngineView* v, const char* uri) {
  ++v->loads;
  v->ownLoad = uri;
  webkit_web_view_load_uri(v->web, uri);
}

void loadHtml(ZenWebEngineView* v, const char* html, const char* base) {
  ++v->loads;
  v->ownLoad = base;
  webkit_web_view_load_html(v->web, html, base);
}

void stop(ZenWebEngineView* v) { webkit_web_view_stop_loading(v->web); }

uint64_t damages(ZenWebEngineView* v) { return v->damages; }

int copy(ZenWebEngineView* v, uint32_t* out, int w, int h) {
  // The surface belongs to the window and is not released here. It is null while the window has
  // none yet.
  cairo_surface_t* src = gtk_offscreen_window_get_surface(GTK_OFFSCREEN_WINDOW(v->window));
  if (!src || w <= 0 || h <= 0) return 0;
  cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(img);
  cairo_set_source_surface(cr, src, 0, 0);
  // Replaces the pixels, alpha included, instead of blending them over the target.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(img);
  int ok = 0;
  if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
    const unsigned char* data = cairo_image_surface_get_data(img);
    const int stride = cairo_image_surface_get_stride(img);
    // Copied row by row because cairo's stride is in bytes and out is packed: with w 100, row 2
    // starts at out + 200 and each row is 400 bytes.
    for (int y = 0; y < h; ++y) std::memcpy(out + std::size_t(y) * w, data + std::size_t(y) * stride, std::size_t(w) * 4);
    ok = 1;
  }
  cairo_surface_destroy(img);
  return ok;
}

void pointer(ZenWebEngineView* v, int kind, double x, double y) {
  GdkWindow* w = gtk_widget_get_window(GTK_WIDGET(v->web));
  // The widget has no window until it is realized; the event is dropped then.
  if (!w) return;
  GdkDevice* device = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_window_get_display(w)));
  // The clock counts microseconds and events carry milliseconds: 5,000,000 becomes 5000.
  const guint32 time = guint32(g_get_monotonic_time() / 1000);
  auto dispatch = [&](GdkEventType type) {
    GdkEvent* ev = gdk_event_new(type);
    if (type == GDK_MOTION_NOTIFY) {
      // The event takes its own reference to the window, which gdk_event_free() gives back.
      ev->motion.window = GDK_WINDOW(g_object_ref(w));
      ev->motion.x = x;
      ev->motion.y = y;
      ev->motion.x_root = x;
      ev->motion.y_root = y;
      ev->motion.time = time;
      ev->motion.state = v->pressed ? GDK_BUTTON1_MASK : 0;
    } else {
      ev->button.window = GDK_WINDOW(g_object_ref(w));
      ev->button.x = x;
      ev->button.y = y;
      ev->button.x_root = x;
      ev->button.y_root = y;
      ev->button.time = time;
      ev->button.button = 1;
      // The state tells what was held just before the event: no button for a press, button 1 for a
      // release.
      ev->button.state = type == GDK_BUTTON_RELEASE ? GDK_BUTTON1_MASK : 0;
    }
    // GTK expects pointer events to carry a device; a synthesized one has none until it is set.
    gdk_event_set_device(ev, device);
    gtk_main_do_event(ev);
    gdk_event_free(ev);
  };
  switch (kind) {
    case 0:
      // The pointer is moved there first, so the page has its hover target under the press.
      dispatch(GDK_MOTION_NOTIFY);
      v->pressed = true;
      dispatch(GDK_BUTTON_PRESS);
      break;
    case 1: dispatch(GDK_MOTION_NOTIFY); break;
    case 2:
      dispatch(GDK_BUTTON_RELEASE);
      // Cleared so that later moves are hovers and not drags.
      v->pressed = false;
      break;
    default: break;
  }
}

// Filled by position, so the order must match the fields of ZenWebEngineApi.
const ZenWebEngineApi kApi = {ZEN_WEB_ENGINE_API_VERSION, start, pump, create, destroy, resize, loadUri,
                              loadHtml, stop, damages, copy, pointer};

}  // namespace

// C linkage and default visibility keep this name findable by dlsym(); it must stay equal to
// ZEN_WEB_ENGINE_ENTRY.
extern "C" __attribute__((visibility("default"))) const ZenWebEngineApi* zen_web_engine_api() { return &kApi; }
