// Per-pixel passes over whole pictures: a tinted fog layer (a quarter of the screen, shown
// four times enlarged) is colour-transformed whenever a renderer first draws it, which a
// battle's picture of the field does on the frame the battle starts.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstdint>

#include "platform/display/ColorTransform.h"
#include "platform/render/NearestBlit.h"
#include "platform/render/PixelOps.h"

#include <vector>

namespace {

// A soft translucent picture: every alpha and colour level occurs.
cairo_surface_t* fogLike(int w, int h) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  auto* d = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
  const int stride = cairo_image_surface_get_stride(s) / 4;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint32_t a = uint32_t((x * 7 + y * 3) & 0xFF);
      d[y * stride + x] = zen::pixelops::premultiply(a << 24 | uint32_t((x ^ y) & 0xFF) << 16 | 0x8040);
    }
  cairo_surface_mark_dirty(s);
  return s;
}

void BM_TintFogLayer(benchmark::State& state) {
  cairo_surface_t* s = fogLike(320, 480);
  zen::ColorTransform ct;
  ct.alphaMultiplier = 0.5;
  ct.redOffset = ct.greenOffset = ct.blueOffset = 255;
  for (auto _ : state) {
    // The same tint on the same pixels every time: the pass, not what it leaves, is measured.
    state.PauseTiming();
    cairo_surface_destroy(s);
    s = fogLike(320, 480);
    state.ResumeTiming();
    zen::pixelops::applyColorTransform(s, ct);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(s));
  }
  cairo_surface_destroy(s);
}
BENCHMARK(BM_TintFogLayer)->Unit(benchmark::kMillisecond);

// The title's fog: that layer four times enlarged over a 640 x 960 screen, nearest-sampled,
// from a place between pixels. Arg 0: through cairo, as a picture without antialiasing is
// filled; arg 1: straight into the pixels.
void BM_FogOverScreen(benchmark::State& state) {
  const bool direct = state.range(0) == 1;
  cairo_surface_t* fog = fogLike(320, 480);
  cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, 960);
  const double tx = -213.62, ty = -41.68, scale = 4;
  std::vector<int> ix(640), iy(960);
  for (auto _ : state) {
    if (direct) {
      const zen::nearest::Coverage c = zen::nearest::covered(tx, ty, scale * 320, scale * 480, false);
      const zen::PixelBox box = zen::intersect(c.inner, zen::PixelBox{0, 0, 640, 960});
      for (int x = box.x0; x < box.x1; ++x) ix[x - box.x0] = zen::nearest::sampleIndex(tx, scale, x);
      for (int y = box.y0; y < box.y1; ++y) iy[y - box.y0] = zen::nearest::sampleIndex(ty, scale, y);
      cairo_surface_flush(screen);
      zen::nearest::over({reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(screen)),
                          cairo_image_surface_get_stride(screen) / 4, true},
                         box,
                         {reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(fog)),
                          cairo_image_surface_get_stride(fog) / 4, false},
                         ix.data(), iy.data());
      cairo_surface_mark_dirty(screen);
    } else {
      cairo_t* cr = cairo_create(screen);
      cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
      cairo_translate(cr, tx, ty);
      cairo_scale(cr, scale, scale);
      cairo_rectangle(cr, 0, 0, 320, 480);
      cairo_set_source_surface(cr, fog, 0, 0);
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
      cairo_fill(cr);
      cairo_destroy(cr);
    }
    benchmark::DoNotOptimize(cairo_image_surface_get_data(screen));
  }
  cairo_surface_destroy(screen);
  cairo_surface_destroy(fog);
}
BENCHMARK(BM_FogOverScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Cairo's own "over" of a whole-screen translucent picture, alone (arg 0) and right after a
// row of this program's composite (arg 1), which takes the eight-pixel paths where the
// processor has them. The two must measure the same: a path that leaves the upper halves of
// the vector registers in use makes every 128-bit instruction after it, cairo's and pixman's
// included, several times slower on some processors, and this is where that shows.
void BM_CairoOverAfterOwnComposite(benchmark::State& state) {
  const bool after = state.range(0) == 1;
  cairo_surface_t* picture = fogLike(640, 960);
  cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, 960);
  // A translucent row shown as it is and an enlarged one: the two eight-pixel paths.
  cairo_surface_t* row = fogLike(64, 1);
  std::vector<int> straight(61), doubled(61);
  const int rows[] = {0};
  for (int x = 0; x < 61; ++x) straight[std::size_t(x)] = x, doubled[std::size_t(x)] = x / 2;
  const zen::nearest::SourceRows src{reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(row)),
                                     cairo_image_surface_get_stride(row) / 4, false};
  const zen::nearest::Layer layers[] = {{src, {0, 0, 61, 1}, doubled.data(), rows},
                                        {src, {0, 1, 61, 2}, straight.data(), rows}};
  for (auto _ : state) {
    if (after) {
      cairo_surface_flush(screen);
      zen::nearest::overLayers({reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(screen)),
                                cairo_image_surface_get_stride(screen) / 4, true},
                               layers, 2);
      cairo_surface_mark_dirty(screen);
    }
    cairo_t* cr = cairo_create(screen);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(screen));
  }
  state.SetLabel(zen::nearest::wideLanesInUse() ? "eight-pixel paths in use" : "no eight-pixel paths here");
  cairo_surface_destroy(row);
  cairo_surface_destroy(screen);
  cairo_surface_destroy(picture);
}
BENCHMARK(BM_CairoOverAfterOwnComposite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
