#include "platform/render/Renderer.h"

#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/base/Ahead.h"
#include "platform/base/Numbers.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/CairoPath.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/DrawAhead.h"
#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"
#include "platform/render/BlendOperator.h"
#include "platform/render/DrawRules.h"
#include "platform/render/FrameRecords.h"
#include "platform/render/NearestBlit.h"
#include "platform/render/PixelBox.h"
#include "platform/render/PixelOps.h"
#include "platform/render/RenderCache.h"
#include "platform/render/SceneHash.h"
#include "platform/web/WebLayer.h"

namespace zen {

namespace {

constexpr double kGradientHalf = 819.2;
// Largest side of a cached or grouped picture; bigger groups are drawn uncached.
constexpr int kMaxGroupSide = 4096;
// Shapes and texts larger than this many device pixels are drawn directly.
constexpr double kMaxCachedArea = 1024.0 * 1024.0;

cairo_matrix_t toCairo(const Matrix& m) {
  cairo_matrix_t c;
  cairo_matrix_init(&c, m.a, m.b, m.c, m.d, m.tx, m.ty);
  return c;
}

void setMatrix(cairo_t* cr, const Matrix& m) {
  cairo_matrix_t c = toCairo(m);
  cairo_set_matrix(cr, &c);
}

Matrix translation(double x, double y) {
  Matrix t;
  t.tx = x;
  t.ty = y;
  return t;
}

bool invertible(const Matrix& m) {
  double det = m.a * m.d - m.b * m.c;
  return det != 0 && std::isfinite(det);
}

using drawrules::invisible;
using drawrules::isCustomBlend;

// A plain alpha factor is applied when compositing; the rest of the transform goes into
// the pixels.
struct SplitCt {
  ColorTransform inner;
  double alpha = 1;
};

SplitCt split(const ColorTransform& ct) {
  SplitCt s;
  s.inner = ct;
  if (ct.alphaOffset == 0 && ct.alphaMultiplier >= 0 && ct.alphaMultiplier <= 1) {
    s.alpha = ct.alphaMultiplier;
    s.inner.alphaMultiplier = 1;
  }
  return s;
}

double channel(uint32_t v, double m, double o) {
  double r = std::floor(v * m + o);
  return std::clamp(r, 0.0, 255.0) / 255.0;
}

struct Rgba {
  double r, g, b, a;
};

Rgba transformColor(uint32_t rgb, double alpha, const ColorTransform& ct) {
  uint32_t a8 = uint32_t(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5);
  return {channel((rgb >> 16) & 0xFF, ct.redMultiplier, ct.redOffset),
          channel((rgb >> 8) & 0xFF, ct.greenMultiplier, ct.greenOffset),
          channel(rgb & 0xFF, ct.blueMultiplier, ct.blueOffset),
          channel(a8, ct.alphaMultiplier, ct.alphaOffset)};
}

// Builds cache keys from raw field bytes.
struct KeyBuilder {
  std::string s;
  template <class T>
  KeyBuilder& add(const T& v) {
    s.append(reinterpret_cast<const char*>(&v), sizeof v);
    return *this;
  }
  KeyBuilder& addStr(const std::string& v) {
    add(v.size());
    s += v;
    return *this;
  }
  KeyBuilder& addCt(const ColorTransform& ct) {
    return add(ct.redMultiplier).add(ct.greenMultiplier).add(ct.blueMultiplier)
        .add(ct.alphaMultiplier).add(ct.redOffset).add(ct.greenOffset).add(ct.blueOffset)
        .add(ct.alphaOffset);
  }
};

double quantize(double frac) { return std::floor(frac * 4 + 0.5) / 4; }

}  // namespace

std::optional<uint64_t> Renderer::sceneDigest(const Stage& stage, const Matrix& base) {
  return FrameRecords::of(stage, base, stage.stageWidth(), stage.stageHeight()).digest();
}

namespace {

// Reads a byte of every page of a picture's pixels: where nothing was painted the pages are
// still unmapped, and the first frame to draw the picture would fault each one in.
void touchPages(cairo_surface_t* s) {
  const auto* p = cairo_image_surface_get_data(s);
  if (!p) return;
  const std::size_t n = std::size_t(cairo_image_surface_get_stride(s)) * std::size_t(cairo_image_surface_get_height(s));
  unsigned sum = 0;
  for (std::size_t i = 0; i < n; i += 4096) sum += static_cast<const volatile unsigned char*>(p)[i];
  (void)sum;
}

CairoSurfacePtr newSurface(int w, int h) {
  CairoSurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(w, 1), std::max(h, 1)));
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  return s;
}

using IBox = PixelBox;

}  // namespace

struct Renderer::Impl {
  RenderCache cache;
  // The frame renderStageChanges last drew, and into which pixels.
  std::optional<FrameRecords> shown;
  const void* shownPixels = nullptr;
  int shownStride = 0;
  // Bands cost a little on every whole frame; they are used while parts of frames are being
  // drawn again, and for a while after.
  static constexpr int kBandedWhileFrames = 30;
  bool bands = true;
  bool shownInBands = false;
  int framesSincePartial = kBandedWhileFrames;
  Stats* stats = nullptr;
  bool antialias = true;
  bool smoothBitmaps = true;  // false: every bitmap nearest-neighbour
  double filterScale = 1;

  // A surface being drawn into; matrices given to the drawing functions map straight to
  // its pixels.
  struct Target {
    cairo_t* cr = nullptr;
    cairo_surface_t* surface = nullptr;
    IBox clip;
    bool maskMode = false;  // drawing a mask: coverage only
    bool frame = false;     // the stage's own frame, which may be drawn again in parts
    bool ahead = false;     // nothing is drawn on it: what the drawing keeps in the cache is made
  };

  // Drawing ahead (drawAhead): when its time is up, and whether it left something undone.
  std::chrono::steady_clock::time_point aheadDeadline;
  bool aheadLeft = false;
  // The last frame drawn of a stage, which the pictures made ahead are made for.
  const Stage* framed = nullptr;
  Matrix framedBase;
  int framedWidth = 0, framedHeight = 0;
  // Where drawing ahead stood: the wants it went through, the cache's frame then, and whether
  // all of them were in the cache. Made pictures stay in the cache while they are drawn, so
  // a finished list is gone through again only now and then, to keep them from going stale.
  uint64_t aheadRevision = 0;
  uint64_t aheadFrame = 0;
  bool aheadDone = false;
  // A want released (a screen that will not open now) takes its pictures with it at once.
  const std::shared_ptr<const DrawAhead::Listener> aheadReleased =
      std::make_shared<const DrawAhead::Listener>([this](const std::string& name) { cache.dropUndrawnAheadFor(name); });
  static constexpr uint64_t kAheadRefreshFrames = 30;

  // Shapes being painted ahead on a worker, by cache key; each walk ahead counts, and work no
  // walk asked for any more is let go.
  struct WorkerPaint {
    std::unique_ptr<Ahead<CairoSurfacePtr>> job;
    std::function<CairoSurfacePtr()> paint;
    uint64_t askedOnWalk = 0;
  };
  std::unordered_map<std::string, WorkerPaint> onWorkers;
  uint64_t aheadWalk = 0;
  int aheadWaits = 0;  // pictures of this walk still on a worker
  static constexpr double kWorkerMinArea = 128.0 * 128.0;

  // The shape's pixels once a worker has painted them (the first call starts it); null while
  // it still paints. The worker gets copies of all it reads.
  CairoSurfacePtr paintedOnWorker(const std::string& key, const Graphics& g, const Matrix& m, const ColorTransform& ct,
                                  const IBox& rb) {
    auto it = onWorkers.find(key);
    if (it == onWorkers.end()) {
      WorkerPaint w;
      // The pixels come from the frame thread's own memory, where the frame would have made
      // them: memory a worker takes stays with the worker's heap once let go.
      auto pixels = std::make_shared<CairoSurfacePtr>(newSurface(rb.w(), rb.h()));
      w.paint = [layers = g.layers(), m, ct, aa = antialias, pixels]() -> CairoSurfacePtr {
        CairoSurfacePtr s = std::move(*pixels);
        if (!s) return nullptr;
        CairoPtr c(cairo_create(s.get()));
        paintLayers(c.get(), layers, m, ct, false, aa, nullptr);
        c.reset();
        cairo_surface_flush(s.get());
        touchPages(s.get());
        return s;
      };
      w.job = std::make_unique<Ahead<CairoSurfacePtr>>();
      w.job->start(w.paint);
      it = onWorkers.emplace(key, std::move(w)).first;
    }
    it->second.askedOnWalk = aheadWalk;
    if (!it->second.job->ready()) {
      ++aheadWaits;
      return nullptr;
    }
    CairoSurfacePtr s = it->second.job->take(it->second.paint);
    onWorkers.erase(it);
    return s;
  }

  // Whether a picture not in the cache may still be made ahead (of about w x h pixels):
  // not once the time is up, nor when the cache has no room left for it.
  bool outOfTime(const Target& t, double w = 0, double h = 0) {
    if (!t.ahead) return false;
    if (!aheadLeft && (std::chrono::steady_clock::now() >= aheadDeadline || double(cache.room()) < 4 * w * h))
      aheadLeft = true;
    return aheadLeft;
  }

  // Direct pictures wait to be drawn together, row by row (nearest::overLayers), until
  // anything else is drawn on their target or it is read: settle() draws them. They are all
  // on one target.
  struct Waiting {
    CairoSurfacePtr src;  // held: its pixels are read when the wait ends
    nearest::SourceRows from;
    PixelBox box;
    std::vector<int> ix, iy;  // kept from picture to picture to spare allocations
  };
  std::vector<Waiting> waiting;
  std::size_t waitingCount = 0;
  cairo_surface_t* waitingOn = nullptr;
  nearest::TargetRows waitingDst;
  std::vector<nearest::Layer> layers;

  void settle() {
    if (waitingCount == 0) return;
    layers.clear();
    for (std::size_t i = 0; i < waitingCount; ++i) {
      const Waiting& w = waiting[i];
      layers.push_back({w.from, w.box, w.ix.data(), w.iy.data()});
    }
    nearest::overLayers(waitingDst, layers.data(), layers.size());
    for (std::size_t i = 0; i < waitingCount; ++i) {
      const PixelBox& b = waiting[i].box;
      cairo_surface_mark_dirty_rectangle(waitingOn, b.x0, b.y0, b.w(), b.h());
      waiting[i].src.reset();
    }
    waitingCount = 0;
    waitingOn = nullptr;
  }

  // Where cairo starts sampling a scaled picture, a gradient or a picture of a part of a
  // group decides the last bits of their pixels. On a frame, such drawing is done in bands
  // of whole rows, so that a part of the frame drawn again alone (whole bands) comes out the
  // same as when the whole frame was drawn.
  static constexpr int kBandRows = 128;

  template <class Draw>
  void inBands(Target& t, const IBox& reach, Draw&& draw) {
    if (!t.frame) {
      draw(t);
      return;
    }
    const IBox area = intersect(reach, t.clip);
    if (area.empty()) return;
    const int first = area.y0 >= 0 ? area.y0 / kBandRows : -((kBandRows - 1 - area.y0) / kBandRows);
    for (int y = first * kBandRows; y < area.y1; y += kBandRows) {
      Target band = t;
      band.clip = intersect(t.clip, IBox{t.clip.x0, y, t.clip.x1, y + kBandRows});
      if (band.clip.empty()) continue;
      cairo_save(t.cr);
      cairo_identity_matrix(t.cr);
      cairo_rectangle(t.cr, band.clip.x0, band.clip.y0, band.clip.w(), band.clip.h());
      cairo_clip(t.cr);
      draw(band);
      cairo_restore(t.cr);
    }
  }

  // ---- sources ----

  static void gradientSource(cairo_t* cr, const GradientFill& g, const Matrix& patternToUser,
                             const ColorTransform& ct, bool maskMode) {
    if (maskMode) {
      cairo_set_source_rgba(cr, 0, 0, 0, 1);
      return;
    }
    CairoPatternPtr p;
    if (g.type == GradientType::Linear) {
      p.reset(cairo_pattern_create_linear(-kGradientHalf, 0, kGradientHalf, 0));
    } else {
      p.reset(cairo_pattern_create_radial(g.focalPointRatio * kGradientHalf, 0, 0, 0, 0,
                                          kGradientHalf));
    }
    for (std::size_t i = 0; i < g.colors.size(); ++i) {
      Rgba c = transformColor(g.colors[i], g.alphas[i], ct);
      cairo_pattern_add_color_stop_rgba(p.get(), std::clamp(g.ratios[i], 0.0, 255.0) / 255.0,
                                        c.r, c.g, c.b, c.a);
    }
    switch (g.spread) {
      case SpreadMethod::Pad: cairo_pattern_set_extend(p.get(), CAIRO_EXTEND_PAD); break;
      case SpreadMethod::Reflect: cairo_pattern_set_extend(p.get(), CAIRO_EXTEND_REFLECT); break;
      case SpreadMethod::Repeat: cairo_pattern_set_extend(p.get(), CAIRO_EXTEND_REPEAT); break;
    }
    Matrix inv = patternToUser;
    if (!inv.invert()) {
      // A collapsed box shows the last colour everywhere.
      Rgba c = g.colors.empty() ? Rgba{0, 0, 0, 0} : transformColor(g.colors.back(), g.alphas.back(), ct);
      cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
      return;
    }
    cairo_matrix_t cm = toCairo(inv);
    cairo_pattern_set_matrix(p.get(), &cm);
    cairo_set_source(cr, p.get());
  }

  // A bitmap's pixels with a colour transform applied, kept while the bitmap is unchanged.
  cairo_surface_t* transformedBitmap(const BitmapData& bd, const ColorTransform& ct) {
    if (ct.isIdentity()) return bd.surface();
    KeyBuilder k;
    k.s = "B";
    k.add(&bd).add(bd.version()).addCt(ct);
    if (auto* e = cache.find(k.s)) {
      ++stats->cacheHits;
      return e->surface.get();
    }
    ++stats->cacheMisses;
    CairoSurfacePtr s = newSurface(bd.width(), bd.height());
    if (!s) return bd.surface();
    CairoPtr c(cairo_create(s.get()));
    cairo_set_source_surface(c.get(), bd.surface(), 0, 0);
    cairo_set_operator(c.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(c.get());
    c.reset();
    pixelops::applyColorTransform(s.get(), ct);
    return cache.put(k.s, std::move(s), 0, 0).surface.get();
  }

  // A bitmap's pixels with a colour transform and then a fade applied, as cairo composites
  // them through a fade: an enlarged translucent fog then goes straight into the frame instead
  // of through cairo's scaling path. One such picture is kept for each bitmap and transform,
  // made again in place when the fade changes. Null when there is none.
  cairo_surface_t* fadedBitmap(const BitmapData& bd, const ColorTransform& ct, double alpha) {
    KeyBuilder k;
    k.s = "F";
    k.add(&bd).add(bd.version()).addCt(ct);
    RenderCache::Entry* e = cache.find(k.s);
    if (e && e->fade == alpha) {
      ++stats->cacheHits;
      return e->surface.get();
    }
    ++stats->cacheMisses;
    // A picture still waiting to be drawn holds the old fade's pixels.
    if (!e || cairo_surface_get_reference_count(e->surface.get()) > 1) {
      CairoSurfacePtr s = newSurface(bd.width(), bd.height());
      if (!s) return nullptr;
      e = &cache.put(k.s, std::move(s), 0, 0);
    }
    // Not cairo's own fade into a clear picture, which rounds otherwise.
    pixelops::fade(e->surface.get(), transformedBitmap(bd, ct), alpha);
    e->fade = alpha;
    return e->surface.get();
  }

  // Pictures fill from the cache of bitmaps (null: no picture fills, as in shapes painted on
  // a worker).
  static void fillSource(cairo_t* cr, const FillStyle& f, const ColorTransform& ct, bool maskMode, Impl* bitmaps) {
    if (auto* s = std::get_if<SolidFill>(&f)) {
      if (maskMode) {
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
        return;
      }
      Rgba c = transformColor(s->color, s->alpha, ct);
      cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    } else if (auto* g = std::get_if<GradientFill>(&f)) {
      gradientSource(cr, *g, g->matrix, ct, maskMode);
    } else if (auto* b = std::get_if<BitmapFill>(&f)) {
      if (maskMode || !b->bitmap || b->bitmap->disposed() || !bitmaps) {
        cairo_set_source_rgba(cr, 0, 0, 0, maskMode ? 1 : 0);
        return;
      }
      cairo_surface_t* surf = bitmaps->transformedBitmap(*b->bitmap, ct);
      CairoPatternPtr p(cairo_pattern_create_for_surface(surf));
      cairo_pattern_set_extend(p.get(), b->repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
      cairo_pattern_set_filter(p.get(), b->smooth && bitmaps->smoothBitmaps ? CAIRO_FILTER_BILINEAR
                                                                   : CAIRO_FILTER_NEAREST);
      Matrix inv = b->matrix;
      if (inv.invert()) {
        cairo_matrix_t cm = toCairo(inv);
        cairo_pattern_set_matrix(p.get(), &cm);
      }
      cairo_set_source(cr, p.get());
    }
  }

  // ---- vector shapes ----

  void paintGraphics(cairo_t* cr, const Graphics& g, const Matrix& m, const ColorTransform& ct,
                     bool maskMode) {
    paintLayers(cr, g.layers(), m, ct, maskMode, antialias, this);
  }

  static void paintLayers(cairo_t* cr, const std::vector<Graphics::Layer>& layers, const Matrix& m,
                          const ColorTransform& ct, bool maskMode, bool antialias, Impl* bitmaps) {
    cairo_set_antialias(cr, antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    double scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    for (const auto& l : layers) {
      if (!l.isStroke) {
        setMatrix(cr, m);
        appendGraphicsPath(cr, l.path);
        fillSource(cr, l.fill, ct, maskMode, bitmaps);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill(cr);
        continue;
      }
      // Lines are stroked in device space so hairlines, unscaled lines and pixel hinting
      // get their widths in pixels.
      const LineStyle& ls = l.line;
      double w = ls.thickness;
      if (w <= 0) {
        w = 1;
      } else if (ls.scaleMode == LineScaleMode::Normal) {
        w *= scale;
      }
      std::vector<Graphics::PathOp> ops = l.path;
      double snap = -1;
      if (ls.pixelHinting) {
        // Whole-pixel widths on whole-pixel positions keep hinted lines crisp.
        w = std::max(1.0, std::round(std::min(w, 1e6)));
        snap = (toInt(w) % 2 == 1) ? 0.5 : 0.0;
      }
      auto tp = [&](double& x, double& y) {
        Point p = m.transformPoint({x, y});
        if (snap >= 0) {
          // The nearest pixel centre (odd widths) or pixel edge (even widths).
          p.x = std::round(p.x - snap) + snap;
          p.y = std::round(p.y - snap) + snap;
        }
        x = p.x, y = p.y;
      };
      for (auto& op : ops) {
        int n = op.kind == Graphics::PathOp::Quad ? 2 : op.kind == Graphics::PathOp::Cubic ? 3
                : op.kind == Graphics::PathOp::Close ? 0 : 1;
        for (int i = 0; i < n; ++i) tp(op.v[2 * i], op.v[2 * i + 1]);
      }
      cairo_identity_matrix(cr);
      appendGraphicsPath(cr, ops);
      LineStyle dev = ls;
      dev.thickness = w;
      applyLineStyle(cr, dev);
      if (ls.gradient) {
        gradientSource(cr, *ls.gradient, ls.gradient->matrix * m, ct, maskMode);
      } else {
        fillSource(cr, SolidFill{ls.color, ls.alpha}, ct, maskMode, bitmaps);
      }
      cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_identity_matrix(cr);
  }

  static bool worthCaching(const Graphics& g) {
    int ops = 0;
    bool rich = false;
    for (const auto& l : g.layers()) {
      if (std::holds_alternative<BitmapFill>(l.fill)) return false;
      if (l.isStroke || std::holds_alternative<GradientFill>(l.fill)) rich = true;
      for (const auto& op : l.path) {
        if (op.kind == Graphics::PathOp::Quad || op.kind == Graphics::PathOp::Cubic) rich = true;
      }
      ops += int(l.path.size());
    }
    return rich || ops > 12;
  }

  // Draws a finished picture at device position (x, y).
  void composite(Target& t, cairo_surface_t* s, int x, int y, double alpha, BlendMode mode) {
    if (t.ahead) return;
    if (!t.maskMode && alpha >= 1 && !isCustomBlend(mode) && operatorFor(mode) == CAIRO_OPERATOR_OVER &&
        compositeDirect(t, s, x, y))
      return;
    settle();
    if (isCustomBlend(mode) && !t.maskMode) {
      pixelops::blendCustom(t.surface, x, y, s, mode, alpha, &t.clip);
      return;
    }
    cairo_t* cr = t.cr;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_operator(cr, t.maskMode ? CAIRO_OPERATOR_OVER : operatorFor(mode));
    cairo_set_source_surface(cr, s, x, y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, x, y, cairo_image_surface_get_width(s), cairo_image_surface_get_height(s));
    if (alpha >= 1) {
      cairo_fill(cr);
    } else {
      cairo_clip(cr);
      cairo_paint_with_alpha(cr, alpha);
    }
    cairo_restore(cr);
  }

  void drawGraphics(const Graphics& g, const Matrix& m, const ColorTransform& ct, Target& t,
                    BlendMode mode) {
    if (g.layers().empty()) return;
    Rect db = m.transformRect(g.bounds(true));
    IBox box = outerBox(db, 2);
    if (intersect(box, t.clip).empty()) return;
    ++stats->objectsDrawn;
    SplitCt sc = split(ct);
    if (!t.maskMode && worthCaching(g) && double(box.w()) * box.h() <= kMaxCachedArea &&
        invertible(m)) {
      int ix = pixelFloor(m.tx), iy = pixelFloor(m.ty);
      Matrix mq = m;
      mq.tx = quantize(m.tx - ix);
      mq.ty = quantize(m.ty - iy);
      KeyBuilder k;
      k.s = "G";
      k.add(g.revision()).add(mq.a).add(mq.b).add(mq.c).add(mq.d).add(mq.tx).add(mq.ty);
      k.addCt(sc.inner).add(antialias);
      RenderCache::Entry* e = cache.find(k.s);
      if (e) {
        ++stats->cacheHits;
      } else {
        IBox rb = outerBox(mq.transformRect(g.bounds(true)), 2);
        if (outOfTime(t, rb.w(), rb.h())) return;
        if (t.ahead && double(rb.w()) * rb.h() >= kWorkerMinArea) {
          // A large shape (a window's gradient) takes longer than a slice of a frame: it is
          // painted on a worker and kept once done.
          CairoSurfacePtr s = paintedOnWorker(k.s, g, mq * translation(-rb.x0, -rb.y0), sc.inner, rb);
          if (s) cache.put(k.s, std::move(s), rb.x0, rb.y0);
          return;
        }
        ++stats->cacheMisses;
        CairoSurfacePtr s = newSurface(rb.w(), rb.h());
        if (!s) return;
        CairoPtr c(cairo_create(s.get()));
        paintGraphics(c.get(), g, mq * translation(-rb.x0, -rb.y0), sc.inner, false);
        c.reset();
        e = &cache.put(k.s, std::move(s), rb.x0, rb.y0);
      }
      composite(t, e->surface.get(), ix + e->offsetX, iy + e->offsetY, sc.alpha, mode);
      return;
    }
    if (t.ahead) return;
    auto paint = [&](Target& on) {
      settle();
      cairo_save(on.cr);
      cairo_set_operator(on.cr, on.maskMode ? CAIRO_OPERATOR_OVER : operatorFor(mode));
      paintGraphics(on.cr, g, m, ct, on.maskMode);
      cairo_restore(on.cr);
    };
    if (drawrules::onlySolidColours(g)) {
      paint(t);
    } else {
      inBands(t, box, paint);
    }
  }

  // ---- bitmaps ----

  void drawBitmapData(const BitmapData& bd, Matrix m, const ColorTransform& ct, bool smoothing,
                      Target& t, BlendMode mode, bool snapping = false) {
    if (bd.disposed() || bd.width() == 0 || bd.height() == 0) return;
    const bool smooth = smoothing && smoothBitmaps;
    m = drawrules::bitmapPlacement(m, smooth, snapping);
    Rect local = bd.rect();
    const IBox reach = outerBox(m.transformRect(local), 1);
    if (intersect(reach, t.clip).empty()) return;
    ++stats->objectsDrawn;
    if (t.ahead) {
      // A tinted picture is drawn from a tinted copy of its pixels, which the cache keeps.
      const SplitCt sc = split(ct);
      if (!sc.inner.isIdentity() && !outOfTime(t, bd.width(), bd.height())) transformedBitmap(bd, sc.inner);
      return;
    }
    if (t.frame && !drawrules::wholePixelShift(m)) {
      inBands(t, reach, [&](Target& band) { placeBitmap(bd, m, ct, smooth, band, mode); });
      return;
    }
    placeBitmap(bd, m, ct, smooth, t, mode);
  }

  void placeBitmap(const BitmapData& bd, const Matrix& m, const ColorTransform& ct, bool smooth, Target& t,
                   BlendMode mode) {
    if (!t.maskMode && placeDirect(bd, m, ct, smooth, t, mode)) return;
    settle();
    cairo_t* cr = t.cr;
    cairo_save(cr);
    setMatrix(cr, m);
    cairo_set_antialias(cr, antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    cairo_rectangle(cr, 0, 0, bd.width(), bd.height());
    if (t.maskMode) {
      cairo_set_source_rgba(cr, 0, 0, 0, 1);
      cairo_fill(cr);
      cairo_restore(cr);
      return;
    }
    SplitCt sc = split(ct);
    cairo_surface_t* src = transformedBitmap(bd, sc.inner);
    cairo_set_operator(cr, operatorFor(mode));
    cairo_set_source_surface(cr, src, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    if (sc.alpha >= 1) {
      cairo_fill(cr);
    } else if (antialias && m.b == 0 && m.c == 0) {
      cairo_new_path(cr);
      paintUnrotatedWithAlpha(cr, m, bd.width(), bd.height(), sc.alpha);
    } else {
      cairo_clip(cr);
      cairo_paint_with_alpha(cr, sc.alpha);
    }
    cairo_restore(cr);
  }

  // Below this many device pixels, a picture whose edges fall between pixels in view is left
  // to cairo whole: its rim would cost more cairo calls than the direct copy saves.
  static constexpr double kDirectRimMinArea = 256.0 * 256.0;
  static constexpr double kFadedMinEnlargement = 2;

  // An upright picture sampled at its nearest pixels, shown at its size or enlarged, is
  // copied or composited straight into the target's pixels: cairo's scaling path cost a whole-screen
  // fog enlarged four times over a millisecond a frame. Pixels its edges only partly cover are
  // still drawn by cairo, under clips of their own. False when the picture is not such a one.
  bool placeDirect(const BitmapData& bd, const Matrix& m, const ColorTransform& ct, bool smooth, Target& t,
                   BlendMode mode) {
    // Narrowed pictures (a window smaller than the stage) take a new source pixel for nearly
    // every device pixel: made eight at a time they cost less than through cairo, one at a
    // time more. Squeezed only in height, as the title's second fog breathes, each device row
    // is still a row enlarged.
    const double narrowest = nearest::wideLanesInUse() ? 0.5 : 1;
    if (mode != BlendMode::Normal || m.b != 0 || m.c != 0 || !(m.a >= narrowest) || !(m.d > 0)) return false;
    if (smooth && !drawrules::wholePixelShift(m)) return false;
    const SplitCt sc = split(ct);
    // A fade is made into the picture's own pixels first: worth it where the picture is
    // enlarged, which cairo's scaling path draws slowly.
    if (sc.alpha < 1 && !(sc.alpha > 0 && m.a * m.d >= kFadedMinEnlargement)) return false;
    const std::optional<PixelBox> view = directView(t);
    if (!view) return false;
    const int w = bd.width(), h = bd.height();
    const nearest::Coverage cover = nearest::covered(m.tx, m.ty, m.a * w, m.d * h, antialias);
    const PixelBox inner = intersect(cover.inner, *view), outer = intersect(cover.outer, *view);
    if (inner.empty()) return false;
    const bool rim = outer != inner;
    if (rim && m.a * w * m.d * h < kDirectRimMinArea) return false;
    cairo_surface_t* const shown = transformedBitmap(bd, sc.inner);
    if (!isPixelImage(shown)) return false;
    cairo_surface_t* const src = sc.alpha < 1 ? fadedBitmap(bd, sc.inner, sc.alpha) : shown;
    if (!src) return false;
    Waiting& wt = waitFor(t.surface, src, inner);
    for (int x = inner.x0; x < inner.x1; ++x) wt.ix[x - inner.x0] = std::clamp(nearest::sampleIndex(m.tx, m.a, x), 0, w - 1);
    for (int y = inner.y0; y < inner.y1; ++y) wt.iy[y - inner.y0] = std::clamp(nearest::sampleIndex(m.ty, m.d, y), 0, h - 1);
    if (rim) {
      settle();
      cairo_t* cr = t.cr;
      auto piece = [&](int px0, int py0, int px1, int py1) {
        if (px1 <= px0 || py1 <= py0) return;
        beginStrip(cr, px0, py0, px1, py1, m);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_set_source_surface(cr, shown, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
        if (sc.alpha < 1) {
          // As a translucent picture's rim is drawn anywhere else.
          cairo_clip(cr);
          cairo_paint_with_alpha(cr, sc.alpha);
        } else {
          cairo_fill(cr);
        }
        cairo_restore(cr);
      };
      stripsAround(inner.x0, inner.y0, inner.x1, inner.y1, outer.x0, outer.y0, outer.x1, outer.y1, piece);
    }
    return true;
  }

  // The next waiting picture: src (an image surface of 32-bit pixels) drawn in box of target,
  // its samples left for the caller to fill.
  Waiting& waitFor(cairo_surface_t* target, cairo_surface_t* src, const PixelBox& box) {
    if (waitingOn != target) {
      settle();
      cairo_surface_flush(target);
      waitingOn = target;
      waitingDst = {reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(target)),
                    cairo_image_surface_get_stride(target) / 4,
                    cairo_image_surface_get_format(target) == CAIRO_FORMAT_RGB24};
    }
    if (waiting.size() == waitingCount) waiting.emplace_back();
    Waiting& wt = waiting[waitingCount++];
    cairo_surface_flush(src);
    wt.src.reset(cairo_surface_reference(src));
    wt.from = {reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(src)),
               cairo_image_surface_get_stride(src) / 4, cairo_image_surface_get_format(src) == CAIRO_FORMAT_RGB24};
    wt.box = box;
    wt.ix.resize(std::size_t(box.w()));
    wt.iy.resize(std::size_t(box.h()));
    return wt;
  }

  static bool isPixelImage(cairo_surface_t* s) {
    if (cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE) return false;
    const cairo_format_t f = cairo_image_surface_get_format(s);
    return f == CAIRO_FORMAT_ARGB32 || f == CAIRO_FORMAT_RGB24;
  }

  // The pixels of t that can be written directly: all of its clip, when its surface holds
  // 32-bit pixels and the clip is a box of whole pixels.
  static std::optional<PixelBox> directView(const Target& t) {
    if (!isPixelImage(t.surface)) return std::nullopt;
    const PixelBox surfaceBox{0, 0, cairo_image_surface_get_width(t.surface), cairo_image_surface_get_height(t.surface)};
    const PixelBox view = intersect(t.clip, surfaceBox);
    if (!clipIsExactly(t.cr, view)) return std::nullopt;
    return view;
  }

  // A finished picture at whole pixels, drawn as direct pictures are: cached groups (the
  // field's bottom bar, buttons, glowing texts) went through cairo's composite on every frame.
  bool compositeDirect(Target& t, cairo_surface_t* s, int x, int y) {
    if (!isPixelImage(s)) return false;
    const std::optional<PixelBox> view = directView(t);
    if (!view) return false;
    const PixelBox box = intersect(PixelBox{x, y, x + cairo_image_surface_get_width(s), y + cairo_image_surface_get_height(s)}, *view);
    if (box.empty()) return true;
    Waiting& wt = waitFor(t.surface, s, box);
    for (int i = 0; i < box.w(); ++i) wt.ix[i] = box.x0 - x + i;
    for (int i = 0; i < box.h(); ++i) wt.iy[i] = box.y0 - y + i;
    return true;
  }

  // Saves the state and clips to a box of device pixels, drawing then placed by m; the
  // caller restores.
  static void beginStrip(cairo_t* cr, double x0, double y0, double x1, double y1, const Matrix& m) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_clip(cr);
    setMatrix(cr, m);
  }

  // The four strips of the outer box (o) around the inner one (i), each given to piece as
  // (x0, y0, x1, y1).
  template <class N, class Piece>
  static void stripsAround(N ix0, N iy0, N ix1, N iy1, N ox0, N oy0, N ox1, N oy1, Piece&& piece) {
    piece(ox0, oy0, ox1, iy0);
    piece(ox0, iy1, ox1, oy1);
    piece(ox0, iy0, ix0, iy1);
    piece(ix1, iy0, ox1, iy1);
  }

  // Whether cairo's clip is the box of whole pixels and nothing else: a scrolling window
  // placed between pixels clips its edge pixels in part, which only cairo can draw.
  static bool clipIsExactly(cairo_t* cr, const PixelBox& box) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
    cairo_restore(cr);
    bool exact = false;
    if (list->status == CAIRO_STATUS_SUCCESS && list->num_rectangles == 1) {
      const cairo_rectangle_t& r = list->rectangles[0];
      exact = r.x == box.x0 && r.y == box.y0 && r.width == box.w() && r.height == box.h();
    }
    cairo_rectangle_list_destroy(list);
    return exact;
  }

  // A translucent bitmap clipped to its own edges where they fall between pixels makes cairo
  // composite all of it through a coverage mask, about twice the cost of a plain composite
  // (a tinted fog over the whole field). Its whole pixels are painted under a clip on pixel
  // edges instead, and only the rim of part-covered pixels under its own edges: the same
  // pixels, since each pixel's coverage is the same.
  static void paintUnrotatedWithAlpha(cairo_t* cr, const Matrix& m, int w, int h, double alpha) {
    const double xa = m.tx, xb = m.tx + m.a * w, ya = m.ty, yb = m.ty + m.d * h;
    const double x0 = std::min(xa, xb), x1 = std::max(xa, xb), y0 = std::min(ya, yb), y1 = std::max(ya, yb);
    const double ix0 = std::ceil(x0), ix1 = std::floor(x1), iy0 = std::ceil(y0), iy1 = std::floor(y1);
    const double ox0 = std::floor(x0), ox1 = std::ceil(x1), oy0 = std::floor(y0), oy1 = std::ceil(y1);
    auto piece = [&](double px0, double py0, double px1, double py1) {
      if (px1 <= px0 || py1 <= py0) return;
      beginStrip(cr, px0, py0, px1, py1, m);
      cairo_rectangle(cr, 0, 0, w, h);
      cairo_clip(cr);
      cairo_paint_with_alpha(cr, alpha);
      cairo_restore(cr);
    };
    if (ix1 <= ix0 || iy1 <= iy0) {  // no whole pixel inside: one piece
      piece(ox0, oy0, ox1, oy1);
      return;
    }
    piece(ix0, iy0, ix1, iy1);
    stripsAround(ix0, iy0, ix1, iy1, ox0, oy0, ox1, oy1, piece);
  }

  // ---- custom content ----

  // counted: already counted as drawn, and as a cache miss when it was one.
  void drawCustom(const CustomContent& cc, const Matrix& m, const ColorTransform& ct, Target& t,
                  BlendMode mode, bool counted = false) {
    Rect cb = cc.contentBounds();
    IBox box = outerBox(m.transformRect(cb), 2);
    if (cb.isEmpty() || intersect(box, t.clip).empty() || !invertible(m)) return;
    if (!counted) ++stats->objectsDrawn;
    SplitCt sc = split(ct);
    std::string key = cc.contentCacheKey();
    // Content without a key, or too large to keep, is drawn afresh on every frame.
    if (t.ahead && (key.empty() || double(box.w()) * box.h() > kMaxCachedArea)) return;
    bool plain = sc.inner.isIdentity() && sc.alpha >= 1 && operatorFor(mode) == CAIRO_OPERATOR_OVER &&
                 !isCustomBlend(mode);
    if (key.empty() && (plain || t.maskMode)) {
      settle();
      cairo_save(t.cr);
      setMatrix(t.cr, m);
      cairo_set_antialias(t.cr, CAIRO_ANTIALIAS_DEFAULT);
      cc.paintContent(t.cr);
      cairo_restore(t.cr);
      return;
    }
    int ix = pixelFloor(m.tx), iy = pixelFloor(m.ty);
    Matrix mq = m;
    mq.tx = key.empty() ? m.tx - ix : quantize(m.tx - ix);
    mq.ty = key.empty() ? m.ty - iy : quantize(m.ty - iy);
    KeyBuilder k;
    RenderCache::Entry* e = nullptr;
    if (!key.empty() && double(box.w()) * box.h() <= kMaxCachedArea) {
      k.s = "C";
      k.addStr(key).add(mq.a).add(mq.b).add(mq.c).add(mq.d).add(mq.tx).add(mq.ty).addCt(sc.inner);
      e = cache.find(k.s);
      if (e) ++stats->cacheHits;
    }
    if (!e && outOfTime(t, box.w(), box.h())) return;
    if (!e && k.s.empty() && t.frame) {
      // Drawn only where it shows: a picture of the part in view, made for each band.
      ++stats->cacheMisses;
      inBands(t, box, [&](Target& band) {
        Target inner = band;
        inner.frame = false;
        drawCustom(cc, m, ct, inner, mode, true);
      });
      return;
    }
    CairoSurfacePtr fresh;
    int ox = 0, oy = 0;
    if (!e) {
      if (!counted) ++stats->cacheMisses;
      IBox rb = outerBox(mq.transformRect(cb), 2);
      if (k.s.empty()) {
        // Uncached: only the visible part.
        IBox clipRel{t.clip.x0 - ix, t.clip.y0 - iy, t.clip.x1 - ix, t.clip.y1 - iy};
        rb = intersect(rb, clipRel);
      }
      if (rb.empty() || rb.w() > kMaxGroupSide || rb.h() > kMaxGroupSide) return;
      fresh = newSurface(rb.w(), rb.h());
      if (!fresh) return;
      CairoPtr c(cairo_create(fresh.get()));
      setMatrix(c.get(), mq * translation(-rb.x0, -rb.y0));
      cc.paintContent(c.get());
      c.reset();
      cairo_surface_flush(fresh.get());
      pixelops::applyColorTransform(fresh.get(), sc.inner);
      ox = rb.x0, oy = rb.y0;
      if (!k.s.empty()) {
        e = &cache.put(k.s, std::move(fresh), ox, oy);
      }
    }
    if (e) {
      composite(t, e->surface.get(), ix + e->offsetX, iy + e->offsetY, sc.alpha, mode);
    } else {
      composite(t, fresh.get(), ix + ox, iy + oy, sc.alpha, mode);
    }
  }

  // ---- the tree ----

  // An object's own pixels and its children, without its grouping effects.
  void drawContent(const DisplayObject& o, Matrix m, const ColorTransform& ct, Target& t,
                   BlendMode leafMode) {
    if (const auto& sr = o.scrollRect()) {
      cairo_save(t.cr);
      setMatrix(t.cr, m);
      cairo_rectangle(t.cr, 0, 0, sr->width, sr->height);
      cairo_identity_matrix(t.cr);
      cairo_clip(t.cr);
      Target inner = t;
      double x1, y1, x2, y2;
      cairo_clip_extents(t.cr, &x1, &y1, &x2, &y2);
      inner.clip = intersect(t.clip, outerBox({x1, y1, x2 - x1, y2 - y1}, 0));
      m = translation(-sr->x, -sr->y) * m;
      drawOwn(o, m, ct, inner, leafMode);
      drawChildren(o, m, ct, inner);
      cairo_restore(t.cr);
      return;
    }
    drawOwn(o, m, ct, t, leafMode);
    drawChildren(o, m, ct, t);
  }

  void drawOwn(const DisplayObject& o, const Matrix& m, const ColorTransform& ct, Target& t,
               BlendMode mode) {
    if (const Graphics* g = o.drawnGraphics()) drawGraphics(*g, m, ct, t, mode);
    if (auto* b = dynamic_cast<const Bitmap*>(&o)) {
      if (b->bitmapData()) drawBitmapData(*b->bitmapData(), m, ct, b->smoothing(), t, mode, b->pixelSnapping());
    }
    if (const CustomContent* c = o.customContent()) drawCustom(*c, m, ct, t, mode);
  }

  void drawChildren(const DisplayObject& o, const Matrix& m, const ColorTransform& ct, Target& t) {
    if (const DisplayObjectContainer* c = o.asContainer()) {
      for (const auto& ch : c->children()) node(*ch, m, ct, t, false, BlendMode::Normal);
    }
  }

  // root: the object is drawn without its own transform, colour transform and visibility
  // (BitmapData::draw), with rootMode as its blend mode.
  void node(const DisplayObject& o, const Matrix& parent, const ColorTransform& parentCt,
            Target& t, bool root, BlendMode rootMode) {
    if (!root && !o.visible()) return;
    if (!root && o.isMask() && !t.maskMode) return;
    Matrix m = root ? parent : o.matrix() * parent;
    ColorTransform ct = parentCt;
    if (!root) ct.concat(o.colorTransform());
    if (!t.maskMode && invisible(ct)) return;
    BlendMode mode = root ? rootMode : o.blendMode();
    const bool needsGroup = !t.maskMode && drawrules::drawnAsGroup(o, mode, ct);
    if (!needsGroup) {
      drawContent(o, m, ct, t, mode == BlendMode::Layer ? BlendMode::Normal : mode);
      return;
    }
    group(o, m, ct, t, mode);
  }

  void group(const DisplayObject& o, const Matrix& m, const ColorTransform& ct, Target& t,
             BlendMode mode) {
    if (!invertible(m)) return;
    Rect lb = o.localBounds(true);
    if (lb.isEmpty()) return;
    int pad = 0;
    for (const auto& f : o.filters()) pad += pixelops::filterPadding(f, filterScale);
    SplitCt sc = split(ct);
    bool cacheable = (o.cacheAsBitmap() || !o.filters().empty()) && !o.mask();
    KeyBuilder k;
    int ix = pixelFloor(m.tx), iy = pixelFloor(m.ty);
    Matrix mq = m;
    mq.tx = m.tx - ix;
    mq.ty = m.ty - iy;
    if (cacheable) {
      SceneHasher h;
      if (hashSubtree(o, h, true)) {
        mq.tx = quantize(mq.tx);
        mq.ty = quantize(mq.ty);
        k.s = "S";
        k.add(h.h).add(mq.a).add(mq.b).add(mq.c).add(mq.d).add(mq.tx).add(mq.ty).addCt(sc.inner);
        k.add(antialias).add(smoothBitmaps).add(filterScale);
      }
    }
    IBox rb = outerBox(mq.transformRect(lb), 1 + pad);
    if (!k.s.empty() && (rb.w() > kMaxGroupSide || rb.h() > kMaxGroupSide)) k.s.clear();
    if (k.s.empty()) {
      IBox clipRel{t.clip.x0 - ix - pad, t.clip.y0 - iy - pad, t.clip.x1 - ix + pad,
                   t.clip.y1 - iy + pad};
      rb = intersect(rb, clipRel);
    } else {
      IBox onTarget{rb.x0 + ix, rb.y0 + iy, rb.x1 + ix, rb.y1 + iy};
      if (intersect(onTarget, t.clip).empty()) return;
    }
    if (rb.empty() || rb.w() > kMaxGroupSide || rb.h() > kMaxGroupSide) return;
    if (k.s.empty() && t.frame) {
      // A picture of the part in view, made for each band.
      const IBox reach{rb.x0 + ix, rb.y0 + iy, rb.x1 + ix, rb.y1 + iy};
      inBands(t, reach, [&](Target& band) {
        Target inner = band;
        inner.frame = false;
        group(o, m, ct, inner, mode);
      });
      return;
    }

    RenderCache::Entry* e = k.s.empty() ? nullptr : cache.find(k.s);
    if (e) {
      ++stats->cacheHits;
      composite(t, e->surface.get(), ix + e->offsetX, iy + e->offsetY, sc.alpha, mode);
      return;
    }
    bool groupAhead = false;
    std::size_t aheadPartsFrom = 0;
    if (t.ahead) {
      // What is drawn inside first, placed as in the group's own picture; then the picture,
      // when the group keeps one and time is left to make it.
      Target inner = t;
      inner.clip = {0, 0, rb.w(), rb.h()};
      const int waits = aheadWaits;
      aheadPartsFrom = cache.putAhead();
      drawContent(o, mq * translation(-rb.x0, -rb.y0), sc.inner, inner, BlendMode::Normal);
      if (k.s.empty() || outOfTime(t, rb.w(), rb.h()) || aheadWaits != waits) return;
      groupAhead = true;
    }
    if (!k.s.empty()) ++stats->cacheMisses;
    CairoSurfacePtr s = newSurface(rb.w(), rb.h());
    if (!s) return;
    {
      CairoPtr c(cairo_create(s.get()));
      Target inner{c.get(), s.get(), {0, 0, rb.w(), rb.h()}, false};
      Matrix local = mq * translation(-rb.x0, -rb.y0);
      drawContent(o, local, sc.inner, inner, BlendMode::Normal);
      settle();
      if (o.mask()) {
        const DisplayObject& mk = *o.mask();
        // The mask sits where it is in its own tree, relative to the masked object.
        Matrix maskDevice = mk.concatenatedMatrix() * o.concatenatedMatrix().inverted() * local;
        // Coverage alone, a byte a pixel: the mask's pictures and shapes are drawn by cairo
        // alone in mask mode, which gives an alpha-only picture the alpha a colour one has,
        // and only its alpha is laid over the content.
        CairoSurfacePtr ms(cairo_image_surface_create(CAIRO_FORMAT_A8, rb.w(), rb.h()));
        if (ms && cairo_surface_status(ms.get()) == CAIRO_STATUS_SUCCESS) {
          CairoPtr mc(cairo_create(ms.get()));
          Target mt{mc.get(), ms.get(), {0, 0, rb.w(), rb.h()}, true};
          Matrix maskParent = mk.matrix().inverted() * maskDevice;
          maskNode(mk, maskParent, mt);
          settle();
          mc.reset();
          cairo_set_operator(c.get(), CAIRO_OPERATOR_DEST_IN);
          cairo_set_source_surface(c.get(), ms.get(), 0, 0);
          cairo_paint(c.get());
        }
      }
    }
    cairo_surface_flush(s.get());
    for (const auto& f : o.filters()) pixelops::applyFilter(s.get(), f, filterScale);
    if (!k.s.empty()) {
      e = &cache.put(k.s, std::move(s), rb.x0, rb.y0);
      // A frame draws the group's picture alone: what it was made of need not be kept.
      if (groupAhead) cache.dropUndrawnAheadSince(aheadPartsFrom, k.s);
      composite(t, e->surface.get(), ix + e->offsetX, iy + e->offsetY, sc.alpha, mode);
    } else {
      composite(t, s.get(), ix + rb.x0, iy + rb.y0, sc.alpha, mode);
    }
  }

  // A mask draws its coverage whether or not it is visible itself.
  void maskNode(const DisplayObject& mk, const Matrix& parent, Target& t) {
    Matrix m = mk.matrix() * parent;
    drawContent(mk, m, ColorTransform{}, t, BlendMode::Normal);
  }

  // The wanted pieces not on the stage, into the cache, as the next frame would draw them
  // under the last frame's base; false when time ran out first.
  bool drawAhead(Stage& stage, std::chrono::steady_clock::time_point deadline) {
    if (framed != &stage || framedWidth <= 0 || framedHeight <= 0) return false;
    // Whatever else waits to be made, what was just made is drawn with the time left.
    const bool allMade = stage.drawAhead().makeNext(deadline);
    stage.drawAhead().listen(aheadReleased);
    const DrawAhead& wants = stage.drawAhead();
    // Nothing wanted any more: the screen that opened drew what it needed, and the pictures
    // of the others would only weigh on memory.
    if (wants.empty() && cache.holdsUndrawnAhead()) cache.dropUndrawnAhead();
    if (wants.revision() == aheadRevision && aheadDone && cache.frame() - aheadFrame < kAheadRefreshFrames)
      return allMade;
    aheadRevision = wants.revision();
    aheadFrame = cache.frame();
    aheadDeadline = deadline;
    aheadLeft = false;
    aheadWaits = 0;
    ++aheadWalk;
    Stats scratch;
    Stats* const frameStats = stats;
    stats = &scratch;
    antialias = stage.quality() != StageQuality::Low;
    smoothBitmaps = stage.quality() != StageQuality::Low;
    filterScale = std::sqrt(std::fabs(framedBase.a * framedBase.d - framedBase.b * framedBase.c));
    // Drawing ahead draws nothing, but clips (scrolled windows) still need a context.
    cairo_rectangle_t extents{0, 0, double(framedWidth), double(framedHeight)};
    CairoSurfacePtr nowhere(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents));
    CairoPtr cr(cairo_create(nowhere.get()));
    Target t{cr.get(), nowhere.get(), {0, 0, framedWidth, framedHeight}, false, false, true};
    cache.setDrawingAhead(true);
    for (const DrawAhead::Want& want : wants.wants()) {
      cache.setAheadFor(want.name);
      for (const DrawAhead::Piece& p : want.pieces) {
        if (aheadLeft) break;
        pieceAhead(p, t);
      }
    }
    cache.setDrawingAhead(false);
    stats = frameStats;
    if (!aheadLeft) {
      // A walk that went through every piece tells which work is still wanted.
      for (auto it = onWorkers.begin(); it != onWorkers.end();)
        it = it->second.askedOnWalk == aheadWalk ? std::next(it) : onWorkers.erase(it);
    }
    aheadDone = !aheadLeft && aheadWaits == 0;
    return aheadDone && allMade;
  }

  // One wanted piece, placed within its containers as it will show.
  void pieceAhead(const DrawAhead::Piece& p, Target& t) {
    const auto object = p.object.lock();
    if (!object || object->stage()) return;  // gone, or drawn by the frames
    Matrix m = object->matrix();
    ColorTransform ct = withoutFade(object->colorTransform());
    std::vector<ColorTransform> outer;
    bool placed = true;
    const DisplayObject* top = nullptr;
    for (const auto& w : p.within) {
      const auto c = w.lock();
      if (!c) {
        placed = false;
        break;
      }
      m = m * c->matrix();
      outer.push_back(withoutFade(c->colorTransform()));
      top = c.get();
    }
    if (!placed) return;
    // Above the last container, the stage's own transforms.
    for (const DisplayObject* a = top ? top->parent() : nullptr; a && !dynamic_cast<const Stage*>(a); a = a->parent()) {
      m = m * a->matrix();
      outer.push_back(a->colorTransform());
    }
    ColorTransform whole;
    for (auto it = outer.rbegin(); it != outer.rend(); ++it) whole.concat(*it);
    whole.concat(ct);
    if (!object->visible() || invisible(whole)) return;
    node(*object, m * framedBase, whole, t, true, object->blendMode());
  }

  // A colour transform without its plain fade, as a screen shows once faded in.
  static ColorTransform withoutFade(ColorTransform ct) {
    if (ct.alphaOffset == 0) ct.alphaMultiplier = 1;
    return ct;
  }

  void beginFrame(Stats& s) {
    stats = &s;
    s = Stats{};
  }
  void endFrame() {
    settle();
    stats->cacheBytes = cache.bytes();
    cache.endFrame();
  }
  // How far the drawing of a subtree decides the pixels of a box by itself. Opaque upright
  // pictures drawn before anything else write their whole pixels whatever lies under them,
  // so the clear is needed only where they leave gaps.
  enum class Opening { Open, Covered, Stopped };
  static constexpr std::size_t kMaxCoverParts = 64;

  // Walks o's drawing in order while it is only opaque pictures (or nothing), adding the
  // whole pixels each writes to parts: upright, untinted, unblended. Containers on the way
  // may hold nothing else of their own.
  Opening opening(const DisplayObject& o, const Matrix& m, const IBox& box, std::vector<PixelBox>& parts) const {
    if (o.drawnGraphics() && !o.drawnGraphics()->empty()) return Opening::Stopped;
    if (o.customContent()) return Opening::Stopped;
    if (auto* b = dynamic_cast<const Bitmap*>(&o)) {
      const auto& bd = b->bitmapData();
      if (!bd || bd->disposed() || bd->width() == 0 || bd->height() == 0) return Opening::Open;
      if (bd->transparent() || parts.size() >= kMaxCoverParts) return Opening::Stopped;
      const bool smooth = b->smoothing() && smoothBitmaps;
      const Matrix p = drawrules::bitmapPlacement(m, smooth, b->pixelSnapping());
      if (p.b != 0 || p.c != 0 || !(p.a > 0) || !(p.d > 0) || (smooth && !drawrules::wholePixelShift(p)))
        return Opening::Stopped;
      const PixelBox in = intersect(nearest::covered(p.tx, p.ty, p.a * bd->width(), p.d * bd->height(), antialias).inner, box);
      if (!in.empty()) parts.push_back(in);
      return coveredBy(parts, box) ? Opening::Covered : Opening::Open;
    }
    const DisplayObjectContainer* c = o.asContainer();
    if (!c) return Opening::Stopped;
    for (const auto& ch : c->children()) {
      if (!ch->visible() || ch->isMask()) continue;
      if (ch->scrollRect() || !ch->colorTransform().isIdentity() || ch->blendMode() != BlendMode::Normal ||
          drawrules::drawnAsGroup(*ch, ch->blendMode(), ch->colorTransform()))
        return Opening::Stopped;
      const Opening next = opening(*ch, ch->matrix() * m, box, parts);
      if (next != Opening::Open) return next;
    }
    return Opening::Open;
  }

  // The parts of box that the stage's first pictures leave to its background colour.
  std::vector<PixelBox> showingBackground(const Stage& stage, const Matrix& base, const IBox& box) const {
    std::vector<PixelBox> parts;
    opening(stage, base, box, parts);
    return uncoveredBy(parts, box);
  }

  // The stage within box, on its colour where its first pictures leave gaps; a whole frame
  // also has the web views painted over it.
  void drawStage(const Stage& stage, cairo_surface_t* target, const Matrix& base, const IBox& box, bool whole) {
    CairoPtr cr(cairo_create(target));
    if (!whole) {
      cairo_rectangle(cr.get(), box.x0, box.y0, box.w(), box.h());
      cairo_clip(cr.get());
    }
    antialias = stage.quality() != StageQuality::Low;
    smoothBitmaps = stage.quality() != StageQuality::Low;
    // Where opaque pictures drawn first cover the box, a clear under them would never show.
    const std::vector<PixelBox> clear = showingBackground(stage, base, box);
    if (!clear.empty()) {
      uint32_t c = stage.color();
      cairo_set_source_rgb(cr.get(), ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                           (c & 0xFF) / 255.0);
      for (const PixelBox& b : clear) cairo_rectangle(cr.get(), b.x0, b.y0, b.w(), b.h());
      cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
      cairo_fill(cr.get());
      cairo_set_operator(cr.get(), CAIRO_OPERATOR_OVER);
    }
    filterScale = std::sqrt(std::fabs(base.a * base.d - base.b * base.c));
    Target t{cr.get(), target, box, false, bands};
    for (const auto& ch : stage.children()) node(*ch, base, ColorTransform{}, t, false, BlendMode::Normal);
    settle();
    if (whole) WebLayer::paint(cr.get(), base);
  }

  // Narrows the target to a caller's clip rectangle; false when nothing is left to draw.
  static bool clipTarget(Target& t, const std::optional<Rect>& clip) {
    if (!clip) return true;
    IBox cb{pixelFloor(clip->x), pixelFloor(clip->y), pixelFloor(clip->right()), pixelFloor(clip->bottom())};
    t.clip = intersect(t.clip, cb);
    if (t.clip.empty()) return false;
    cairo_rectangle(t.cr, t.clip.x0, t.clip.y0, t.clip.w(), t.clip.h());
    cairo_clip(t.cr);
    return true;
  }
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}
Renderer::~Renderer() = default;

void Renderer::renderStage(const Stage& stage, cairo_surface_t* target, const Matrix& base) {
  impl_->beginFrame(stats_);
  stats_.inBands = impl_->bands;
  cairo_surface_flush(target);
  const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
  impl_->framed = &stage;
  impl_->framedBase = base;
  impl_->framedWidth = w;
  impl_->framedHeight = h;
  impl_->drawStage(stage, target, base, {0, 0, w, h}, true);
  cairo_surface_flush(target);
  impl_->endFrame();
}

std::vector<PixelBox> Renderer::renderStageChanges(const Stage& stage, cairo_surface_t* target,
                                                   const Matrix& base) {
  const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
  FrameRecords now = FrameRecords::of(stage, base, w, h);
  const void* pixels = cairo_image_surface_get_data(target);
  const int stride = cairo_image_surface_get_stride(target);
  std::optional<std::vector<PixelBox>> boxes;
  if (impl_->shown && impl_->shownPixels == pixels && impl_->shownStride == stride) {
    const auto before = impl_->shown->digest();
    if (before && before == now.digest()) {
      boxes.emplace();
    } else {
      boxes = FrameRecords::changes(*impl_->shown, now);
    }
  }
  std::vector<PixelBox> drawn;
  if (boxes && !boxes->empty()) {
    // Whole bands of rows, in which a whole frame draws what depends on where drawing
    // starts: the same pixels.
    std::vector<bool> due((h + Impl::kBandRows - 1) / Impl::kBandRows, false);
    for (const PixelBox& b : *boxes)
      for (int i = std::max(0, b.y0) / Impl::kBandRows; i * Impl::kBandRows < std::min(h, b.y1); ++i) due[i] = true;
    for (std::size_t i = 0; i < due.size(); ++i) {
      if (!due[i]) continue;
      const int y0 = int(i) * Impl::kBandRows, y1 = std::min(h, y0 + Impl::kBandRows);
      if (!drawn.empty() && drawn.back().y1 == y0) {
        drawn.back().y1 = y1;
      } else {
        drawn.push_back({0, y0, w, y1});
      }
    }
    long long area = 0;
    for (const PixelBox& b : drawn) area += b.area();
    if (2 * area > (long long)w * h) boxes.reset();
  }
  if (boxes) impl_->framesSincePartial = 0;
  // A part can be drawn again only over a frame drawn in bands; an unchanged frame keeps
  // what is shown, however it was drawn.
  const bool partial = boxes && (impl_->shownInBands || boxes->empty());
  if (!partial) {
    // A frame that could have been drawn in part turns the bands on for the next ones.
    impl_->bands = impl_->framesSincePartial < Impl::kBandedWhileFrames;
    renderStage(stage, target, base);
    impl_->bands = true;
    impl_->shownInBands = impl_->framesSincePartial < Impl::kBandedWhileFrames;
    ++impl_->framesSincePartial;
    drawn.assign(1, PixelBox{0, 0, w, h});
  } else if (!drawn.empty()) {
    impl_->framed = &stage;
    impl_->framedBase = base;
    impl_->framedWidth = w;
    impl_->framedHeight = h;
    impl_->beginFrame(stats_);
    stats_.inBands = true;
    cairo_surface_flush(target);
    for (const PixelBox& b : drawn) impl_->drawStage(stage, target, base, b, false);
    cairo_surface_flush(target);
    impl_->endFrame();
  }
  impl_->shown = std::move(now);
  impl_->shownPixels = pixels;
  impl_->shownStride = stride;
  return drawn;
}

bool Renderer::drawAhead(Stage& stage, std::chrono::steady_clock::time_point deadline) {
  return impl_->drawAhead(stage, deadline);
}

void Renderer::forgetShownFrame() {
  impl_->shown.reset();
  impl_->shownInBands = false;
}

void Renderer::render(const DisplayObject& object, cairo_surface_t* target, const Matrix& base,
                      const ColorTransform& ct, BlendMode blendMode, std::optional<Rect> clip,
                      bool smoothing, bool withOwnTransform) {
  impl_->beginFrame(stats_);
  cairo_surface_flush(target);
  CairoPtr cr(cairo_create(target));
  Impl::Target t{cr.get(), target,
                 {0, 0, cairo_image_surface_get_width(target), cairo_image_surface_get_height(target)},
                 false};
  if (!Impl::clipTarget(t, clip)) {
    impl_->endFrame();
    return;
  }
  const Stage* st = object.stage();
  impl_->antialias = !st || st->quality() != StageQuality::Low;
  impl_->smoothBitmaps = smoothing && (!st || st->quality() != StageQuality::Low);
  impl_->filterScale = 1;
  if (withOwnTransform) {
    ColorTransform outer = ct;
    Matrix parent = base;
    impl_->node(object, parent, outer, t, false, BlendMode::Normal);
  } else {
    impl_->node(object, base, ct, t, true, blendMode);
  }
  impl_->settle();
  cr.reset();
  cairo_surface_flush(target);
  impl_->endFrame();
}

void Renderer::drawInto(BitmapData& dest, const DisplayObject& source, const Matrix& matrix,
                        const ColorTransform& ct, BlendMode blendMode, std::optional<Rect> clip,
                        bool smoothing) {
  if (dest.disposed()) return;
  render(source, dest.surface(), matrix, ct, blendMode, clip, true, false);
  (void)smoothing;
  dest.markChanged();
}

void Renderer::drawInto(BitmapData& dest, const BitmapData& source, const Matrix& matrix,
                        const ColorTransform& ct, BlendMode blendMode, std::optional<Rect> clip,
                        bool smoothing) {
  if (dest.disposed() || source.disposed()) return;
  impl_->beginFrame(stats_);
  // Drawing a bitmap into itself reads a copy.
  std::shared_ptr<BitmapData> copy;
  const BitmapData* src = &source;
  if (&source == &dest) {
    copy = source.clone();
    src = copy.get();
  }
  cairo_surface_flush(dest.surface());
  CairoPtr cr(cairo_create(dest.surface()));
  Impl::Target t{cr.get(), dest.surface(), {0, 0, dest.width(), dest.height()}, false};
  if (!Impl::clipTarget(t, clip)) {
    impl_->endFrame();
    return;
  }
  impl_->smoothBitmaps = true;
  impl_->antialias = true;
  if (isCustomBlend(blendMode)) {
    CairoSurfacePtr s = newSurface(dest.width(), dest.height());
    if (s) {
      CairoPtr c(cairo_create(s.get()));
      Impl::Target st{c.get(), s.get(), t.clip, false};
      impl_->drawBitmapData(*src, matrix, ct, smoothing, st, BlendMode::Normal);
      impl_->settle();
      c.reset();
      pixelops::blendCustom(dest.surface(), 0, 0, s.get(), blendMode, 1);
    }
  } else {
    impl_->drawBitmapData(*src, matrix, ct, smoothing, t, blendMode);
  }
  impl_->settle();
  cr.reset();
  dest.markChanged();
  impl_->endFrame();
}

Image Renderer::renderToImage(const Stage& stage) {
  BitmapData bd(stage.stageWidth(), stage.stageHeight(), false, 0xFF000000u);
  if (bd.disposed()) return {};
  renderStage(stage, bd.surface());
  bd.markChanged();
  return bd.toImage();
}

Image Renderer::renderToImage(const DisplayObject& object, int width, int height,
                              std::optional<uint32_t> background) {
  BitmapData bd(width, height, true, background ? (0xFF000000u | *background) : 0);
  if (bd.disposed()) return {};
  render(object, bd.surface(), Matrix{}, ColorTransform{}, BlendMode::Normal, std::nullopt, true,
         true);
  bd.markChanged();
  return bd.toImage();
}

bool Renderer::writePng(const Stage& stage, const std::string& path) {
  Renderer r;
  return writePng(r.renderToImage(stage), path);
}

bool Renderer::writePng(const DisplayObject& object, int width, int height,
                        const std::string& path) {
  Renderer r;
  return writePng(r.renderToImage(object, width, height), path);
}

bool Renderer::writePng(const Image& image, const std::string& path) {
  if (image.width <= 0 || image.height <= 0) return false;
  BitmapData bd(image, true);
  if (bd.disposed()) return false;
  cairo_surface_flush(bd.surface());
  return cairo_surface_write_to_png(bd.surface(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

void Renderer::setCacheBudget(std::size_t budgetBytes, std::size_t idleBytes) {
  impl_->cache.setBudget(budgetBytes, idleBytes);
}

void Renderer::clearCache() { impl_->cache.clear(); }

}  // namespace zen
