#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "PlainLayers.h"
#include "battle/Battle.h"
#include "battle/EfSp.h"
#include "core/Content.h"
#include "core/Game.h"
#include "core/GameRoot.h"
#include "core/Zenfall.h"
#include "field/StageMap.h"
#include "platform/app/Session.h"
#include "platform/base/Image.h"
#include "platform/base/Random.h"
#include "platform/display/CairoPath.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "title/Title.h"

using namespace zen;

namespace {

// The game on the 1080-high screen, in a battle that cannot end, on its first action's set-up
// frame: every player hit is critical on the longest critical sheet.
struct Fight {
  std::unique_ptr<Session> s;
  Battle* b = nullptr;
  std::string err;

  Fight() {
    LaunchOptions o;
    o.headless = true;
    o.seed = 3;
    o.clockMs = 0;
    o.screenHeight = 1080;
    o.screenSizeGiven = true;
    o.dataDir = (std::filesystem::temp_directory_path() / "zen_bench_battle").string();
    std::filesystem::remove_all(o.dataDir);
    // Made here, as the game's launcher makes it: without it the save lives in memory and a
    // dialog saying so stands over the screen.
    std::filesystem::create_directories(o.dataDir);
    LaunchOptions::current() = o;
    s = std::make_unique<Session>(o, makeGameRoot);
    s->start(err);
    for (int i = 0; i < 40; ++i) s->runTick(err);
    Game* ga = std::dynamic_pointer_cast<Zenfall>(s->stage().getChildAt(0))->co->ga.get();
    auto title = ga->title;
    title->end();
    title->gamestart_new(0, 0);
    for (int i = 0; i < 80 && ga->stagemap->loading(); ++i) s->runTick(err);
    ga->stagemap->BattleStertFunc();
    for (int i = 0; i < 30; ++i) s->runTick(err);
    b = ga->battle.get();
    b->enehp = b->enehpm = 2000000000;
    b->layGauges();
    b->myhp = b->myhpm = 2000000000;
    b->criKakuritu = 1;
    b->renzoKukakuritu = 0;
    s->stage().pointerDown(320, 600);
    s->stage().pointerUp(320, 600);
  }
  void tick() { s->runTick(err); }
  // Into one window-sized frame, as the window draws each frame: without alpha when it draws
  // into its own pixels, with alpha into a texture.
  void render(cairo_format_t format) {
    CairoSurfacePtr& target = format == CAIRO_FORMAT_RGB24 ? rgb : argb;
    if (!target) target.reset(cairo_image_surface_create(format, 640, 1080));
    s->renderer().renderStage(s->stage(), target.get());
    benchmark::DoNotOptimize(cairo_image_surface_get_data(target.get()));
  }
  CairoSurfacePtr rgb, argb;
};

Fight& fight() {
  static Fight f;
  return f;
}

// On to the frame after a critical landed (numbers and flash up), with a combo shown: the
// busiest frame of a battle. A critical hit's effect sheet at double size with its flash, the
// critical and damage numbers rising, the combo counter, both HP displays with the enemy's
// gauges and the six-line message log, on the 640 x 1080 screen.
Fight& busiest() {
  static Fight& f = [] () -> Fight& {
    auto& g = fight();
    Random::setSource([] { return 0.99; });
    for (int i = 0; i < 400 && !(g.b->mode == 4 && g.b->crih && g.b->eefi == g.b->dametiming + 1); ++i) g.tick();
    g.b->efSp->DamageTextSet(123456, 300, 600);
    g.b->efSp->ComboTextSet(7, 420, 420);
    Random::reset();
    return g;
  }();
  return f;
}

}  // namespace

static void BM_BusiestBattleFrame(benchmark::State& state, cairo_format_t format) {
  auto& f = busiest();
  for (auto _ : state) f.render(format);
  if (const char* png = std::getenv("ZEN_BATTLE_BENCH_PNG")) {
    f.render(format);
    cairo_surface_write_to_png((format == CAIRO_FORMAT_RGB24 ? f.rgb : f.argb).get(), png);
  }
  state.SetLabel("640x1080");
}
BENCHMARK_CAPTURE(BM_BusiestBattleFrame, window_rgb24, CAIRO_FORMAT_RGB24)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BusiestBattleFrame, texture_argb32, CAIRO_FORMAT_ARGB32)->Unit(benchmark::kMillisecond);

// The same frame from its layers made beforehand, composited by plain cairo: what the frame
// above is held to.
static void BM_BusiestBattleFramePlainCairo(benchmark::State& state, cairo_format_t format) {
  auto& f = busiest();
  const bench::PlainLayers layers(f.s->stage(), 640, 1080);
  if (std::getenv("ZEN_LIST_LAYERS")) layers.list();
  CairoSurfacePtr target(cairo_image_surface_create(format, 640, 1080));
  for (auto _ : state) {
    layers.draw(target.get(), f.s->stage().color());
    benchmark::DoNotOptimize(cairo_image_surface_get_data(target.get()));
  }
  if (const char* png = std::getenv("ZEN_BATTLE_PLAIN_PNG")) cairo_surface_write_to_png(target.get(), png);
  state.counters["layers"] = double(layers.size());
  state.SetLabel("640x1080");
}
BENCHMARK_CAPTURE(BM_BusiestBattleFramePlainCairo, window_rgb24, CAIRO_FORMAT_RGB24)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BusiestBattleFramePlainCairo, texture_argb32, CAIRO_FORMAT_ARGB32)->Unit(benchmark::kMillisecond);

// Frames of the fight as they come, each a tick of the whole game and a full render.
static void BM_CriticalFightFrame(benchmark::State& state) {
  auto& f = fight();
  Random::setSource([] { return 0.99; });
  for (auto _ : state) {
    f.tick();
    f.render(CAIRO_FORMAT_RGB24);
  }
  state.SetLabel("640x1080");
  Random::reset();
}
BENCHMARK(BM_CriticalFightFrame)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
