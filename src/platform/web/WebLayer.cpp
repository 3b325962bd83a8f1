#include "platform/web/WebLayer.h"

#include <cairo.h>

#include <algorithm>

#include "platform/render/PixelOps.h"
#include "platform/web/WebView.h"

namespace zen {

namespace {

struct State {
  std::vector<WebView*> views;
  WebView* captured = nullptr;  // the view that took the press being held
};

State& state() {
  static State s;
  return s;
}

bool inside(const WebViewport& v, double x, double y) {
  return x >= v.x && y >= v.y && x < v.x + v.width && y < v.y + v.height;
}

}  // namespace

void WebLayer::add(WebView* view) {
  remove(view);
  state().views.push_back(view);
}

void WebLayer::remove(WebView* view) {
  auto& s = state();
  s.views.erase(std::remove(s.views.begin(), s.views.end(), view), s.views.end());
  if (s.captured == view) s.captured = nullptr;
}

const std::vector<WebView*>& WebLayer::views() { return state().views; }

void WebLayer::paint(cairo_t* cr, const Matrix& base) {
  Image picture;
  for (WebView* v : state().views) {
    const WebViewport vp = v->viewport();
    if (!v->hasEngine() || vp.width <= 0 || vp.height <= 0 || !v->drawViewPortToImage(picture)) continue;
    if (picture.width <= 0 || picture.height <= 0) continue;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(s);
      continue;
    }
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < picture.height; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(data + std::size_t(y) * stride);
      for (int x = 0; x < picture.width; ++x) row[x] = pixelops::premultiply(picture.pixels[std::size_t(y) * picture.width + x]);
    }
    cairo_surface_mark_dirty(s);
    cairo_save(cr);
    cairo_matrix_t m{base.a, base.b, base.c, base.d, base.tx, base.ty};
    cairo_transform(cr, &m);
    cairo_rectangle(cr, vp.x, vp.y, vp.width, vp.height);
    cairo_clip(cr);
    cairo_set_source_surface(cr, s, vp.x, vp.y);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
  }
}

bool WebLayer::pointer(Pointer kind, double x, double y) {
  auto& s = state();
  WebView* target = s.captured;
  if (!target) {
    for (auto it = s.views.rbegin(); it != s.views.rend(); ++it)
      if ((*it)->hasEngine() && inside((*it)->viewport(), x, y)) {
        target = *it;
        break;
      }
  }
  if (!target) return false;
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
