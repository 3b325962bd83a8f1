/*
 * Records drawing calls as commands and turns them, on demand, into an ordered list of fill and
 * stroke layers. Every drawing method ends in push(), which gives the drawing a new revision and
 * drops the derived data. layers() then rebuilds through compile(), and bounds() and hitTest()
 * replay those layers into a Cairo scratch context to measure or probe them. The const methods
 * fill mutable caches, so any new way of changing commands_ must invalidate them as push() and
 * clear() do.
 */
#include "platform/display/Graphics.h"

#include <algorithm>
#include <cmath>

#include "platform/display/CairoPath.h"

// GCC 12 with sanitizers reports members of the inactive alternatives of FillStyle as
// "maybe uninitialized" when a command is moved into the list; they are never read.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace zen {

namespace {

// One counter serves all Graphics objects, so two changed drawings do not share a revision. The
// first value given out is 2; 1 is what an untouched object starts with.
uint64_t nextRevision() {
  static uint64_t r = 1;
  return ++r;
}

// Control-point distance for a quarter ellipse drawn as one cubic.
constexpr double kKappa = 0.5522847498307936;

using Op = Graphics::PathOp;

// Coordinates a kind does not use stay 0. The end point is the last pair used: v[0..1] for Move
// and Line, v[2..3] for Quad, v[4..5] for Cubic.
Op op(Op::Kind k, double a = 0, double b = 0, double c = 0, double d = 0, double e = 0,
      double f = 0) {
  return Op{k, {a, b, c, d, e, f}};
}

// Starts at the rightmost point and goes round in four cubics, one per quadrant. With a radius of
// 10 the control points lie about 5.52 from the quadrant ends along the tangents.
void ellipseOps(std::vector<Op>& v, double cx, double cy, double rx, double ry) {
  double kx = rx * kKappa, ky = ry * kKappa;
  v.push_back(op(Op::Move, cx + rx, cy));
  v.push_back(op(Op::Cubic, cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry));
  v.push_back(op(Op::Cubic, cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy));
  v.push_back(op(Op::Cubic, cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry));
  v.push_back(op(Op::Cubic, cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy));
  v.push_back(op(Op::Close));
}

GradientFill makeGradient(GradientType type, std::vector<uint32_t> colors,
                          std::vector<double> alphas, std::vector<double> ratios,
                          std::optional<Matrix> matrix, SpreadMethod spread, double focal) {
  GradientFill g;
  g.type = type;
  // The three lists must stay parallel, so the surplus is cut: 3 colours, 2 alphas and 3 ratios
  // give a gradient of 2 stops.
  std::size_t n = std::min({colors.size(), alphas.size(), ratios.size()});
  colors.resize(n);
  alphas.resize(n);
  ratios.resize(n);
  g.colors = std::move(colors);
  g.alphas = std::move(alphas);
  g.ratios = std::move(ratios);
  if (matrix) {
    g.matrix = *matrix;
  } else {
    // The standard gradient square: 1638.4 units wide centred on the origin, i.e. the unit
    // box of the matrix is the square itself.
    g.matrix = Matrix{};
  }
  g.spread = spread;
  g.focalPointRatio = std::clamp(focal, -1.0, 1.0);
  return g;
}

}  // namespace

// All derived state is reset together; a stale bounds cache would otherwise outlive the path it
// measured.
void Graphics::push(Command c) {
  commands_.push_back(std::move(c));
  revision_ = nextRevision();
  compiled_ = false;
  boundsFill_.reset();
  boundsStroke_.reset();
}

void Graphics::clear() {
  commands_.clear();
  // An emptied drawing takes a new revision too, so pixels cached for the old contents no longer
  // match.
  revision_ = nextRevision();
  compiled_ = false;
  boundsFill_.reset();
  boundsStroke_.reset();
}

void Graphics::beginFill(uint32_t color, double alpha) {
  // NaN is replaced before clamping because std::clamp would let it through. An alpha of 1.5
  // becomes 1.
  push(BeginFill{SolidFill{color & 0xFFFFFF, std::clamp(std::isnan(alpha) ? 1.0 : alpha, 0.0, 1.0)}});
}

void Graphics::beginGradientFill(GradientType type, std::vector<uint32_t> colors,
                                 std::vector<double> alphas, std::vector<double> ratios,
                                 std::optional<Matrix> matrix, SpreadMethod spread,
                                 double focalPointRatio) {
  push(BeginFill{makeGradient(type, std::move(colors), std::move(alphas), std::move(ratios),
                              matrix, spread, focalPointRatio)});
}

void Graphics::beginBitmapFill(std::shared_ptr<BitmapData> bitmap, std::optional<Matrix> matrix,
                               bool repeat, bool smooth) {
  push(BeginFill{BitmapFill{std::move(bitmap), matrix.value_or(Matrix{}), repeat, smooth}});
}

void Graphics::endFill() { push(EndFill{}); }

void Graphics::lineStyle(double thickness, uint32_t color, double alpha, bool pixelHinting,
                         LineScaleMode scaleMode, CapsStyle caps, JointStyle joints,
                         double miterLimit) {
  // Only NaN switches lines off. A thickness of 0, or a negative one clamped to 0, still draws a
  // hairline.
  if (std::isnan(thickness)) {
    push(SetLine{std::nullopt});
    return;
  }
  LineStyle l;
  l.thickness = std::clamp(thickness, 0.0, 255.0);
  l.color = color & 0xFFFFFF;
  l.alpha = std::clamp(std::isnan(alpha) ? 1.0 : alpha, 0.0, 1.0);
  l.pixelHinting = pixelHinting;
  l.scaleMode = scaleMode;
  l.caps = caps;
  l.joints = joints;
  l.miterLimit = miterLimit;
  push(SetLine{l});
}

void Graphics::lineGradientStyle(GradientType type, std::vector<uint32_t> colors,
                                 std::vector<double> alphas, std::vector<double> ratios,
                                 std::optional<Matrix> matrix, SpreadMethod spread,
                                 double focalPointRatio) {
  push(LineGradient{makeGradient(type, std::move(colors), std::move(alphas), std::move(ratios),
                                 matrix, spread, focalPointRatio)});
}

void Graphics::moveTo(double x, double y) { push(Path{{op(Op::Move, x, y)}, false}); }

void Graphics::lineTo(double x, double y) { push(Path{{op(Op::Line, x, y)}, false}); }

void Graphics::curveTo(double cx, double cy, double ax, double ay) {
  push(Path{{op(Op::Quad, cx, cy, ax, ay)}, false});
}

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double ax,
                            double ay) {
  push(Path{{op(Op::Cubic, c1x, c1y, c2x, c2y, ax, ay)}, false});
}

void Graphics::drawRect(double x, double y, double w, double h) {
  // The shape begins with its Move, since compile() reads the first op to put the pen back at (x,
  // y).
  push(Path{{op(Op::Move, x, y), op(Op::Line, x + w, y), op(Op::Line, x + w, y + h),
             op(Op::Line, x, y + h), op(Op::Close)},
            true});
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
  if (std::isnan(eh)) eh = ew;
  // The ellipse sizes are full diameters, limited to half the box so that opposite corners cannot
  // overlap: w = 20 with ew = 30 gives rx = min(15, 10) = 10.
  double rx = std::min(std::fabs(ew) / 2, std::fabs(w) / 2);
  double ry = std::min(std::fabs(eh) / 2, std::fabs(h) / 2);
  // Written as a negation so that a NaN radius also falls back to the plain rectangle.
  if (!(rx > 0) || !(ry > 0)) {
    drawRect(x, y, w, h);
    return;
  }
  double kx = rx * kKappa, ky = ry * kKappa;
  double r = x + w, b = y + h;
  std::vector<Op> v;
  v.push_back(op(Op::Move, x + rx, y));
  v.push_back(op(Op::Line, r - rx, y));
  v.push_back(op(Op::Cubic, r - rx + kx, y, r, y + ry - ky, r, y + ry));
  v.push_back(op(Op::Line, r, b - ry));
  v.push_back(op(Op::Cubic, r, b - ry + ky, r - rx + kx, b, r - rx, b));
  v.push_back(op(Op::Line, x + rx, b));
  v.push_back(op(Op::Cubic, x + rx - kx, b, x, b - ry + ky, x, b - ry));
  v.push_back(op(Op::Line, x, y + ry));
  v.push_back(op(Op::Cubic, x, y + ry - ky, x + rx - kx, y, x + rx, y));
  v.push_back(op(Op::Close));
  push(Path{std::move(v), true});
}

void Graphics::drawCircle(double x, double y, double radius) {
  std::vector<Op> v;
  ellipseOps(v, x, y, radius, radius);
  push(Path{std::move(v), true});
}

void Graphics::drawEllipse(double x, double y, double w, double h) {
  std::vector<Op> v;
  // The arguments are a bounding box: x = 10 and w = 40 give centre 30 and radius 20.
  ellipseOps(v, x + w / 2, y + h / 2, w / 2, h / 2);
  push(Path{std::move(v), true});
}

// Replays the commands with a current fill, line style and pen, collecting the same segments into
// a fill path and a stroke path. For example beginFill, lineStyle(2), drawRect, endFill yields two
// layers, the fill and then its outline. Changing the line style midway splits the strokes but
// leaves the fill in one piece.
void Graphics::compile() const {
  layers_.clear();
  std::optional<FillStyle> fill;
  std::vector<Op> fillPath;
  bool fillHasDrawing = false;
  std::vector<Layer> pendingStrokes;  // lines drawn while a fill is open go over it
  std::optional<LineStyle> line;
  std::vector<Op> strokePath;
  bool strokeHasDrawing = false;
  Point pen{0, 0};

  // Must run before line changes, because the collected path belongs to the old style. A path
  // holding nothing but moves is discarded.
  auto flushStroke = [&]() {
    if (line && strokeHasDrawing) {
      Layer l;
      l.isStroke = true;
      l.line = *line;
      l.path = std::move(strokePath);
      (fill ? pendingStrokes : layers_).push_back(std::move(l));
    }
    strokePath.clear();
    strokeHasDrawing = false;
  };
  // The order matters: flushing first, while fill is still set, sends the last stroke to
  // pendingStrokes, which are then added after the fill. The fill variable is left as it was, so
  // the caller replaces or resets it.
  auto closeFill = [&]() {
    flushStroke();
    if (fill && fillHasDrawing) {
      Layer l;
      l.fill = *fill;
      l.path = std::move(fillPath);
      layers_.push_back(std::move(l));
    }
    for (auto& s : pendingStrokes) layers_.push_back(std::move(s));
    pendingStrokes.clear();
    fillPath.clear();
    fillHasDrawing = false;
  };

  for (const Command& c : commands_) {
    if (auto* bf = std::get_if<BeginFill>(&c)) {
      closeFill();
      fill = bf->fill;
    } else if (std::get_if<EndFill>(&c)) {
      closeFill();
      fill.reset();
    } else if (auto* sl = std::get_if<SetLine>(&c)) {
      flushStroke();
      line = sl->line;
    } else if (auto* lg = std::get_if<LineGradient>(&c)) {
      flushStroke();
      // Without a current line the gradient is dropped. A later lineStyle replaces the whole
      // style, gradient included.
      if (line) line->gradient = lg->gradient;
    } else if (auto* p = std::get_if<Path>(&c)) {
      for (const Op& o : p->ops) {
        if (o.kind == Op::Move) {
          if (fill) fillPath.push_back(o);
          if (line) strokePath.push_back(o);
          pen = {o.v[0], o.v[1]};
          continue;
        }
        if (o.kind != Op::Close) {
          if (fill) {
            // The pen may have been placed before the fill began: moveTo(10, 10), beginFill,
            // lineTo(50, 10) needs a starting Move to (10, 10) in the new path.
            if (fillPath.empty()) fillPath.push_back(op(Op::Move, pen.x, pen.y));
            fillHasDrawing = true;
          }
          if (line) {
            if (strokePath.empty()) strokePath.push_back(op(Op::Move, pen.x, pen.y));
            strokeHasDrawing = true;
          }
        }
        if (fill) fillPath.push_back(o);
        if (line) strokePath.push_back(o);
        if (o.kind == Op::Line) pen = {o.v[0], o.v[1]};
        if (o.kind == Op::Quad) pen = {o.v[2], o.v[3]};
        if (o.kind == Op::Cubic) pen = {o.v[4], o.v[5]};
      }
      // A closed shape leaves the pen where it began.
      if (p->closedShape && !p->ops.empty()) pen = {p->ops[0].v[0], p->ops[0].v[1]};
    }
  }
  // A fill left open at the end of the list is painted as if endFill had been called.
  closeFill();
  flushStroke();
  compiled_ = true;
}

// The reference is to the cache itself, whose contents are replaced by the first call after a
// further command.
const std::vector<Graphics::Layer>& Graphics::layers() const {
  if (!compiled_) compile();
  return layers_;
}

Rect Graphics::bounds(bool withStrokes) const {
  // The two answers differ, so each has its own cache.
  auto& cache = withStrokes ? boundsStroke_ : boundsFill_;
  if (cache) return *cache;
  Rect r;
  cairo_t* cr = scratchContext();
  for (const Layer& l : layers()) {
    if (l.isStroke && !withStrokes) {
      // Without widths, a line still covers its path.
      appendGraphicsPath(cr, l.path);
      double x1, y1, x2, y2;
      cairo_path_extents(cr, &x1, &y1, &x2, &y2);
      Rect b{x1, y1, x2 - x1, y2 - y1};
      // A horizontal line from (0, 0) to (100, 0) has height 0; the tiny size keeps its rectangle
      // from having no area.
      if (b.width == 0) b.width = 1e-9;
      if (b.height == 0) b.height = 1e-9;
      r = r.unionWith(b);
      continue;
    }
    appendGraphicsPath(cr, l.path);
    double x1, y1, x2, y2;
    if (l.isStroke) {
      applyLineStyle(cr, l.line);
      // Measures the outline the pen would leave, so line width, caps and joins count and the
      // style must be applied first.
      cairo_stroke_extents(cr, &x1, &y1, &x2, &y2);
    } else {
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
      cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    }
    r = r.unionWith({x1, y1, x2 - x1, y2 - y1});
  }
  cairo_new_path(cr);
  cache = r;
  return r;
}

// Any layer will do, so the search stops at the first hit. Colour and alpha are not consulted.
bool Graphics::hitTest(Point local) const {
  cairo_t* cr = scratchContext();
  bool hit = false;
  for (const Layer& l : layers()) {
    appendGraphicsPath(cr, l.path);
    if (l.isStroke) {
      applyLineStyle(cr, l.line);
      hit = cairo_in_stroke(cr, local.x, local.y);
    } else {
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
      hit = cairo_in_fill(cr, local.x, local.y);
    }
    if (hit) break;
  }
  // Clears the path left by the last layer, so the next user of the scratch context does not
  // inherit it.
  cairo_new_path(cr);
  return hit;
}

}  // namespace zen
