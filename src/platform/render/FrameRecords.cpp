#include "platform/render/FrameRecords.h"

#include <cmath>
#include <unordered_map>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"
#include "platform/render/DrawRules.h"
#include "platform/render/PixelOps.h"
#include "platform/render/SceneHash.h"
#include "platform/web/WebLayer.h"

namespace zen {

namespace {

// Groups larger than this are drawn only where they show, so what they draw depends on the
// part of the target being drawn.
constexpr int kMaxGroupSide = 4096;
// Above this share of the target changed, one whole frame costs no more than its parts.
constexpr double kWholeFrameShare = 0.5;
// More separate boxes than this are drawn as the one box around them.
constexpr std::size_t kMaxBoxes = 8;

bool invertible(const Matrix& m) {
  const double det = m.a * m.d - m.b * m.c;
  return det != 0 && std::isfinite(det);
}

Matrix translation(double x, double y) {
  Matrix t;
  t.tx = x;
  t.ty = y;
  return t;
}

// The pixels a vector drawing can touch: its paths, the widest line as the renderer strokes it
// in device pixels (joins and caps included), antialiasing and pixel hinting.
PixelBox graphicsBox(const Graphics& g, const Matrix& m) {
  const double scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
  double reach = 0;
  for (const auto& l : g.layers()) {
    if (!l.isStroke) continue;
    const LineStyle& ls = l.line;
    double w = ls.thickness <= 0 ? 1 : ls.scaleMode == LineScaleMode::Normal ? ls.thickness * scale : ls.thickness;
    if (ls.pixelHinting) w = std::max(1.0, std::round(std::min(w, 1e6))) + 1;
    const double join = ls.joints == JointStyle::Miter ? std::max(ls.miterLimit, 1.5) : 1.5;
    reach = std::max(reach, w / 2 * join);
  }
  Rect r = m.transformRect(g.bounds(false));
  if (!(reach < 1e6)) return {};
  const int grow = 2 + int(std::ceil(reach));
  if (r.isEmpty()) {
    // A straight line has paths without area; it still covers its length.
    if (!std::isfinite(r.x) || !std::isfinite(r.y)) return {};
    r.width = std::max(r.width, 1e-9);
    r.height = std::max(r.height, 1e-9);
  }
  return outerBox(r, grow);
}

}  // namespace

struct FrameRecordsWalk {
  FrameRecords& out;
  bool smoothBitmaps = true;
  double filterScale = 1;

  // m as drawn: a snapping picture's placement on whole pixels rather than where it stands.
  void push(const DisplayObject& o, SceneHasher& h, const Matrix& m, const ColorTransform& ct, BlendMode mode,
            uint64_t clip, const PixelBox& box) {
    h.add(m);
    h.add(ct);
    h.add(mode);
    h.add(clip);
    out.records_.push_back({&o, h.h, box});
  }

  void node(const DisplayObject& o, const Matrix& parent, const ColorTransform& parentCt, uint64_t clip) {
    if (!o.visible() || o.isMask()) return;
    Matrix m = o.matrix() * parent;
    ColorTransform ct = parentCt;
    ct.concat(o.colorTransform());
    if (drawrules::invisible(ct)) return;
    const BlendMode mode = o.blendMode();
    if (drawrules::drawnAsGroup(o, mode, ct)) {
      group(o, m, ct, mode, clip);
      return;
    }
    const BlendMode leafMode = mode == BlendMode::Layer ? BlendMode::Normal : mode;
    // Alpha keeps the target only where the object draws: it reaches past its own pixels.
    if (leafMode == BlendMode::Alpha) out.bounded_ = false;
    if (const auto& sr = o.scrollRect()) {
      // What lies under the clip depends on it: its change is a change of everything inside.
      SceneHasher c;
      c.add(clip);
      c.add(*sr);
      c.add(m);
      clip = c.h;
      m = translation(-sr->x, -sr->y) * m;
    }
    own(o, m, ct, leafMode, clip);
    if (const DisplayObjectContainer* c = o.asContainer())
      for (const auto& ch : c->children()) node(*ch, m, ct, clip);
  }

  void own(const DisplayObject& o, const Matrix& m, const ColorTransform& ct, BlendMode mode, uint64_t clip) {
    SceneHasher h;
    PixelBox box;
    bool draws = false;
    Matrix drawn = m;
    if (const Graphics* g = o.drawnGraphics(); g && !g->layers().empty()) {
      h.add(m);
      h.add(g->revision());
      for (const auto& l : g->layers()) {
        if (auto* bf = std::get_if<BitmapFill>(&l.fill)) {
          h.add(bf->bitmap.get());
          if (bf->bitmap) h.add(bf->bitmap->version());
        }
      }
      box = unite(box, graphicsBox(*g, m));
      draws = true;
    }
    if (auto* b = dynamic_cast<const Bitmap*>(&o)) {
      const BitmapData* bd = b->bitmapData().get();
      if (bd && !bd->disposed() && bd->width() > 0 && bd->height() > 0) {
        const Matrix placed = drawrules::bitmapPlacement(m, b->smoothing() && smoothBitmaps, b->pixelSnapping());
        h.add(bd);
        h.add(bd->version());
        h.add(b->smoothing());
        drawn = placed;
        box = unite(box, outerBox(placed.transformRect(bd->rect()), 1));
        draws = true;
      }
    }
    if (const CustomContent* cc = o.customContent()) {
      const std::string key = cc->contentCacheKey();
      if (key.empty()) {
        out.known_ = out.bounded_ = false;
        return;
      }
      h.addStr(key);
      // Its picture is kept at a quarter pixel of where it stands.
      box = unite(box, outerBox(m.transformRect(cc->contentBounds()), 3));
      draws = true;
    }
    if (draws) push(o, h, drawn, ct, mode, clip, box);
  }

  void group(const DisplayObject& o, const Matrix& m, const ColorTransform& ct, BlendMode mode, uint64_t clip) {
    if (!invertible(m)) return;
    const Rect lb = o.localBounds(true);
    if (lb.isEmpty()) return;
    SceneHasher h;
    if (!hashSubtree(o, h, true)) {
      out.known_ = out.bounded_ = false;
      return;
    }
    // A custom blend is written into the target's pixels past any clip; alpha reaches past
    // the group's own pixels.
    if (drawrules::isCustomBlend(mode) || mode == BlendMode::Alpha) out.bounded_ = false;
    int pad = 0;
    for (const auto& f : o.filters()) pad += pixelops::filterPadding(f, filterScale);
    // The group's picture lies on whole pixels within a quarter pixel of where it stands.
    const PixelBox box = outerBox(m.transformRect(lb), 2 + pad);
    if (box.w() > kMaxGroupSide || box.h() > kMaxGroupSide) out.bounded_ = false;
    push(o, h, m, ct, mode, clip, box);
  }
};

FrameRecords FrameRecords::of(const Stage& stage, const Matrix& base, int width, int height) {
  FrameRecords r;
  r.width_ = width;
  r.height_ = height;
  SceneHasher h;
  h.add(stage.color());
  h.add(stage.stageWidth());
  h.add(stage.stageHeight());
  h.add(stage.quality());
  h.add(base);
  h.add(width);
  h.add(height);
  // The web views are painted over the tree: a page that changed is a new frame too.
  if (const auto web = WebLayer::digest()) {
    h.add(*web);
  } else {
    r.known_ = false;
  }
  if (WebLayer::paintsAny()) r.bounded_ = false;
  r.header_ = h.h;
  FrameRecordsWalk walk{r};
  walk.smoothBitmaps = stage.quality() != StageQuality::Low;
  walk.filterScale = std::sqrt(std::fabs(base.a * base.d - base.b * base.c));
  for (const auto& ch : stage.children()) walk.node(*ch, base, ColorTransform{}, 0);
  return r;
}

std::optional<uint64_t> FrameRecords::digest() const {
  if (!known_) return std::nullopt;
  SceneHasher h;
  h.add(header_);
  h.add(records_.size());
  for (const Record& rec : records_) h.add(rec.hash);
  return h.h;
}

std::optional<std::vector<PixelBox>> FrameRecords::changes(const FrameRecords& before, const FrameRecords& now) {
  if (!before.known_ || !now.known_ || !before.bounded_ || !now.bounded_ || before.header_ != now.header_)
    return std::nullopt;
  std::unordered_map<const void*, std::size_t> index;
  index.reserve(before.records_.size());
  for (std::size_t i = 0; i < before.records_.size(); ++i) index.emplace(before.records_[i].object, i);
  std::vector<bool> matched(before.records_.size(), false);
  std::vector<PixelBox> boxes;
  const PixelBox target{0, 0, now.width_, now.height_};
  auto add = [&](const PixelBox& b) {
    const PixelBox c = intersect(b, target);
    if (!c.empty()) boxes.push_back(c);
  };
  // An object whose state is unchanged draws the same pixels as long as everything it is
  // drawn over and under stays in the same order.
  std::size_t lastKept = 0;
  bool anyKept = false;
  for (const Record& rec : now.records_) {
    const auto it = index.find(rec.object);
    if (it != index.end() && !matched[it->second]) {
      const Record& old = before.records_[it->second];
      matched[it->second] = true;
      if (old.hash == rec.hash && old.box == rec.box) {
        if (anyKept && it->second < lastKept) return std::nullopt;
        lastKept = it->second;
        anyKept = true;
        continue;
      }
      add(old.box);
    }
    add(rec.box);
  }
  for (std::size_t i = 0; i < before.records_.size(); ++i)
    if (!matched[i]) add(before.records_[i].box);
  long long area = 0;
  for (const PixelBox& b : boxes) area += b.area();
  if (double(area) > kWholeFrameShare * double(target.area())) return std::nullopt;
  if (boxes.size() > kMaxBoxes) {
    PixelBox all;
    for (const PixelBox& b : boxes) all = unite(all, b);
    boxes.assign(1, all);
    if (double(all.area()) > kWholeFrameShare * double(target.area())) return std::nullopt;
  }
  return boxes;
}

}  // namespace zen
