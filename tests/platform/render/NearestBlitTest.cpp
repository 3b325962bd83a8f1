#include "platform/render/NearestBlit.h"

#include <gtest/gtest.h>
#include <cairo.h>

#if defined(__x86_64__) && defined(__GNUC__)
#include <cpuid.h>
#endif

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace zen {
namespace {

struct Surface {
  cairo_surface_t* s;
  Surface(cairo_format_t f, int w, int h) : s(cairo_image_surface_create(f, w, h)) {}
  ~Surface() { cairo_surface_destroy(s); }
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  uint32_t* px() { return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s)); }
  int stride() const { return cairo_image_surface_get_stride(s) / 4; }
};

// Against cairo's fill of a white rectangle: `inner` pixels come out whole, and every pixel it
// touches lies in `outer`; without antialiasing, `inner` is exactly what it fills.
TEST(NearestBlit, CoverageIsWhatCairoFills) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> u(0, 1);
  for (int k = 0; k < 1500; ++k) {
    const bool aa = k % 2 == 0;
    // Whole pixels, halves and 1/256ths as well as anywhere between.
    auto place = [&](double lo, double span) {
      double v = lo + u(rng) * span;
      switch (k % 5) {
        case 0: return std::round(v);
        case 1: return std::round(v * 2) / 2;
        case 2: return std::round(v * 256) / 256;
        default: return v;
      }
    };
    const double x = place(2, 18), y = place(2, 18), w = place(0, 20), h = place(0, 20);
    SCOPED_TRACE(testing::Message() << "aa " << aa << " at " << x << "," << y << " size " << w << "x" << h);
    Surface s(CAIRO_FORMAT_ARGB32, 48, 48);
    cairo_t* cr = cairo_create(s.s);
    cairo_set_antialias(cr, aa ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    // Placed as the renderer places a picture: a transform, then its own rectangle.
    cairo_matrix_t m{w / 4, 0, 0, h / 4, x, y};
    cairo_set_matrix(cr, &m);
    cairo_rectangle(cr, 0, 0, 4, 4);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s.s);
    const nearest::Coverage c = nearest::covered(x, y, w / 4 * 4, h / 4 * 4, aa);
    if (!aa) {
      EXPECT_EQ(c.inner, c.outer);
    }
    int wrong = 0;
    for (int py = 0; py < 48; ++py)
      for (int px = 0; px < 48; ++px) {
        const uint32_t a = s.px()[py * s.stride() + px] >> 24;
        const bool in = px >= c.inner.x0 && px < c.inner.x1 && py >= c.inner.y0 && py < c.inner.y1;
        const bool out = px >= c.outer.x0 && px < c.outer.x1 && py >= c.outer.y0 && py < c.outer.y1;
        // Antialiased, a pixel all but covered may also come out whole; cairo draws those.
        wrong += (in && a != 255) || (a > 0 && !out) || (!aa && (a == 255) != in);
      }
    ASSERT_EQ(wrong, 0);
  }
}

// Exact premultiplied pixels with runs of nothing and of full cover, as fogs and labels have.
uint32_t randomPixel(std::mt19937& rng) {
  const uint32_t kind = rng() % 6;
  if (kind == 0) return 0;
  const uint32_t a = kind == 1 ? 255 : rng() % 256;
  auto c = [&] { return a == 0 ? 0 : uint32_t(rng() % (a + 1)); };
  return a << 24 | c() << 16 | c() << 8 | c();
}

// The composite of four or eight pixels at a time equals the pixel-by-pixel one, and that one equals cairo's
// own "over" of the same pixels, for every width (the tails), straight and enlarged rows,
// and translucent and opaque sources and targets.
TEST(NearestBlit, OverIsCairosOver) {
  std::mt19937 rng(11);
  for (int k = 0; k < 400; ++k) {
    const int w = 1 + k % 21, h = 1 + k % 3;
    const bool srcOpaque = k % 4 == 1, dstOpaque = k % 4 == 2, enlarged = k % 2 == 1;
    SCOPED_TRACE(testing::Message() << w << "x" << h << " srcOpaque " << srcOpaque << " dstOpaque " << dstOpaque
                                    << " enlarged " << enlarged);
    const cairo_format_t sf = srcOpaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32;
    const cairo_format_t df = dstOpaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32;
    // Each pixel shown as it is: the source row is the target row when not enlarged.
    const int sw = enlarged ? (w + 1) / 2 : w;
    Surface src(sf, sw, h), shown(sf, w, h), a(df, w, h), b(df, w, h), want(df, w, h);
    std::vector<int> ix(static_cast<std::size_t>(w)), iy(static_cast<std::size_t>(h));
    for (int x = 0; x < w; ++x) ix[x] = enlarged ? x / 2 : x;
    for (int y = 0; y < h; ++y) iy[y] = y;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < sw; ++x) {
        uint32_t p = randomPixel(rng);
        // An opaque picture's fourth byte is anything at all.
        if (srcOpaque) p = (p & 0xFFFFFF) | (rng() % 256) << 24;
        src.px()[y * src.stride() + x] = p;
      }
      for (int x = 0; x < w; ++x) {
        shown.px()[y * shown.stride() + x] = src.px()[y * src.stride() + ix[x]];
        const uint32_t d = dstOpaque ? (randomPixel(rng) | 0xFF000000u) : randomPixel(rng);
        a.px()[y * a.stride() + x] = b.px()[y * b.stride() + x] = want.px()[y * want.stride() + x] = d;
      }
    }
    for (Surface* s : {&src, &shown, &a, &b, &want}) cairo_surface_mark_dirty(s->s);
    const PixelBox box{0, 0, w, h};
    nearest::over({a.px(), a.stride(), dstOpaque}, box, {src.px(), src.stride(), srcOpaque}, ix.data(), iy.data());
    nearest::overPlain({b.px(), b.stride(), dstOpaque}, box, {src.px(), src.stride(), srcOpaque}, ix.data(), iy.data());
    cairo_t* cr = cairo_create(want.s);
    cairo_set_source_surface(cr, shown.s, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(want.s);
    // A target without alpha keeps whatever its fourth byte says.
    const uint32_t mask = dstOpaque ? 0xFFFFFFu : 0xFFFFFFFFu;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const uint32_t pa = a.px()[y * a.stride() + x], pb = b.px()[y * b.stride() + x];
        const uint32_t pw = want.px()[y * want.stride() + x];
        ASSERT_EQ(pa & mask, pb & mask) << "at " << x << "," << y;
        ASSERT_EQ(pb & mask, pw & mask) << "at " << x << "," << y;
      }
  }
}

// Pictures drawn together row by row give the bytes of each drawn in its turn, whatever their
// boxes, order, scales (each path: runs, shuffles of eight out of eight or sixteen, tails, the
// last source pixels, reductions past half) and sources; with the eight-pixel paths and without.
TEST(NearestBlit, LayersDrawAsEachInTurn) {
  std::mt19937 rng(23);
  const double scales[] = {0.5, 0.6, 0.89, 1, 1.2, 1.5, 2, 3, 4, 7.3, 0.3};
  for (const bool wide : {true, false}) {
    nearest::allowWideLanes(wide);
    for (int k = 0; k < 150; ++k) {
      const bool dstOpaque = k % 5 == 0;
      const int tw = 48, th = 40;
      Surface a(dstOpaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, tw, th);
      Surface b(dstOpaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, tw, th);
      for (int i = 0; i < th * a.stride(); ++i) a.px()[i] = b.px()[i] = dstOpaque ? randomPixel(rng) | 0xFF000000u : randomPixel(rng);
      struct Picture {
        std::unique_ptr<Surface> src;
        bool opaque;
        PixelBox box;
        std::vector<int> ix, iy;
      };
      std::vector<Picture> pics(1 + rng() % 6);
      for (Picture& p : pics) {
        const double sx = scales[rng() % std::size(scales)], sy = scales[rng() % std::size(scales)];
        const double ox = -double(rng() % 400) / 37, oy = -double(rng() % 400) / 37;
        const int sw = 1 + int(rng() % 40), sh = 1 + int(rng() % 30);
        p.opaque = rng() % 3 == 0;
        p.src = std::make_unique<Surface>(p.opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, sw, sh);
        for (int i = 0; i < sh * p.src->stride(); ++i) p.src->px()[i] = randomPixel(rng) | (p.opaque ? (rng() % 256) << 24 : 0);
        const int x0 = int(rng() % tw), y0 = int(rng() % th);
        p.box = {x0, y0, x0 + 1 + int(rng() % (tw - x0)), y0 + 1 + int(rng() % (th - y0))};
        for (int x = p.box.x0; x < p.box.x1; ++x) p.ix.push_back(std::clamp(nearest::sampleIndex(ox, sx, x - p.box.x0), 0, sw - 1));
        for (int y = p.box.y0; y < p.box.y1; ++y) p.iy.push_back(std::clamp(nearest::sampleIndex(oy, sy, y - p.box.y0), 0, sh - 1));
      }
      std::vector<nearest::Layer> layers;
      for (const Picture& p : pics) layers.push_back({{p.src->px(), p.src->stride(), p.opaque}, p.box, p.ix.data(), p.iy.data()});
      nearest::overLayers({a.px(), a.stride(), dstOpaque}, layers.data(), layers.size());
      for (const nearest::Layer& l : layers) nearest::overPlain({b.px(), b.stride(), dstOpaque}, l.box, l.src, l.ix, l.iy);
      const uint32_t mask = dstOpaque ? 0xFFFFFFu : 0xFFFFFFFFu;
      int wrong = 0;
      for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) wrong += (a.px()[y * a.stride() + x] & mask) != (b.px()[y * b.stride() + x] & mask);
      ASSERT_EQ(wrong, 0) << "case " << k << " wide " << wide << ", " << pics.size() << " pictures";
    }
  }
  nearest::allowWideLanes(true);
}

#if defined(__x86_64__) && defined(__GNUC__)
// Whether the upper halves of the vector registers are in use (XINUSE bit 2), where the
// processor says: dirty halves make every later 128-bit instruction of cairo and pixman
// several times slower on some processors.
std::optional<bool> upperHalvesDirty() {
  unsigned a = 0, b = 0, c = 0, d = 0;
  if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_OSXSAVE)) return std::nullopt;
  if (!__get_cpuid_count(0xD, 1, &a, &b, &c, &d) || !(a & (1u << 2))) return std::nullopt;
  unsigned lo = 0, hi = 0;
  asm volatile("xgetbv" : "=a"(lo), "=d"(hi) : "c"(1));
  return (lo & (1u << 2)) != 0;
}

// Every eight-pixel path leaves the vector state clean behind it: translucent rows (whose
// tail is finished four pixels at a time), enlarged rows made eight at a shuffle, and both
// together as layers.
TEST(NearestBlit, WidePathsLeaveTheUpperHalvesClean) {
  if (!nearest::wideLanesInUse()) GTEST_SKIP() << "no eight-pixel paths on this processor";
  // The probe must see a write to a whole register, or it proves nothing here.
  asm volatile("vpcmpeqd %%ymm0, %%ymm0, %%ymm0" ::: "xmm0");
  const std::optional<bool> seen = upperHalvesDirty();
  asm volatile("vzeroupper" ::: "xmm0");
  if (!seen || !*seen) GTEST_SKIP() << "the processor does not say when the upper halves are in use";
  ASSERT_EQ(upperHalvesDirty(), false);

  Surface dst(CAIRO_FORMAT_RGB24, 64, 4), src(CAIRO_FORMAT_ARGB32, 64, 4);
  for (int i = 0; i < 4 * src.stride(); ++i) src.px()[i] = 0x80402010u;
  std::vector<int> straight(61), doubled(61), rows{0, 1, 2, 3};
  for (int x = 0; x < 61; ++x) straight[std::size_t(x)] = x, doubled[std::size_t(x)] = x / 2;
  const PixelBox box{0, 0, 61, 4};
  const nearest::Layer both[] = {{{src.px(), src.stride(), false}, box, straight.data(), rows.data()},
                                 {{src.px(), src.stride(), true}, box, doubled.data(), rows.data()}};
  struct Case {
    const char* what;
    const nearest::Layer* layers;
    std::size_t count;
  } cases[] = {
      {"a translucent row, its last pixels four and one at a time", &both[0], 1},
      {"an opaque row enlarged twice, made eight pixels at a shuffle", &both[1], 1},
      {"both as layers", both, 2},
  };
  std::vector<std::string> dirty;
  for (const Case& c : cases) {
    nearest::overLayers({dst.px(), dst.stride(), true}, c.layers, c.count);
    if (upperHalvesDirty() != false) dirty.push_back(c.what);
    asm volatile("vzeroupper" ::: "xmm0");
  }
  EXPECT_EQ(dirty, std::vector<std::string>{});
}
#endif

TEST(NearestBlit, SampleIndexTakesThePixelUnderTheCentre) {
  struct Case {
    double origin, scale;
    int i, want;
  } cases[] = {
      {0, 4, 0, 0},       {0, 4, 3, 0},      {0, 4, 4, 1},       {0, 1, 5, 5},
      {-633.621, 4, 0, 158},                 // the title's fog, far to the left
      {0.5, 1, 3, 2},                        // the centre on a border: the lower one
      {0, 0.5, 3, 6},                        // halved: of pixels 6 and 7, the first
      {10.25, 2, 9, -1},                     // left of the picture
  };
  for (const Case& c : cases)
    EXPECT_EQ(nearest::sampleIndex(c.origin, c.scale, c.i), c.want) << c.origin << " " << c.scale << " " << c.i;
}

}  // namespace
}  // namespace zen
