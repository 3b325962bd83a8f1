// Per-frame cost of rendering a busy screen: the figure the frame budget (33 ms at 30 fps)
// is checked against.
#include <benchmark/benchmark.h>

#include "PlainLayers.h"

#include <cairo.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/CairoPath.h"
#include "platform/display/Make.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "platform/text/TextField.h"

namespace zen {
namespace {

struct BusyScreen {
  std::shared_ptr<Stage> stage = make<Stage>(640, 960);
  std::vector<std::shared_ptr<Bitmap>> sprites;

  BusyScreen() {
    // A full-screen opaque backdrop.
    auto back = std::make_shared<BitmapData>(640, 960, false, 0xFF000000u);
    for (int y = 0; y < 960; y += 8)
      back->fillRect({0, double(y), 640, 4}, 0xFF000000u | uint32_t(0x102030 + (y / 8) * 0x010101));
    stage->addChild(make<Bitmap>(back));
    // 100 small pictures (map cells, icons), moving every frame.
    auto icon = std::make_shared<BitmapData>(48, 48, true, 0);
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 48; ++x)
        if ((x - 24) * (x - 24) + (y - 24) * (y - 24) < 500) icon->setPixel32(x, y, 0xFFFF8000u | uint32_t(x * 4));
    for (int i = 0; i < 100; ++i) {
      auto b = stage->addChild(make<Bitmap>(icon));
      b->setX((i % 10) * 60 + 10);
      b->setY((i / 10) * 90 + 20);
      sprites.push_back(b);
    }
    // 20 gradient buttons with outlines, two of them glowing.
    for (int i = 0; i < 20; ++i) {
      auto s = stage->addChild(make<Sprite>());
      Matrix box;
      box.createGradientBox(268, 56, -3.14159265358979 / 2);
      s->graphics().lineStyle(3, 0xFFFFFF, 1, true);
      s->graphics().beginGradientFill(GradientType::Linear, {0x262626, 0x3A3A3A}, {1, 1}, {0, 255}, box);
      s->graphics().drawRoundRect(0, 0, 268, 56, 16);
      s->graphics().endFill();
      s->setX((i % 2) * 320 + 20);
      s->setY((i / 2) * 92 + 30);
      if (i < 2) s->setFilters({GlowFilter{0xFFFF00, 1, 8, 8, 2, 2}});
      // 30 text fields: labels on the buttons and ten more lines.
      auto t = s->addChild(make<TextField>());
      TextFormat f;
      f.size = 24;
      f.color = 0xFFFFFF;
      t->setDefaultTextFormat(f);
      t->setText("Button " + std::to_string(i));
      t->setWidth(240);
      t->setHeight(40);
      t->setX(14);
      t->setY(8);
    }
    for (int i = 0; i < 10; ++i) {
      auto t = stage->addChild(make<TextField>());
      TextFormat f;
      f.size = 20;
      f.color = 0xFFFFC0;
      t->setDefaultTextFormat(f);
      t->setText("Lv " + std::to_string(100000 + i * 1234) + "  EXP 1234567890");
      t->setWidth(600);
      t->setHeight(30);
      t->setX(20);
      t->setY(930 - i * 30);
    }
  }

  void step(int frame) {
    for (std::size_t i = 0; i < sprites.size(); ++i)
      sprites[i]->setX(std::fmod(double(frame) * 1.5 + double(i % 10) * 60, 640.0));
  }
};

void BM_RenderBusyScreen(benchmark::State& state) {
  BusyScreen screen;
  Renderer renderer;
  CairoSurfacePtr target(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, 960));
  int frame = 0;
  for (auto _ : state) {
    screen.step(frame++);
    renderer.renderStage(*screen.stage, target.get());
    benchmark::ClobberMemory();
  }
  state.counters["cacheHits"] = renderer.stats().cacheHits;
  state.counters["cacheMisses"] = renderer.stats().cacheMisses;
  state.counters["cacheMB"] = double(renderer.stats().cacheBytes) / (1 << 20);
}
BENCHMARK(BM_RenderBusyScreen)->Unit(benchmark::kMillisecond);

// The same screen drawn from nothing: what a new screen costs on its first frame.
void BM_RenderBusyScreenCold(benchmark::State& state) {
  BusyScreen screen;
  CairoSurfacePtr target(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, 960));
  for (auto _ : state) {
    Renderer renderer;
    renderer.renderStage(*screen.stage, target.get());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RenderBusyScreenCold)->Unit(benchmark::kMillisecond);

// A tinted, translucent fog layer four times enlarged, drifting between pixels over the whole
// screen, as the field's weather draws it every frame.
void BM_RenderDriftingTranslucentFog(benchmark::State& state) {
  auto stage = make<Stage>(640, 960);
  stage->addChild(make<Bitmap>(std::make_shared<BitmapData>(640, 960, false, 0xFF204020u)));
  auto fog = std::make_shared<BitmapData>(160, 260, true, 0);
  for (int y = 0; y < 260; ++y)
    for (int x = 0; x < 160; ++x) fog->setPixel32(x, y, uint32_t((x * 7 + y * 3) % 200) << 24 | 0xE0E0F0u);
  auto layer = stage->addChild(make<Bitmap>(fog));
  layer->setScaleX(4);
  layer->setScaleY(4);
  layer->setColorTransform(ColorTransform(1, 1, 1, 0.7));
  Renderer renderer;
  CairoSurfacePtr target(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, 960));
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    layer->setX(-3.37 - 0.21 * (frame % 50));
    layer->setY(-1.71 - 0.13 * (frame % 30));
    renderer.renderStage(*stage, target.get());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RenderDriftingTranslucentFog)->Unit(benchmark::kMillisecond);

// The field standing still on most blocks: opaque ground, one tinted fog layer four times
// enlarged drifting about half a pixel a frame (drawn from whole pixels), the encounter gauge
// jittering by less than a pixel, the bottom panel over them.
struct FieldStanding {
  std::shared_ptr<Stage> stage = make<Stage>(640, 960);
  std::shared_ptr<Bitmap> layer;
  std::shared_ptr<Shape> gauge;
  uint32_t seed = 1;
  double t = 0, r = 0;

  FieldStanding() {
    auto ground = std::make_shared<BitmapData>(640, 960, false, 0xFF000000u);
    for (int y = 0; y < 960; y += 4)
      ground->fillRect({0, double(y), 640, 2}, 0xFF000000u | uint32_t(0x306020 + (y / 4 % 16) * 0x020302));
    stage->addChild(make<Bitmap>(ground));
    auto fog = std::make_shared<BitmapData>(320, 480, true, 0);
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 320; ++x) fog->setPixel32(x, y, uint32_t((x * 7 + y * 3) % 200) << 24 | 0xE0E0F0u);
    layer = stage->addChild(make<Bitmap>(fog));
    layer->setScaleX(4);
    layer->setScaleY(4);
    layer->setColorTransform(ColorTransform(1, 1, 1, 0.5, 128, 128, 128, 0));
    layer->setPixelSnapping(true);
    auto panel = stage->addChild(make<Shape>());
    panel->graphics().beginFill(0x0B0F16, 0.92);
    panel->graphics().drawRect(0, 780, 640, 180);
    gauge = stage->addChild(make<Shape>());
    gauge->graphics().beginFill(0xE04A2A);
    gauge->graphics().drawRect(0, 0, 384, 16);
    gauge->setX(246);
    gauge->setY(834);
    step();
  }
  double draw() {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) / double(1 << 24);
  }
  void step() {
    t += 2;
    r += std::floor(3 * (0.15 + 1.62 * draw()) + 0.5);
    layer->setX(50 * std::cos(t / 280 + r / 500) - 100);
    layer->setY(50 * std::sin(t / 140 + r / 1600) - 150);
    gauge->setScaleX(std::max(0.0, (0.8 * draw() - 0.4) / 100));
  }
};

// Argument 0 draws every frame whole; 1 draws only the bands that changed, as the window does.
void BM_RenderFieldStanding(benchmark::State& state) {
  const bool changesOnly = state.range(0) == 1;
  FieldStanding field;
  Renderer renderer;
  CairoSurfacePtr target(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, 960));
  long long pixels = 0;
  for (auto _ : state) {
    field.step();
    if (changesOnly) {
      for (const auto& b : renderer.renderStageChanges(*field.stage, target.get())) pixels += b.area();
    } else {
      renderer.renderStage(*field.stage, target.get());
      pixels += 640 * 960;
    }
    benchmark::ClobberMemory();
  }
  state.counters["drawnShare"] = double(pixels) / (640.0 * 960.0 * double(state.iterations()));
}
BENCHMARK(BM_RenderFieldStanding)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A whole frame of it from its layers made beforehand, composited by plain cairo: what
// BM_RenderFieldStanding/0 is held to.
void BM_RenderFieldStandingPlainCairo(benchmark::State& state) {
  FieldStanding field;
  const bench::PlainLayers layers(*field.stage, 640, 960);
  CairoSurfacePtr target(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, 960));
  for (auto _ : state) {
    layers.draw(target.get(), field.stage->color());
    benchmark::ClobberMemory();
  }
  state.counters["layers"] = double(layers.size());
}
BENCHMARK(BM_RenderFieldStandingPlainCairo)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zen

BENCHMARK_MAIN();
