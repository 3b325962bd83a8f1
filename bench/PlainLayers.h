// The yardstick the frame benches hold the renderer to: the same frame as plain cairo draws
// it from pictures made beforehand, one a layer, each composited "over" the one before. A
// layer is what one object draws of its own (a picture, a shape, a text), or a whole subtree
// where the renderer draws it as one picture (filters, masks, cached subtrees, blends, clips),
// each cut to the pixels it touches; opaque ones are kept without alpha, so cairo copies them.
// No cheaper way to draw those frames is known: it is what is left with every picture made.
// ZEN_LIST_LAYERS=1 lists a bench's layers (place, size, opaque or not, cairo operator).
#pragma once
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/CairoPath.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/render/BlendOperator.h"
#include "platform/render/DrawRules.h"
#include "platform/render/Renderer.h"

namespace zen::bench {

class PlainLayers {
 public:
  // The layers of stage drawn through base onto a frame of width x height.
  PlainLayers(Stage& stage, int width, int height, const Matrix& base = {}) : w_(width), h_(height) {
    scratch_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w_, h_));
    for (const auto& ch : stage.children()) collect(*ch, base, ColorTransform{});
    scratch_.reset();
  }

  // The frame: its colour, then every layer over it.
  void draw(cairo_surface_t* target, uint32_t background) const {
    cairo_t* cr = cairo_create(target);
    cairo_set_source_rgb(cr, ((background >> 16) & 0xFF) / 255.0, ((background >> 8) & 0xFF) / 255.0,
                         (background & 0xFF) / 255.0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    for (const Layer& l : layers_) {
      cairo_set_operator(cr, l.op);
      cairo_set_source_surface(cr, l.picture.get(), l.x, l.y);
      cairo_rectangle(cr, l.x, l.y, cairo_image_surface_get_width(l.picture.get()),
                      cairo_image_surface_get_height(l.picture.get()));
      cairo_fill(cr);
    }
    cairo_destroy(cr);
  }

  std::size_t size() const { return layers_.size(); }
  void list() const {
    for (const Layer& l : layers_)
      std::fprintf(stderr, "%d,%d %dx%d %s op %d\n", l.x, l.y, cairo_image_surface_get_width(l.picture.get()),
                   cairo_image_surface_get_height(l.picture.get()),
                   cairo_image_surface_get_format(l.picture.get()) == CAIRO_FORMAT_RGB24 ? "opaque" : "", int(l.op));
  }

 private:
  struct Layer {
    CairoSurfacePtr picture;
    int x = 0, y = 0;
    cairo_operator_t op = CAIRO_OPERATOR_OVER;
  };

  static bool hasOwnPixels(const DisplayObject& o) {
    if (o.drawnGraphics() && !o.drawnGraphics()->empty()) return true;
    if (o.customContent()) return true;
    const auto* b = dynamic_cast<const Bitmap*>(&o);
    return b && b->bitmapData();
  }

  void collect(DisplayObject& o, const Matrix& parent, const ColorTransform& parentCt) {
    if (!o.visible() || o.isMask()) return;
    ColorTransform ct = parentCt;
    ct.concat(o.colorTransform());
    if (drawrules::invisible(ct)) return;
    DisplayObjectContainer* c = o.asContainer();
    if (drawrules::drawnAsGroup(o, o.blendMode(), ct) || o.scrollRect() || !c || c->numChildren() == 0) {
      add(o, parent, parentCt);
      return;
    }
    if (hasOwnPixels(o)) {
      // Its own pixels alone: the children are layers of their own.
      std::vector<bool> shown;
      for (const auto& ch : c->children()) shown.push_back(ch->visible()), ch->setVisible(false);
      add(o, parent, parentCt);
      for (std::size_t i = 0; i < shown.size(); ++i) c->children()[i]->setVisible(shown[i]);
    }
    const Matrix m = o.matrix() * parent;
    for (const auto& ch : c->children()) collect(*ch, m, ct);
  }

  // o drawn alone on a clear frame, cut to the pixels it touches.
  void add(const DisplayObject& o, const Matrix& parent, const ColorTransform& parentCt) {
    cairo_surface_t* s = scratch_.get();
    cairo_surface_flush(s);
    auto* px = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
    const int stride = cairo_image_surface_get_stride(s) / 4;
    std::fill(px, px + std::size_t(stride) * h_, 0u);
    cairo_surface_mark_dirty(s);
    Renderer r;
    // Into a clear picture any separable blend gives the object's own pixels; the blend is
    // the layer's composite.
    r.render(o, s, parent, parentCt);
    cairo_surface_flush(s);
    int x0 = w_, y0 = h_, x1 = 0, y1 = 0;
    bool opaque = true;
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x)
        if (px[std::size_t(y) * stride + x]) {
          x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
        }
    if (x1 <= x0) return;
    for (int y = y0; y < y1 && opaque; ++y)
      for (int x = x0; x < x1 && opaque; ++x) opaque = px[std::size_t(y) * stride + x] >> 24 == 255;
    Layer l;
    l.picture.reset(cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, x1 - x0, y1 - y0));
    auto* out = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(l.picture.get()));
    const int ostride = cairo_image_surface_get_stride(l.picture.get()) / 4;
    for (int y = y0; y < y1; ++y)
      std::copy(px + std::size_t(y) * stride + x0, px + std::size_t(y) * stride + x1, out + std::size_t(y - y0) * ostride);
    cairo_surface_mark_dirty(l.picture.get());
    l.x = x0, l.y = y0;
    l.op = operatorFor(o.blendMode());
    layers_.push_back(std::move(l));
  }

  int w_, h_;
  CairoSurfacePtr scratch_;
  std::vector<Layer> layers_;
};

}  // namespace zen::bench
