/*
 * Composites the web views over a drawn frame and routes pointer events to them. One state shared
 * by the whole process keeps the views from back to front, the view that holds the current press,
 * and the converted pictures. Painting and the digest walk the views forward and skip the same
 * ones, while pointer events walk them backward so that the topmost view wins. The state holds
 * plain pointers and owns no view, so a view has to be removed before it is destroyed.
 */
#include "platform/web/WebLayer.h"

#include <cairo.h>

#include <algorithm>
#include <atomic>

#include "platform/display/CairoPath.h"
#include "platform/render/PixelOps.h"
#include "platform/web/WebView.h"

namespace zen {

namespace {

// A view's picture as the renderer composites it, kept while the view's picture version
// stays the same: converting a banner's pixels every frame was a tenth of an animated
// screen's cost.
struct Converted {
  // Only compared as a key, never followed.
  WebView* view = nullptr;
  uint64_t version = 0;
  CairoSurfacePtr surface;
};

struct State {
  std::vector<WebView*> views;
  WebView* captured = nullptr;  // the view that took the press being held
  std::vector<Converted> converted;
};

State& state() {
  static State s;
  return s;
}

// The right and bottom edges are outside: with x 10 and width 100, 109.5 is in and 110 is not, so
// two views side by side never share a point.
bool inside(const WebViewport& v, double x, double y) {
  return x >= v.x && y >= v.y && x < v.x + v.width && y < v.y + v.height;
}

bool painted(const WebView& v) {
  const WebViewport vp = v.viewport();
  return v.covers() && vp.width > 0 && vp.height > 0;
}

CairoSurfacePtr convert(WebView& v) {
  Image picture;
  if (!v.drawViewPortToImage(picture) || picture.width <= 0 || picture.height <= 0) return nullptr;
  CairoSurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height));
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  cairo_surface_flush(s.get());
  unsigned char* data = cairo_image_surface_get_data(s.get());
  const int stride = cairo_image_surface_get_stride(s.get());
  for (int y = 0; y < picture.height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + std::size_t(y) * stride);
    // Cairo's ARGB32 holds premultiplied colour. Rows are found by the stride, which counts bytes
    // and may be wider than the picture.
    for (int x = 0; x < picture.width; ++x) row[x] = pixelops::premultiply(picture.pixels[std::size_t(y) * picture.width + x]);
  }
  cairo_surface_mark_dirty(s.get());
  return s;
}

// The view's picture for this frame: the kept one when its version has not moved.
cairo_surface_t* pictureOf(WebView& v, CairoSurfacePtr& uncached) {
  const uint64_t version = v.pictureVersion();
  auto& kept = state().converted;
  auto it = std::find_if(kept.begin(), kept.end(), [&](const Converted& c) { return c.view == &v; });
  if (version != 0 && it != kept.end() && it->version == version) return it->surface.get();
  CairoSurfacePtr s = convert(v);
  // Without a version, or with a failed conversion, nothing may stay in the cache. The surface
  // goes to the caller's pointer, which keeps it alive while it is painted.
  if (version == 0 || !s) {
    if (it != kept.end()) kept.erase(it);
    uncached = std::move(s);
    return uncached.get();
  }
  if (it == kept.end()) it = kept.insert(kept.end(), Converted{&v, 0, nullptr});
  it->version = version;
  it->surface = std::move(s);
  return it->surface.get();
}

}  // namespace

void WebLayer::add(WebView* view) {
  // Adding a view again moves it to the top instead of listing it twice; it also loses its kept
  // picture and any press it held.
  remove(view);
  state().views.push_back(view);
}

void WebLayer::remove(WebView* view) {
  auto& s = state();
  s.views.erase(std::remove(s.views.begin(), s.views.end(), view), s.views.end());
  // A later view could be created at the same address and would otherwise find this one's entry.
  std::erase_if(s.converted, [&](const Converted& c) { return c.view == view; });
  if (s.captured == view) s.captured = nullptr;
}

const std::vector<WebView*>& WebLayer::views() { return state().views; }

uint64_t WebLayer::freshPictureVersion() {
  // Starts at 1, because version 0 means that the view cannot tell.
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1);
}

std::optional<uint64_t> WebLayer::digest() {
  uint64_t h = 1469598103934665603ull;
  auto add = [&](uint64_t v) {
    // Each step depends on the hash so far, so the same views in another order give another
    // digest. The matrix given to paint() is not part of it.
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  };
  for (WebView* v : state().views) {
    if (!painted(*v)) continue;
    const uint64_t version = v->pictureVersion();
    if (version == 0) return std::nullopt;
    const WebViewport vp = v->viewport();
    add(version);
    // The inner casts keep a negative y out of the half that holds x: x 2 and y -1 give
    // 0x00000002FFFFFFFF.
    add(uint64_t(uint32_t(vp.x)) << 32 | uint32_t(vp.y));
    add(uint64_t(uint32_t(vp.width)) << 32 | uint32_t(vp.height));
  }
  return h;
}

bool WebLayer::paintsAny() {
  for (WebView* v : state().views)
    if (painted(*v)) return true;
  return false;
}

void WebLayer::paint(cairo_t* cr, const Matrix& base) {
  for (WebView* v : state().views) {
    if (!painted(*v)) continue;
    const WebViewport vp = v->viewport();
    CairoSurfacePtr uncached;
    cairo_surface_t* s = pictureOf(*v, uncached);
    if (!s) continue;
    cairo_save(cr);
    cairo_matrix_t m{base.a, base.b, base.c, base.d, base.tx, base.ty};
    cairo_transform(cr, &m);
    // The clip is set in stage pixels, after the transform, and keeps a picture larger than its
    // viewport from spilling out.
    cairo_rectangle(cr, vp.x, vp.y, vp.width, vp.height);
    cairo_clip(cr);
    cairo_set_source_surface(cr, s, vp.x, vp.y);
    cairo_paint(cr);
    cairo_restore(cr);
  }
}

bool WebLayer::pointer(Pointer kind, double x, double y) {
  auto& s = state();
  // A held press keeps its view wherever the pointer goes, so coordinates may fall outside the
  // viewport: for a view at x 100, a move to 90 arrives as -10.
  WebView* target = s.captured;
  if (!target) {
    for (auto it = s.views.rbegin(); it != s.views.rend(); ++it)
      if ((*it)->covers() && inside((*it)->viewport(), x, y)) {
        target = *it;
        break;
      }
  }
  if (!target) return false;
  // The capture is settled before the view is called: if its handler removes the view, remove()
  // clears the capture, and setting it afterwards would bring back a stale pointer.
  if (kind == Pointer::Down) s.captured = target;
  if (kind == Pointer::Up) s.captured = nullptr;
  const WebViewport vp = target->viewport();
  target->pointer(kind == Pointer::Down ? WebView::PointerKind::Down
                  : kind == Pointer::Move ? WebView::PointerKind::Move
                                          : WebView::PointerKind::Up,
                  x - vp.x, y - vp.y);
  return true;
}

}  // namespace zen
