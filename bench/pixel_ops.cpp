// Per-pixel passes over whole pictures: a tinted fog layer (a quarter of the screen, shown
// four times enlarged) is colour-transformed whenever a renderer first draws it, which a
// battle's picture of the field does on the frame the battle starts.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstdint>

#include "platform/display/ColorTransform.h"
#include "platform/render/PixelOps.h"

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

}  // namespace
BENCHMARK_MAIN();
