#include <gtest/gtest.h>

#include <cairo.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/CairoPath.h"
#include "platform/display/Graphics.h"
#include "platform/display/Make.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

namespace zen {
namespace {

int ch(uint32_t p, int shift) { return int((p >> shift) & 0xFF); }

// Channels of a rendered pixel against expected ones, within tol.
void expectPixel(uint32_t got, uint32_t want, int tol = 1) {
  for (int s : {24, 16, 8, 0})
    EXPECT_NEAR(ch(got, s), ch(want, s), tol) << std::hex << "got " << got << " want " << want;
}

void expectRect(const Rect& r, double x, double y, double w, double h) {
  EXPECT_NEAR(r.x, x, 1e-6);
  EXPECT_NEAR(r.y, y, 1e-6);
  EXPECT_NEAR(r.width, w, 1e-6);
  EXPECT_NEAR(r.height, h, 1e-6);
}

std::shared_ptr<Bitmap> solidBitmap(int w, int h, uint32_t argb) {
  return make<Bitmap>(std::make_shared<BitmapData>(w, h, true, argb));
}

std::shared_ptr<Shape> rect(double x, double y, double w, double h, uint32_t rgb, double a = 1) {
  auto s = make<Shape>();
  s->graphics().beginFill(rgb, a);
  s->graphics().drawRect(x, y, w, h);
  return s;
}

// Pixels whose colour differs between a rendered image and a cairo picture of its size.
int differingColours(const Image& got, cairo_surface_t* want) {
  cairo_surface_flush(want);
  const auto* px = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(want));
  const int stride = cairo_image_surface_get_stride(want) / 4;
  int differing = 0;
  for (int y = 0; y < got.height; ++y)
    for (int x = 0; x < got.width; ++x) differing += (got.at(x, y) & 0xFFFFFF) != (px[y * stride + x] & 0xFFFFFF);
  return differing;
}

// A stage of 40 x 40 on a mid-grey background.
std::shared_ptr<Stage> greyStage() {
  auto st = make<Stage>(40, 40);
  st->setColor(0x808080);
  return st;
}

TEST(Renderer, ColorTransformsAreExactPerChannelWithClamping) {
  struct Case {
    ColorTransform ct;
    uint32_t want;
  } cases[] = {
      {ColorTransform(0.5, 1, 2, 1, 10, -20, 0, 0), 0xFF4A6CFFu},   // 64+10, 128-20, 256->255
      {ColorTransform(0, 0, 0, 1, 300, -5, 17, 0), 0xFFFF0011u},    // offsets clamp
      {ColorTransform(0.5, 0.5, 0.5, 1, 50, 50, 50, 0), 0xFF727272u},  // the buttons' "off" look
  };
  for (const auto& c : cases) {
    // Through a bitmap (pixel pass) and through a vector fill (colour of the fill).
    auto st = greyStage();
    auto b = st->addChild(solidBitmap(10, 10, 0xFF808080u));
    b->setColorTransform(c.ct);
    auto v = st->addChild(rect(20, 0, 10, 10, 0x808080));
    v->setColorTransform(c.ct);
    Renderer r;
    Image img = r.renderToImage(*st);
    expectPixel(img.at(5, 5), c.want, 0);
    expectPixel(img.at(25, 5), c.want, 0);
  }
}

TEST(Renderer, ColorTransformsAndAlphaInheritDownTheTree) {
  auto st = greyStage();
  auto parent = st->addChild(make<Sprite>());
  parent->setColorTransform(ColorTransform(1, 1, 1, 1, 0, 0, -128, 0));
  parent->setAlpha(0.5);
  auto child = parent->addChild(solidBitmap(10, 10, 0xFFFFFFFFu));
  child->setColorTransform(ColorTransform(0.5, 1, 1, 1, 0, 0, 0, 0));
  Renderer r;
  Image img = r.renderToImage(*st);
  // child: (128, 255, 255) then parent: blue - 128 -> (128, 255, 127), at alpha 0.5 on grey.
  expectPixel(img.at(5, 5), 0xFF80C07Fu, 1);
  // An alpha offset brings fully transparent pixels into view.
  auto st2 = greyStage();
  auto clear = st2->addChild(solidBitmap(10, 10, 0x00000000u));
  clear->setColorTransform(ColorTransform(1, 1, 1, 1, 255, 0, 0, 255));
  expectPixel(Renderer().renderToImage(*st2).at(5, 5), 0xFFFF0000u, 0);
}

TEST(Renderer, BlendModesNormalAddAndHardLight) {
  auto blend = [](BlendMode mode, uint32_t src, uint32_t bg) {
    auto st = make<Stage>(10, 10);
    st->setColor(bg);
    auto b = st->addChild(solidBitmap(10, 10, src));
    b->setBlendMode(mode);
    return Renderer().renderToImage(*st).at(5, 5);
  };
  expectPixel(blend(BlendMode::Normal, 0x80FF0000u, 0x0000FF), 0xFF80007Fu, 1);
  expectPixel(blend(BlendMode::Add, 0xFF406080u, 0x606060), 0xFFA0C0E0u, 0);
  expectPixel(blend(BlendMode::Add, 0xFFC0C0C0u, 0x808080), 0xFFFFFFFFu, 0);  // saturates
  // Hard light: a light source screens, a dark one multiplies.
  auto hard = [](double s, double b) {
    return s <= 0.5 ? b * 2 * s : 1 - (1 - b) * (1 - (2 * s - 1));
  };
  uint32_t got = blend(BlendMode::HardLight, 0xFFC04080u, 0x808080);
  EXPECT_NEAR(ch(got, 16), hard(0xC0 / 255.0, 0x80 / 255.0) * 255, 2);
  EXPECT_NEAR(ch(got, 8), hard(0x40 / 255.0, 0x80 / 255.0) * 255, 2);
  EXPECT_NEAR(ch(got, 0), hard(0x80 / 255.0, 0x80 / 255.0) * 255, 2);
  // Subtract, which has no Cairo operator.
  expectPixel(blend(BlendMode::Subtract, 0xFF203040u, 0x808080), 0xFF605040u, 1);
}

TEST(Renderer, ContainerBlendModeAppliesToTheGroup) {
  // Two overlapping white halves in an Add container over black: the overlap adds once
  // per child inside the group, then the group adds onto the background.
  auto st = make<Stage>(20, 10);
  st->setColor(0x202020);
  auto g = st->addChild(make<Sprite>());
  g->addChild(rect(0, 0, 15, 10, 0x404040));
  g->addChild(rect(5, 0, 15, 10, 0x404040));
  g->setBlendMode(BlendMode::Add);
  Image img = Renderer().renderToImage(*st);
  expectPixel(img.at(2, 5), 0xFF606060u, 1);   // 0x40 + 0x20
  expectPixel(img.at(10, 5), 0xFF606060u, 1);  // normal inside the group: top child wins
}

TEST(Renderer, RadialGradientUsesTheStandardSquare) {
  // The hero's shadow: a disc of radius 36 whose stops lie beyond its edge.
  auto disc = make<Shape>();
  Matrix m;
  m.translate(36, 36);
  disc->graphics().beginGradientFill(GradientType::Radial, {0, 0}, {0.5, 0}, {20, 36});
  disc->graphics().drawCircle(0, 0, 36);
  disc->graphics().endFill();
  BitmapData bd(72, 72, true, 0);
  bd.draw(*disc, m);
  EXPECT_NEAR(int(bd.getPixel32(36, 36) >> 24), 128, 1);
  EXPECT_NEAR(int(bd.getPixel32(36 + 34, 36) >> 24), 128, 1);
  EXPECT_EQ(bd.getPixel32(0, 0), 0u);
  EXPECT_EQ(bd.getPixel32(71, 71), 0u);
  // Stop positions: ratio p lies at p * 819.2 / 255 from the centre.
  auto wide = make<Shape>();
  wide->graphics().beginGradientFill(GradientType::Radial, {0x000000, 0xFFFFFF}, {1, 1}, {0, 255});
  wide->graphics().drawRect(0, 0, 820, 1);
  BitmapData line(820, 1, false, 0);
  line.draw(*wide);
  EXPECT_NEAR(ch(line.getPixel(409, 0), 16), 127, 2);
  EXPECT_NEAR(ch(line.getPixel(818, 0), 16), 255, 2);
}

TEST(Renderer, LinearGradientStopsAndBox) {
  auto s = make<Shape>();
  Matrix box;
  box.createGradientBox(200, 10, 0, 20, 0);
  // Black holds to ratio 51 (x 20..60), then red to white between 51 and 204 (x 60..180).
  s->graphics().beginGradientFill(GradientType::Linear, {0x000000, 0xFF0000, 0xFFFFFF},
                                  {1, 1, 1}, {0, 51, 204}, box);
  s->graphics().drawRect(0, 0, 240, 10);
  BitmapData bd(240, 10, false, 0);
  bd.draw(*s);
  expectPixel(bd.getPixel32(5, 5), 0xFF000000u, 1);     // before the box: padded
  expectPixel(bd.getPixel32(40, 5), 0xFF830000u, 3);    // half way between stops 0 and 51
  expectPixel(bd.getPixel32(120, 5), 0xFFFF8080u, 3);   // half way from red to white
  expectPixel(bd.getPixel32(230, 5), 0xFFFFFFFFu, 1);   // after: padded
}

TEST(Renderer, UnsmoothedBitmapsScaleWithHardEdges) {
  auto src = std::make_shared<BitmapData>(2, 2, true, 0);
  src->setPixel32(0, 0, 0xFFFF0000u);
  src->setPixel32(1, 0, 0xFF00FF00u);
  src->setPixel32(0, 1, 0xFF0000FFu);
  src->setPixel32(1, 1, 0x80FFFFFFu);
  BitmapData out(4, 4, true, 0);
  Matrix m;
  m.scale(2, 2);
  out.draw(*src, m);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(out.getPixel32(x, y), src->getPixel32(x / 2, y / 2));
}

// A translucent bitmap placed between pixels (scaled, flipped, or smaller than a pixel) shows
// exactly what one clip through its own edges shows, rim pixels included. (The placements
// put no pixel centre on the border of two source pixels, where either pick is right.)
TEST(Renderer, TranslucentBitmapsBetweenPixelsMatchOneClipThroughTheirEdges) {
  auto bd = std::make_shared<BitmapData>(9, 7, true, 0);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 9; ++x) bd->setPixel32(x, y, (uint32_t(40 + 20 * x) << 24) | uint32_t(x * 28) << 16 | uint32_t(y * 36) << 8 | 0x40);
  struct Case {
    double a, d, tx, ty;
  } cases[] = {
      {4, 4.3, 3.37, 1.71},   // the field's fog: scaled up, between pixels
      {1.5, 1, 5.3, 2.25},
      {-2, 3, 30.6, 4.1},     // flipped
      {0.05, 0.05, 10.3, 10.6},  // inside one pixel
      {3, 3, 2, 3},           // on whole pixels
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.d << " " << c.tx << " " << c.ty);
    auto st = greyStage();
    auto b = make<Bitmap>(bd);
    b->setAlpha(0.6);
    b->setScaleX(c.a);
    b->setScaleY(c.d);
    b->setX(c.tx);
    b->setY(c.ty);
    st->addChild(b);
    Renderer r;
    const Image got = r.renderToImage(*st);

    cairo_surface_t* want = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 40);
    cairo_t* cr = cairo_create(want);
    cairo_set_source_rgb(cr, 0x80 / 255.0, 0x80 / 255.0, 0x80 / 255.0);
    cairo_paint(cr);
    cairo_matrix_t m{c.a, 0, 0, c.d, c.tx, c.ty};
    cairo_set_matrix(cr, &m);
    cairo_rectangle(cr, 0, 0, 9, 7);
    cairo_set_source_surface(cr, bd->surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, 0.6);
    cairo_destroy(cr);
    EXPECT_EQ(differingColours(got, want), 0);
    cairo_surface_destroy(want);
  }
}

// An upright picture sampled at its nearest pixels (the fogs, the ground, labels) is written
// straight into the frame, its rim included; it must come out as cairo fills it, with and
// without antialiasing, translucent or opaque, whole in view or with edges inside it.
TEST(Renderer, UprightNearestPicturesDrawAsCairoFillsThem) {
  auto translucent = std::make_shared<BitmapData>(9, 7, true, 0);
  auto opaque = std::make_shared<BitmapData>(9, 7, false, 0);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 9; ++x) {
      translucent->setPixel32(x, y, (uint32_t(x == 4 ? 255 : 20 * x) << 24) | uint32_t(x * 28) << 16 | uint32_t(y * 36) << 8 | 0x40);
      opaque->setPixel32(x, y, 0xFF000000u | uint32_t(x * 28) << 16 | uint32_t(y * 36) << 8 | 0x40);
    }
  struct Case {
    double a, d, tx, ty;
  } cases[] = {
      {8, 9, -11.37, -9.71},  // larger than the stage: no edge in view
      {4, 4.3, 3.37, 1.71},   // edges between pixels
      {3.56, 3.56, 1.1, 0.7}, // the window's 0.89 of a fog enlarged four times
      {1.2, 1.7, 5.3, 2.25},
      {2.5, 0.6, 4.3, 3.1},   // squeezed in height, as the title's second fog breathes
      {1, 1, 3, 5},           // copied pixel for pixel
      {1, 1, 3.5, 5.5},       // between pixels: moved onto whole ones, as it always was
      {0.5, 0.5, 20, 20},     // reduced
      {33.3, 40.1, 3.37, 1.71},  // large, edges between pixels in view: its rim is cairo's
      {36, 40, -10.3, -3.2},     // large, two edges in view
  };
  for (const bool low : {false, true})
    for (const auto& bd : {translucent, opaque})
      for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "low " << low << " opaque " << !bd->transparent() << " " << c.a << " "
                                        << c.d << " " << c.tx << " " << c.ty);
        auto st = make<Stage>(320, 320);
        st->setColor(0x808080);
        st->setQuality(low ? StageQuality::Low : StageQuality::High);
        auto b = make<Bitmap>(bd);
        b->setScaleX(c.a);
        b->setScaleY(c.d);
        b->setX(c.tx);
        b->setY(c.ty);
        st->addChild(b);
        const Image got = Renderer().renderToImage(*st);

        cairo_surface_t* want = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 320, 320);
        cairo_t* cr = cairo_create(want);
        cairo_set_source_rgb(cr, 0x80 / 255.0, 0x80 / 255.0, 0x80 / 255.0);
        cairo_paint(cr);
        cairo_set_antialias(cr, low ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_DEFAULT);
        const bool moved = c.a == 1 && c.d == 1;
        cairo_matrix_t m{c.a, 0, 0, c.d, moved ? std::round(c.tx) : c.tx, moved ? std::round(c.ty) : c.ty};
        cairo_set_matrix(cr, &m);
        cairo_rectangle(cr, 0, 0, 9, 7);
        cairo_set_source_surface(cr, bd->surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_fill(cr);
        cairo_destroy(cr);
        EXPECT_EQ(differingColours(got, want), 0);
        cairo_surface_destroy(want);
      }
}

// An enlarged translucent picture is faded into a picture of its own and written into the
// frame; it must still come out as cairo paints it with that alpha, when its fade changes
// between frames (its faded picture made again) and when two pictures share its pixels with
// different fades in one frame (one still waiting while the other is made).
TEST(Renderer, FadedEnlargedPicturesDrawAsCairoPaintsThemWithAlpha) {
  auto bd = std::make_shared<BitmapData>(9, 7, true, 0);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 9; ++x)
      bd->setPixel32(x, y, (uint32_t(x == 4 ? 255 : 25 * x + 3) << 24) | uint32_t(x * 28) << 16 | uint32_t(y * 36) << 8 | 0x40);
  struct Case {
    double a, d, tx, ty;
  } cases[] = {
      {36, 40, -10.3, -3.2},     // large, two edges in view: its rim is cairo's
      {33.3, 40.1, 3.37, 1.71},  // large, every edge in view
      {8, 9, -11.37, -9.71},     // no edge in view
      {3, 3, 2, 3},              // on whole pixels
      {1.5, 1, 5.3, 2.25},       // enlarged too little: cairo's
  };
  const double fades[][2] = {{0.6, 0.8}, {0.35, 0.8}, {0.35, 0.8}, {0.35, 0.35}};
  for (const Case& c : cases) {
    auto st = make<Stage>(320, 320);
    st->setColor(0x808080);
    auto first = st->addChild(make<Bitmap>(bd)), second = st->addChild(make<Bitmap>(bd));
    for (const auto& b : {first, second}) {
      b->setScaleX(c.a);
      b->setScaleY(c.d);
    }
    first->setX(c.tx), first->setY(c.ty);
    second->setX(c.tx + 17), second->setY(c.ty + 29);
    Renderer r;
    for (const auto& f : fades) {
      SCOPED_TRACE(testing::Message() << c.a << " " << c.d << " " << c.tx << " " << c.ty << " fades " << f[0] << " "
                                      << f[1]);
      first->setAlpha(f[0]);
      second->setAlpha(f[1]);
      const Image got = r.renderToImage(*st);
      cairo_surface_t* want = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 320, 320);
      cairo_t* cr = cairo_create(want);
      cairo_set_source_rgb(cr, 0x80 / 255.0, 0x80 / 255.0, 0x80 / 255.0);
      cairo_paint(cr);
      for (int i = 0; i < 2; ++i) {
        cairo_save(cr);
        cairo_matrix_t m{c.a, 0, 0, c.d, c.tx + 17 * i, c.ty + 29 * i};
        cairo_set_matrix(cr, &m);
        cairo_rectangle(cr, 0, 0, 9, 7);
        cairo_set_source_surface(cr, bd->surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_clip(cr);
        cairo_paint_with_alpha(cr, f[i]);
        cairo_restore(cr);
      }
      cairo_destroy(cr);
      EXPECT_EQ(differingColours(got, want), 0);
      cairo_surface_destroy(want);
    }
  }
}

// Pictures written straight into the frame wait to be drawn together; what cairo draws between
// them (a shape, a translucent group) and cached groups drawn as pictures keep their order.
TEST(Renderer, WaitingPicturesKeepTheirPlaceAmongCairosDrawing) {
  auto grain = [](int w, int h, bool transparent, int seed) {
    auto bd = std::make_shared<BitmapData>(w, h, transparent, 0);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const uint32_t a = transparent ? uint32_t((x * 37 + y * 11 + seed) % 256) : 255;
        bd->setPixel32(x, y, a << 24 | uint32_t((x * 53 + seed) % 256) << 16 | uint32_t((y * 29 + seed) % 256) << 8 | 0x55);
      }
    return bd;
  };
  const auto ground = grain(16, 16, false, 1), fog = grain(20, 12, true, 2), badge = grain(14, 9, true, 3),
             mark = grain(10, 10, true, 4);
  struct Placed {
    std::shared_ptr<BitmapData> bd;
    double a, d, tx, ty;
    bool grouped;
    double alpha;
  };
  const Placed order[] = {
      {ground, 4, 4, 0, 0, false, 1},      // covers the frame
      // Squeezed; off the placements where a device row's centre falls on the border of two
      // source rows, where cairo's choice depends on what it happens to draw.
      {fog, 3, 0.7, 2.3, 5.13, false, 1},
      {nullptr, 0, 0, 0, 0, false, 1},     // a translucent shape, drawn by cairo
      {badge, 1, 1, 20, 30, true, 1},      // a cached group at whole pixels
      {mark, 1, 1, 24, 32, false, 0.5},    // a translucent picture, drawn by cairo, over it
      {mark, 2, 2, -3, 40, false, 1},
      {badge, 1, 1, 10, 45, true, 0.5},    // a translucent group, cairo's again, over that
      {fog, 2, 3, 30, 25, false, 1},
  };
  auto st = make<Stage>(64, 64);
  st->setColor(0x808080);
  st->setQuality(StageQuality::Low);
  for (const Placed& p : order) {
    if (!p.bd) {
      st->addChild(rect(10, 10, 30, 20, 0x00FF00, 0.5));
      continue;
    }
    auto b = make<Bitmap>(p.bd);
    b->setScaleX(p.a);
    b->setScaleY(p.d);
    if (!p.grouped) {
      b->setX(p.tx);
      b->setY(p.ty);
      b->setAlpha(p.alpha);
      st->addChild(b);
      continue;
    }
    auto g = st->addChild(make<Sprite>());
    g->setCacheAsBitmap(true);
    g->setX(p.tx);
    g->setY(p.ty);
    g->setAlpha(p.alpha);
    g->addChild(b);
  }
  Renderer r;
  for (int frame = 0; frame < 2; ++frame) {  // the second from the cache
    SCOPED_TRACE(frame);
    const Image got = r.renderToImage(*st);
    cairo_surface_t* want = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
    cairo_t* cr = cairo_create(want);
    cairo_set_source_rgb(cr, 0x80 / 255.0, 0x80 / 255.0, 0x80 / 255.0);
    cairo_paint(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    for (const Placed& p : order) {
      cairo_save(cr);
      if (!p.bd) {
        cairo_rectangle(cr, 10, 10, 30, 20);
        cairo_set_source_rgba(cr, 0, 1, 0, 0.5);
        cairo_fill(cr);
      } else {
        cairo_matrix_t m{p.a, 0, 0, p.d, p.tx, p.ty};
        cairo_set_matrix(cr, &m);
        cairo_rectangle(cr, 0, 0, p.bd->width(), p.bd->height());
        cairo_set_source_surface(cr, p.bd->surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        if (p.alpha < 1) {
          cairo_clip(cr);
          cairo_paint_with_alpha(cr, p.alpha);
        } else {
          cairo_fill(cr);
        }
      }
      cairo_restore(cr);
    }
    cairo_destroy(cr);
    EXPECT_EQ(differingColours(got, want), 0);
    cairo_surface_destroy(want);
  }
}

// A scrolling window placed between pixels clips its edge pixels in part; a picture inside it
// must be drawn there as cairo draws it, not written whole.
TEST(Renderer, PicturesInAScrollingWindowBetweenPixelsKeepItsSoftEdges) {
  auto bd = std::make_shared<BitmapData>(30, 30, false, 0xFF3366CCu);
  auto st = greyStage();
  auto window = st->addChild(make<Sprite>());
  window->setX(3.5);
  window->setY(2.25);
  window->setScrollRect(Rect{0, 0, 20, 20});
  window->addChild(make<Bitmap>(bd))->setX(-2);
  window->getChildAt(0)->setY(-3);
  const Image got = Renderer().renderToImage(*st);

  cairo_surface_t* want = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 40);
  cairo_t* cr = cairo_create(want);
  cairo_set_source_rgb(cr, 0x80 / 255.0, 0x80 / 255.0, 0x80 / 255.0);
  cairo_paint(cr);
  cairo_rectangle(cr, 3.5, 2.25, 20, 20);
  cairo_clip(cr);
  // An unscaled picture lands on whole pixels: (1.5, -0.75) becomes (2, -1).
  cairo_rectangle(cr, 2, -1, 30, 30);
  cairo_set_source_surface(cr, bd->surface(), 2, -1);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_fill(cr);
  cairo_destroy(cr);
  EXPECT_EQ(differingColours(got, want), 0);
  // The window's edges are soft: some pixels mix the picture and the grey.
  EXPECT_NE(got.at(3, 10) & 0xFFFFFF, 0x808080u);
  EXPECT_NE(got.at(3, 10) & 0xFFFFFF, 0x3366CCu);
  cairo_surface_destroy(want);
}

// A frame is cleared only where the opaque pictures it starts with leave gaps. Whatever the
// target held before must never show: each frame here is drawn over a target full of green and over a
// fresh one, at scale 1 and 0.89, and the two must be the same.
TEST(Renderer, AFrameIsClearedOnlyWhereItsFirstOpaquePicturesLeaveGaps) {
  auto opaque = std::make_shared<BitmapData>(40, 40, false, 0xFF336699u);
  opaque->setPixel32(3, 5, 0xFFFFFFFFu);
  auto half = std::make_shared<BitmapData>(20, 40, false, 0xFF996633u);
  auto translucent = std::make_shared<BitmapData>(40, 40, true, 0xC0336699u);
  struct Picture {
    std::shared_ptr<BitmapData> bd;
    double x = 0, y = 0, scale = 1;
    bool shown = true, tinted = false;
  };
  struct Case {
    const char* what;
    std::vector<Picture> pictures;
  } cases[] = {
      {"exactly over the stage", {{opaque}}},
      {"larger, between pixels", {{opaque, -2.3, -1.6, 1.2}}},
      {"a pixel short", {{opaque, 1, 0}}},
      {"an edge between pixels", {{opaque, 0, 0, 0.99}}},
      {"translucent", {{translucent}}},
      {"tinted", {{opaque, 0, 0, 1, true, true}}},
      {"hidden", {{opaque, 0, 0, 1, false}}},
      {"after a hidden and an empty picture", {{opaque, 0, 0, 1, false}, {nullptr}, {opaque}}},
      {"two halves side by side", {{half}, {half, 20, 0}}},
      {"two halves a pixel apart", {{half}, {half, 21, 0}}},
      {"halves overlapping, edges between pixels", {{half, 0, 0, 1.07}, {half, 19.6, -0.5, 1.07}}},
      {"something translucent before the halves", {{translucent, 10, 10, 0.1}, {half}, {half, 20, 0}}},
      {"something translucent between the halves", {{half}, {translucent, 10, 10, 0.5}, {half, 20, 0}}},
      {"one half only", {{half, 20, 0}}},
  };
  for (const Case& c : cases)
    for (const bool low : {false, true})
      for (const double scale : {1.0, 0.89}) {
        SCOPED_TRACE(testing::Message() << c.what << " low " << low << " window scale " << scale);
        auto st = make<Stage>(40, 40);
        st->setColor(0x808080);
        st->setQuality(low ? StageQuality::Low : StageQuality::High);
        auto root = st->addChild(make<Sprite>());
        for (const Picture& p : c.pictures) {
          auto b = root->addChild(make<Bitmap>(p.bd));
          b->setX(p.x);
          b->setY(p.y);
          b->setScaleX(p.scale);
          b->setScaleY(p.scale);
          b->setVisible(p.shown);
          if (p.tinted) {
            ColorTransform ct;
            ct.redMultiplier = 0.5;
            b->setColorTransform(ct);
          }
        }
        root->addChild(solidBitmap(5, 5, 0x80FF0000u))->setX(30);
        const int side = int(std::lround(40 * scale));
        Matrix base;
        base.scale(scale, scale);
        cairo_surface_t* dirty = cairo_image_surface_create(CAIRO_FORMAT_RGB24, side, side);
        cairo_surface_t* fresh = cairo_image_surface_create(CAIRO_FORMAT_RGB24, side, side);
        cairo_t* cr = cairo_create(dirty);
        cairo_set_source_rgb(cr, 0, 1, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        Renderer().renderStage(*st, dirty, base);
        Renderer().renderStage(*st, fresh, base);
        cairo_surface_flush(dirty);
        cairo_surface_flush(fresh);
        const auto* a = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(dirty));
        const auto* f = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(fresh));
        const int stride = cairo_image_surface_get_stride(dirty) / 4;
        int differing = 0;
        for (int y = 0; y < side; ++y)
          for (int x = 0; x < side; ++x) differing += (a[y * stride + x] & 0xFFFFFF) != (f[y * stride + x] & 0xFFFFFF);
        EXPECT_EQ(differing, 0);
        cairo_surface_destroy(dirty);
        cairo_surface_destroy(fresh);
      }

  // A smoothed, enlarged backdrop softens its own edges when the stage draws smoothly: the
  // frame after a change of quality must see that, not the quality of the frame before.
  auto st = make<Stage>(40, 40);
  st->setColor(0x808080);
  auto b = st->addChild(make<Bitmap>(opaque, true));
  b->setScaleX(1.2);
  b->setScaleY(1.2);
  b->setX(-0.4);
  st->setQuality(StageQuality::Low);
  Renderer r;
  cairo_surface_t* dirty = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 40, 40);
  r.renderStage(*st, dirty);
  st->setQuality(StageQuality::High);
  cairo_t* cr = cairo_create(dirty);
  cairo_set_source_rgb(cr, 0, 1, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  r.renderStage(*st, dirty);
  cairo_surface_flush(dirty);
  const Image fresh = Renderer().renderToImage(*st);
  EXPECT_EQ(differingColours(fresh, dirty), 0);
  cairo_surface_destroy(dirty);
}

TEST(Renderer, MasksClipByShapeEvenWithAlphaZeroFills) {
  auto st = make<Stage>(40, 40);
  st->setColor(0x000000);
  auto content = st->addChild(rect(0, 0, 40, 40, 0xFFFFFF));
  auto m = st->addChild(make<Shape>());
  m->graphics().beginFill(0, 0);
  m->graphics().drawRect(10, 10, 10, 10);
  content->setMask(m);
  Image img = Renderer().renderToImage(*st);
  expectPixel(img.at(15, 15), 0xFFFFFFFFu, 0);
  expectPixel(img.at(5, 5), 0xFF000000u, 0);
  expectPixel(img.at(25, 15), 0xFF000000u, 0);
  // Moving the mask moves the window.
  m->setX(10);
  img = Renderer().renderToImage(*st);
  expectPixel(img.at(25, 15), 0xFFFFFFFFu, 0);
  expectPixel(img.at(15, 15), 0xFF000000u, 0);
}

// A masked screen is drawn into a picture of its own on every frame, with drawing ahead on the
// idle time between frames (a screen is wanted): frame after frame the pictures must come out
// as fresh drawings do, with masked groups inside masked groups and frames drawn in parts.
TEST(Renderer, MaskedScreensDrawnFrameAfterFrameMatchFreshDrawings) {
  auto st = make<Stage>(64, 300);
  st->setColor(0x102030);
  auto screenSp = st->addChild(make<Sprite>());
  screenSp->addChild(rect(0, 0, 64, 300, 0xFF8000, 0.75));
  auto inner = screenSp->addChild(make<Sprite>());
  inner->addChild(rect(8, 8, 40, 200, 0x00FF80));
  auto innerMask = st->addChild(rect(0, 0, 30, 150, 0));
  inner->setMask(innerMask);
  auto innermost = inner->addChild(make<Sprite>());
  innermost->addChild(rect(12, 12, 20, 100, 0x2040FF));
  auto innermostMask = st->addChild(rect(10, 10, 10, 60, 0));
  innermost->setMask(innermostMask);
  auto wipe = st->addChild(rect(0, 0, 64, 300, 0));
  screenSp->setMask(wipe);
  auto later = make<Sprite>();
  later->addChild(rect(0, 0, 10, 10, 0xFFFFFF));
  st->drawAhead().want("later", {{later, {screenSp}}});
  Renderer kept;
  CairoSurfacePtr frame(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 64, 300));
  std::vector<int> differing;
  for (int f = 0; f < 5; ++f) {
    wipe->setScaleX(0.2 * (f + 1));  // the battle's wipe
    innerMask->setX(3 * f);
    kept.drawAhead(*st, std::chrono::steady_clock::now() + std::chrono::seconds(1));
    kept.renderStageChanges(*st, frame.get());
    Renderer fresh;
    Image want = fresh.renderToImage(*st);
    differing.push_back(differingColours(want, frame.get()));
  }
  EXPECT_EQ(differing, std::vector<int>(5, 0));
}

// A mask is drawn as coverage alone: each pixel of the masked content keeps the share of it
// that a colour picture of the mask gives (cairo's own coverage, in its alpha), at the
// fractional edges of a wipe and around a circle.
TEST(Renderer, AMaskKeepsTheCoverageOfAColourPictureOfIt) {
  struct Case {
    const char* what;
    double wipe;  // the width of a wipe from the left; 0: a circle instead
  } cases[] = {{"a wipe's edge a third into a pixel", 13.37}, {"a wipe's edge near a pixel's end", 29.91},
               {"a circle", 0}};
  std::vector<int> differing;
  for (const Case& c : cases) {
    auto st = make<Stage>(40, 30);
    st->setColor(0x000000);
    auto content = st->addChild(rect(0, 0, 40, 30, 0xFFFFFF));
    auto m = st->addChild(make<Shape>());
    m->graphics().beginFill(0);
    if (c.wipe > 0) m->graphics().drawRect(0, 0, c.wipe, 30);
    else m->graphics().drawCircle(19.3, 14.6, 11.7);
    content->setMask(m);
    const Image img = Renderer().renderToImage(*st);
    // The mask's coverage as cairo gives it to a colour picture.
    CairoSurfacePtr want(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 30));
    CairoPtr cr(cairo_create(want.get()));
    if (c.wipe > 0) cairo_rectangle(cr.get(), 0, 0, c.wipe, 30);
    else cairo_arc(cr.get(), 19.3, 14.6, 11.7, 0, 2 * M_PI);
    cairo_set_source_rgba(cr.get(), 0, 0, 0, 1);
    cairo_fill(cr.get());
    cairo_surface_flush(want.get());
    const auto* px = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(want.get()));
    int n = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) {
        const uint32_t a = px[y * cairo_image_surface_get_stride(want.get()) / 4 + x] >> 24;
        // White over black through coverage a: every channel is a.
        n += img.at(x, y) != (0xFF000000u | a << 16 | a << 8 | a);
      }
    differing.push_back(n);
  }
  EXPECT_EQ(differing, std::vector<int>(std::size(cases), 0));
}

TEST(Renderer, GlowAndDropShadowSpreadOutsideTheObject) {
  auto make_stage = [](BitmapFilter f) {
    auto st = make<Stage>(60, 60);
    st->setColor(0x000000);
    auto sq = st->addChild(rect(20, 20, 20, 20, 0x0000FF));
    sq->setFilters({f});
    return Renderer().renderToImage(*st);
  };
  Image glow = make_stage(GlowFilter{0xFF0000, 1, 8, 8, 2, 1});
  EXPECT_GT(ch(glow.at(18, 30), 16), 60);   // red just outside
  EXPECT_EQ(ch(glow.at(5, 30), 16), 0);     // nothing far away
  expectPixel(glow.at(30, 30), 0xFF0000FFu, 0);  // the object itself on top
  GlowFilter ko{0xFF0000, 1, 8, 8, 2, 1};
  ko.knockout = true;
  Image knock = make_stage(ko);
  expectPixel(knock.at(30, 30), 0xFF000000u, 0);  // the object is cut out
  EXPECT_GT(ch(knock.at(18, 30), 16), 60);
  GlowFilter in{0xFF0000, 1, 8, 8, 2, 1};
  in.inner = true;
  Image inner = make_stage(in);
  EXPECT_GT(ch(inner.at(20, 30), 16), 60);        // red inside the edge
  EXPECT_EQ(ch(inner.at(18, 30), 16), 0);         // nothing outside
  Image shadow = make_stage(DropShadowFilter{6, 45, 0xFFFFFF, 1, 2, 2, 1, 1});
  EXPECT_GT(ch(shadow.at(42, 42), 8), 100);  // below right
  EXPECT_EQ(ch(shadow.at(16, 16), 8), 0);    // not above left
}

TEST(Renderer, CachedPicturesFollowChanges) {
  auto st = make<Stage>(40, 40);
  st->setColor(0);
  auto s = st->addChild(make<Shape>());
  s->graphics().beginFill(0xFF0000);
  s->graphics().drawCircle(10, 10, 8);
  auto holder = st->addChild(make<Sprite>());
  auto bd = std::make_shared<BitmapData>(5, 5, true, 0xFF00FF00u);
  holder->addChild(make<Bitmap>(bd));
  holder->setX(30);
  holder->setCacheAsBitmap(true);
  Renderer r;
  Image a = r.renderToImage(*st);
  expectPixel(a.at(10, 10), 0xFFFF0000u, 0);
  expectPixel(a.at(32, 2), 0xFF00FF00u, 0);
  r.renderToImage(*st);
  EXPECT_GT(r.stats().cacheHits, 0);
  s->graphics().clear();
  s->graphics().beginFill(0x0000FF);
  s->graphics().drawCircle(10, 10, 8);
  s->setX(5);
  bd->fillRect(bd->rect(), 0xFFFFFFFFu);
  Image b = r.renderToImage(*st);
  expectPixel(b.at(15, 10), 0xFF0000FFu, 0);
  expectPixel(b.at(3, 10), 0xFF000000u, 0);
  expectPixel(b.at(32, 2), 0xFFFFFFFFu, 0);
  s->setAlpha(0.5);
  expectPixel(r.renderToImage(*st).at(15, 10), 0xFF000080u, 1);
}

TEST(Renderer, DrawIntoABitmapIgnoresTheSourcesOwnPlacement) {
  auto src = rect(0, 0, 10, 10, 0xFF0000);
  src->setX(100);
  src->setAlpha(0.25);  // the source's own colour transform is not used either
  BitmapData bd(20, 20, true, 0);
  Matrix m;
  m.translate(5, 5);
  bd.draw(*src, m, ColorTransform(1, 1, 1, 0.5), BlendMode::Normal, Rect{0, 0, 10, 20});
  EXPECT_EQ(bd.getPixel32(4, 4), 0u);
  expectPixel(bd.getPixel32(7, 7), 0x80FF0000u, 1);
  EXPECT_EQ(bd.getPixel32(12, 7), 0u);  // outside the clip
}

class Painted : public DisplayObject, public CustomContent {
 public:
  Rect contentBounds() const override { return {0, 0, 10, 10}; }
  void paintContent(cairo_t* cr) const override {
    ++paints;
    cairo_set_source_rgb(cr, 1, 1, 0);
    cairo_rectangle(cr, 0, 0, 10, 10);
    cairo_fill(cr);
  }
  std::string contentCacheKey() const override { return key; }
  const CustomContent* customContent() const override { return this; }
  mutable int paints = 0;
  std::string key = "yellow";
};

TEST(Renderer, CustomContentIsPaintedInPlaceAndCachedByKey) {
  auto st = make<Stage>(40, 40);
  st->setColor(0);
  auto p = st->addChild(make<Painted>());
  p->setX(10);
  p->setY(10);
  p->setScaleX(2);
  EXPECT_DOUBLE_EQ(p->width(), 20);
  EXPECT_TRUE(p->hitTestPoint(25, 15, true));
  Renderer r;
  Image img = r.renderToImage(*st);
  expectPixel(img.at(28, 15), 0xFFFFFF00u, 0);
  expectPixel(img.at(32, 15), 0xFF000000u, 0);
  p->setX(12);  // moved, same look: no new painting
  img = r.renderToImage(*st);
  EXPECT_EQ(p->paints, 1);
  expectPixel(img.at(31, 15), 0xFFFFFF00u, 0);
  p->key = "other";
  r.renderToImage(*st);
  EXPECT_EQ(p->paints, 2);
  p->key.clear();  // no key: painted every frame
  r.renderToImage(*st);
  r.renderToImage(*st);
  EXPECT_EQ(p->paints, 4);
}

TEST(Renderer, LowQualityDrawsWithoutAntialiasing) {
  auto st = make<Stage>(40, 40);
  st->setColor(0);
  auto c = st->addChild(make<Shape>());
  c->graphics().beginFill(0xFFFFFF);
  c->graphics().drawCircle(20, 20, 13.3);
  st->setQuality(StageQuality::Low);
  Image img = Renderer().renderToImage(*st);
  for (uint32_t p : img.pixels) EXPECT_TRUE(p == 0xFFFFFFFFu || p == 0xFF000000u) << std::hex << p;
  st->setQuality(StageQuality::High);
  img = Renderer().renderToImage(*st);
  int partial = 0;
  for (uint32_t p : img.pixels) partial += (p != 0xFFFFFFFFu && p != 0xFF000000u);
  EXPECT_GT(partial, 0);
}

TEST(Renderer, PixelHintedLinesLandOnWholePixels) {
  auto st = make<Stage>(20, 20);
  st->setColor(0);
  auto s = st->addChild(make<Shape>());
  s->graphics().lineStyle(3, 0xFFFFFF, 1, true, LineScaleMode::Normal, CapsStyle::None);
  s->graphics().moveTo(2, 10.3);
  s->graphics().lineTo(18, 10.3);
  Image img = Renderer().renderToImage(*st);
  // Three full rows, nothing half covered.
  expectPixel(img.at(10, 9), 0xFFFFFFFFu, 0);
  expectPixel(img.at(10, 10), 0xFFFFFFFFu, 0);
  expectPixel(img.at(10, 11), 0xFFFFFFFFu, 0);
  expectPixel(img.at(10, 8), 0xFF000000u, 0);
  expectPixel(img.at(10, 12), 0xFF000000u, 0);
}

}  // namespace
}  // namespace zen

namespace zen {
namespace {

TEST(Renderer, ScrollRectShowsAWindowOfTheContent) {
  auto st = make<Stage>(60, 20);
  st->setColor(0);
  auto list = st->addChild(make<Sprite>());
  list->addChild(rect(0, 0, 10, 10, 0xFF0000));
  list->addChild(rect(50, 0, 10, 10, 0x00FF00));
  list->setX(5);
  list->setScrollRect(Rect{40, 0, 30, 20});
  // Only the green box shows, shifted left by 40; the bounds keep to the window.
  expectRect(list->getBounds(nullptr), 5, 0, 20, 10);
  Image img = Renderer().renderToImage(*st);
  expectPixel(img.at(20, 5), 0xFF00FF00u, 0);
  expectPixel(img.at(7, 5), 0xFF000000u, 0);
  EXPECT_EQ(st->hitTarget(20, 5), list.get());
  EXPECT_EQ(st->hitTarget(7, 5), st.get());
}

}  // namespace
}  // namespace zen

namespace zen {
namespace {

TEST(Renderer, FarAwayAndDegenerateObjectsAreSkippedSafely) {
  auto st = make<Stage>(20, 20);
  st->setColor(0);
  for (double v : {1e12, -1e12, 1e300, std::nan("")}) {
    auto s = st->addChild(make<Sprite>());
    s->graphics().beginFill(0xFFFFFF);
    s->graphics().drawCircle(0, 0, 5);
    s->setX(v);
    s->setFilters({GlowFilter{}});
    auto b = st->addChild(solidBitmap(4, 4, 0xFFFFFFFFu));
    b->setScaleX(v);
    auto c = st->addChild(make<Shape>());
    c->graphics().lineStyle(2, 0xFFFFFF);
    c->graphics().drawRect(0, 0, v, 5);
  }
  auto flat = st->addChild(rect(0, 0, 10, 10, 0xFFFFFF));
  flat->setScaleY(0);
  Image img = Renderer().renderToImage(*st);
  EXPECT_EQ(img.at(10, 10), 0xFF000000u);
}

}  // namespace
}  // namespace zen
