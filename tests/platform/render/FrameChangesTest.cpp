#include <gtest/gtest.h>

#include <cairo.h>

#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/CairoPath.h"
#include "platform/display/Make.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/FrameRecords.h"
#include "platform/render/Renderer.h"
#include "platform/text/TextField.h"

namespace zen {
namespace {

constexpr int kW = 160, kH = 330;

CairoSurfacePtr frame(int w = kW, int h = kH) {
  return CairoSurfacePtr(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h));
}

bool samePixels(cairo_surface_t* a, cairo_surface_t* b) {
  cairo_surface_flush(a);
  cairo_surface_flush(b);
  const int h = cairo_image_surface_get_height(a), stride = cairo_image_surface_get_stride(a);
  const int rowBytes = cairo_image_surface_get_width(a) * 4;
  for (int y = 0; y < h; ++y)
    if (std::memcmp(cairo_image_surface_get_data(a) + y * stride, cairo_image_surface_get_data(b) + y * stride,
                    rowBytes) != 0)
      return false;
  return true;
}

std::shared_ptr<BitmapData> pattern(int w, int h, bool transparent, uint32_t seed) {
  auto bd = std::make_shared<BitmapData>(w, h, transparent, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint32_t v = (x * 37 + y * 91 + seed * 13) % 251;
      const uint32_t a = transparent ? (v * 7) % 256 : 0xFF;
      bd->setPixel32(x, y, a << 24 | (v << 16) | ((255 - v) << 8) | ((v * 3) & 0xFF));
    }
  return bd;
}

// A screen with one of each kind of thing the renderer draws differently: an opaque
// backdrop, enlarged translucent pictures (smoothed, nearest and snapping), filled and
// stroked shapes, text, a glowing group, a cached group, blend modes, a clipped scrolling
// window and a faded layer.
struct Scene {
  std::shared_ptr<Stage> stage = make<Stage>(kW, kH);
  std::vector<std::shared_ptr<DisplayObject>> movers;
  std::shared_ptr<Sprite> scroller, layer;
  std::shared_ptr<Shape> redrawn;
  std::shared_ptr<BitmapData> painted;

  Scene() {
    stage->setColor(0x203040);
    stage->addChild(make<Bitmap>(pattern(kW, kH, false, 1)));
    auto fog = stage->addChild(make<Bitmap>(pattern(40, 50, true, 2), true));
    fog->setScaleX(4);
    fog->setScaleY(4);
    fog->setAlpha(0.7);
    auto near = stage->addChild(make<Bitmap>(pattern(30, 30, true, 3)));
    near->setScaleX(2.2);
    near->setScaleY(1.7);
    auto snap = stage->addChild(make<Bitmap>(pattern(20, 40, true, 4)));
    snap->setScaleX(3);
    snap->setScaleY(3);
    snap->setPixelSnapping(true);
    snap->setColorTransform(ColorTransform(0.8, 1, 0.6, 0.9, 20, 0, 0, 0));
    redrawn = stage->addChild(make<Shape>());
    redrawn->graphics().lineStyle(3, 0xFFFF00, 1, false, LineScaleMode::Normal, CapsStyle::Square,
                                  JointStyle::Miter, 4);
    redrawn->graphics().beginFill(0xFF0000, 0.6);
    redrawn->graphics().drawRect(0, 0, 30, 12);
    redrawn->graphics().endFill();
    redrawn->setScaleX(1.5);
    auto hairline = stage->addChild(make<Shape>());
    hairline->graphics().lineStyle(0, 0x00FFFF, 1, true);
    hairline->graphics().moveTo(0, 0);
    hairline->graphics().lineTo(40, 25);
    auto text = stage->addChild(make<TextField>());
    TextFormat f;
    f.size = 14;
    f.color = 0xFFFFFF;
    text->setDefaultTextFormat(f);
    text->setText("Lv 12345");
    text->setWidth(90);
    text->setHeight(24);
    auto glow = stage->addChild(make<Sprite>());
    glow->graphics().beginFill(0x40FF40);
    glow->graphics().drawCircle(0, 0, 9);
    glow->setFilters({GlowFilter{0xFFFF00, 1, 6, 6, 2, 1}});
    auto cached = stage->addChild(make<Sprite>());
    cached->setCacheAsBitmap(true);
    cached->addChild(make<Bitmap>(pattern(16, 16, true, 5)));
    auto added = stage->addChild(make<Shape>());
    added->graphics().beginFill(0x8080FF);
    added->graphics().drawCircle(8, 8, 8);
    added->setBlendMode(BlendMode::Add);
    scroller = stage->addChild(make<Sprite>());
    scroller->setScrollRect(Rect{0, 0, 50, 40});
    scroller->addChild(make<Bitmap>(pattern(80, 80, false, 6)));
    layer = stage->addChild(make<Sprite>());
    layer->setBlendMode(BlendMode::Layer);
    layer->setAlpha(0.6);
    layer->addChild(make<Bitmap>(pattern(24, 24, false, 7)));
    auto over = layer->addChild(make<Shape>());
    over->graphics().beginFill(0x000000, 0.5);
    over->graphics().drawRect(6, 6, 20, 20);
    painted = pattern(12, 12, true, 8);
    auto paintedPic = stage->addChild(make<Bitmap>(painted));
    movers = {fog, near, snap, redrawn, hairline, text, glow, cached, added, scroller, layer, paintedPic};
    for (std::size_t i = 0; i < movers.size(); ++i) {
      movers[i]->setX(double(i * 11 % kW) - 10);
      movers[i]->setY(double(i * 17 % kH));
    }
  }
};

// Drawing only what changed must leave the very pixels a whole new frame would, whatever
// changed: small moves, big moves, fading, hiding, redrawing, new pixels, reordering,
// adding and removing objects and scrolling a clipped window.
TEST(FrameChanges, DrawingOnlyWhatChangedLeavesTheWholeFramesPixels) {
  for (double scale : {1.0, 0.89}) {
    Scene s;
    std::mt19937 rng(7);
    auto roll = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    auto pick = [&](std::size_t n) { return std::size_t(rng() % n); };
    std::shared_ptr<Shape> extra;
    const std::vector<std::function<void()>> changes = {
        [&] { auto& m = s.movers[pick(s.movers.size())]; m->setX(m->x() + roll(-0.6, 0.6)); },
        [&] { auto& m = s.movers[pick(s.movers.size())]; m->setY(m->y() + roll(-0.6, 0.6)); },
        [&] { auto& m = s.movers[pick(s.movers.size())]; m->setX(roll(-20, kW)); m->setY(roll(-20, kH)); },
        [&] { auto& m = s.movers[pick(s.movers.size())]; m->setAlpha(roll(0.2, 1)); },
        [&] { auto& m = s.movers[pick(s.movers.size())]; m->setVisible(!m->visible()); },
        [&] { auto& m = s.movers[pick(s.movers.size())]; m->setScaleX(m->scaleX() * roll(0.995, 1.005)); },
        [&] { s.redrawn->graphics().clear();
              s.redrawn->graphics().beginFill(0x00FF00);
              s.redrawn->graphics().drawRect(0, 0, roll(2, 40), roll(2, 20)); },
        [&] { s.painted->setPixel32(int(pick(12)), int(pick(12)), 0xFF000000u | uint32_t(rng() & 0xFFFFFF)); },
        [&] { s.stage->swapChildrenAt(1 + int(pick(s.movers.size())), 1 + int(pick(s.movers.size()))); },
        [&] {
          if (extra) {
            s.stage->removeChild(extra);
            extra.reset();
          } else {
            extra = make<Shape>();
            extra->graphics().beginFill(0xFFFFFF, 0.5);
            extra->graphics().drawRect(roll(0, kW), roll(0, kH), 12, 7);
            s.stage->addChildAt(extra, 1 + int(pick(s.movers.size())));
          }
        },
        [&] { s.scroller->setScrollRect(Rect{roll(0, 30), roll(0, 40), 50, 40}); },
    };
    const int w = int(kW * scale + 0.5), h = int(kH * scale + 0.5);
    Matrix base;
    base.scale(double(w) / kW, double(h) / kH);
    Renderer partial, whole;
    auto shown = frame(w, h), fresh = frame(w, h);
    partial.renderStageChanges(*s.stage, shown.get(), base);
    int partialFrames = 0, unchangedFrames = 0, onePiece = 0;
    for (int f = 0; f < 150; ++f) {
      const int n = f % 10 == 0 ? 0 : 1 + int(pick(3));
      for (int i = 0; i < n; ++i) changes[pick(changes.size())]();
      const auto boxes = partial.renderStageChanges(*s.stage, shown.get(), base);
      whole.renderStage(*s.stage, fresh.get(), base);
      // A whole frame drawn in one piece can differ by a sample at a band's edge; every
      // frame drawn in part is over one drawn in bands.
      if (!partial.stats().inBands) {
        ++onePiece;
        continue;
      }
      ASSERT_TRUE(samePixels(shown.get(), fresh.get())) << "scale " << scale << " frame " << f;
      if (boxes.empty()) ++unchangedFrames;
      if (boxes.size() != 1 || boxes[0] != PixelBox{0, 0, w, h}) ++partialFrames;
    }
    // The run went through both kinds of frame, and frames with no change.
    EXPECT_GT(partialFrames - unchangedFrames, 30) << scale;
    EXPECT_GT(unchangedFrames, 5) << scale;
    EXPECT_LT(onePiece, 10) << scale;
  }
}

// A screen that changes all over for a while is drawn in one piece (no band to redraw); the
// first small change after it is drawn whole in bands, and the next one in part.
TEST(FrameChanges, BandsAreUsedOnlyWhileFramesAreDrawnInPart) {
  Scene s;
  Renderer partial, whole;
  auto shown = frame(), fresh = frame();
  auto& backdrop = *s.stage->getChildAt(0);
  auto& small = *s.movers.back();
  for (int f = 0; f < 40; ++f) {
    backdrop.setAlpha(0.5 + 0.01 * f);
    partial.renderStageChanges(*s.stage, shown.get());
  }
  EXPECT_FALSE(partial.stats().inBands);
  const std::vector<PixelBox> all{PixelBox{0, 0, kW, kH}};
  small.setX(small.x() + 1);
  EXPECT_EQ(partial.renderStageChanges(*s.stage, shown.get()), all);
  EXPECT_TRUE(partial.stats().inBands);
  small.setX(small.x() + 1);
  const auto boxes = partial.renderStageChanges(*s.stage, shown.get());
  EXPECT_NE(boxes, all);
  EXPECT_FALSE(boxes.empty());
  whole.renderStage(*s.stage, fresh.get());
  EXPECT_TRUE(samePixels(shown.get(), fresh.get()));
}

// Which boxes a change asks for, and when only a whole frame will do.
TEST(FrameChanges, BoxesCoverWhatChangedOrAskForAWholeFrame) {
  enum Want { Nothing, Boxes, Whole };
  struct Case {
    const char* what;
    std::function<void(Stage&, Shape&, Shape&)> change;
    Want want;
    PixelBox covered;  // for Boxes: must lie inside the boxes' union, which is not much larger
  };
  const std::vector<Case> cases = {
      {"nothing", [](Stage&, Shape&, Shape&) {}, Nothing, {}},
      {"the same value again", [](Stage&, Shape& a, Shape&) { a.setX(a.x()); }, Nothing, {}},
      {"moved", [](Stage&, Shape& a, Shape&) { a.setX(60); }, Boxes, {10, 10, 80, 30}},
      {"faded", [](Stage&, Shape&, Shape& b) { b.setAlpha(0.5); }, Boxes, {100, 120, 130, 150}},
      {"hidden", [](Stage&, Shape&, Shape& b) { b.setVisible(false); }, Boxes, {100, 120, 130, 150}},
      {"moved over the other", [](Stage&, Shape&, Shape& b) { b.setX(15); b.setY(15); }, Boxes, {15, 15, 45, 45}},
      {"most of the screen", [](Stage&, Shape& a, Shape&) { a.setScaleX(12); a.setScaleY(12); }, Whole, {}},
      {"background", [](Stage& st, Shape&, Shape&) { st.setColor(0x112233); }, Whole, {}},
      {"a custom blend", [](Stage&, Shape& a, Shape&) { a.setBlendMode(BlendMode::Subtract); }, Whole, {}},
  };
  for (const auto& c : cases) {
    auto st = make<Stage>(kW, kH);
    auto a = st->addChild(make<Shape>());
    a->graphics().beginFill(0xFF0000);
    a->graphics().drawRect(0, 0, 20, 20);
    a->setX(10);
    a->setY(10);
    auto b = st->addChild(make<Shape>());
    b->graphics().beginFill(0x0000FF);
    b->graphics().drawRect(0, 0, 30, 30);
    b->setX(100);
    b->setY(120);
    const auto before = FrameRecords::of(*st, {}, kW, kH);
    c.change(*st, *a, *b);
    const auto now = FrameRecords::of(*st, {}, kW, kH);
    const auto boxes = FrameRecords::changes(before, now);
    EXPECT_EQ(before.digest() == now.digest(), c.want == Nothing) << c.what;
    if (c.want == Whole) {
      EXPECT_FALSE(boxes) << c.what;
      continue;
    }
    ASSERT_TRUE(boxes) << c.what;
    if (c.want == Nothing) {
      EXPECT_TRUE(boxes->empty()) << c.what;
      continue;
    }
    PixelBox all;
    long long area = 0;
    for (const auto& bx : *boxes) {
      all = unite(all, bx);
      area += bx.area();
    }
    EXPECT_EQ(unite(all, c.covered), all) << c.what;
    EXPECT_LT(area, 3 * c.covered.area()) << c.what;
  }
  // Two overlapping objects that trade places in the drawing order, both unchanged
  // themselves: the overlap shows the other one now.
  auto st = make<Stage>(kW, kH);
  auto a = st->addChild(make<Shape>());
  a->graphics().beginFill(0xFF0000);
  a->graphics().drawRect(0, 0, 20, 20);
  auto b = st->addChild(make<Shape>());
  b->graphics().beginFill(0x0000FF);
  b->graphics().drawRect(10, 10, 20, 20);
  const auto before = FrameRecords::of(*st, {}, kW, kH);
  st->swapChildren(a.get(), b.get());
  const auto boxes = FrameRecords::changes(before, FrameRecords::of(*st, {}, kW, kH));
  EXPECT_FALSE(boxes && boxes->empty());
}

// A snapping picture is drawn from the nearest whole pixel: moving it within that pixel
// changes neither its pixels nor the digest, crossing to the next one changes both, and it
// looks as the same picture placed on that whole pixel.
TEST(FrameChanges, SnappingPicturesChangeOnlyOnWholePixels) {
  for (double scale : {1.0, 0.89}) {
    Matrix base;
    base.scale(scale, scale);
    auto st = make<Stage>(kW, kH);
    auto pic = st->addChild(make<Bitmap>(pattern(20, 30, true, 9)));
    pic->setScaleX(4);
    pic->setScaleY(4);
    pic->setAlpha(0.7);
    pic->setPixelSnapping(true);
    auto plain = make<Stage>(kW, kH);
    auto ref = plain->addChild(make<Bitmap>(pic->bitmapData()));
    ref->setScaleX(4);
    ref->setScaleY(4);
    ref->setAlpha(0.7);
    Renderer r;
    const int w = int(kW * scale + 0.5), h = int(kH * scale + 0.5);
    auto now = frame(w, h), before = frame(w, h), placed = frame(w, h);
    std::optional<uint64_t> last;
    double lastX = 0, lastY = 0;
    int sameDigest = 0, moves = 0;
    for (int i = 0; i < 40; ++i) {
      const double x = -7.3 + 0.17 * i, y = -3.6 + 0.11 * i;
      pic->setX(x);
      pic->setY(y);
      const auto d = Renderer::sceneDigest(*st, base);
      ASSERT_TRUE(d);
      r.renderStage(*st, now.get(), base);
      if (scale == 1) {
        // The same picture placed on that whole pixel without snapping.
        ref->setX(std::round(x));
        ref->setY(std::round(y));
        r.renderStage(*plain, placed.get(), base);
        EXPECT_TRUE(samePixels(now.get(), placed.get())) << i;
      }
      if (last) {
        const bool moved = std::round(x * scale) != std::round(lastX * scale) ||
                           std::round(y * scale) != std::round(lastY * scale);
        EXPECT_EQ(*d != *last, moved) << scale << " " << i;
        EXPECT_EQ(samePixels(now.get(), before.get()), !moved) << scale << " " << i;
        sameDigest += !moved;
        moves += moved;
      }
      last = d;
      lastX = x;
      lastY = y;
      std::swap(now, before);
    }
    EXPECT_GT(sameDigest, 10) << scale;
    EXPECT_GT(moves, 5) << scale;
    // Without snapping, every move between pixels is a new picture.
    pic->setPixelSnapping(false);
    const auto d1 = Renderer::sceneDigest(*st, base);
    pic->setX(pic->x() + 0.01);
    EXPECT_NE(Renderer::sceneDigest(*st, base), d1) << scale;
  }
}

}  // namespace
}  // namespace zen
