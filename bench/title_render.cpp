// The title screen's frame: one tick of the animated title (fog drift, flickering panels, the
// hero with its LEVEL UP popups) and a full render of the 640 x 1080 stage. The whole game is
// started headless and stands on its title.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "PlainLayers.h"
#include "core/Const.h"
#include "core/Game.h"
#include "core/GameRoot.h"
#include "core/Scr.h"
#include "core/Zenfall.h"
#include "platform/Services.h"
#include "platform/app/LaunchOptions.h"
#include "platform/app/Session.h"
#include "platform/base/TickHooks.h"
#include "platform/display/CairoPath.h"
#include "platform/render/Renderer.h"
#include "platform/timer/TickQueue.h"

namespace zen {
namespace {

struct TitleSession {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("zen_title_bench_" + std::to_string(::getpid()));
  std::unique_ptr<Session> session;

  explicit TitleSession(int height) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);  // else the save lives in memory, under a dialog saying so
    LaunchOptions o;
    o.headless = true;
    o.seed = 1;
    o.clockMs = 0;
    o.screenWidth = 640;
    o.screenHeight = height;
    o.screenSizeGiven = true;
    o.dataDir = dir.string();
    o.lang = "ja";
    // Each size is a fresh process as far as the game can tell.
    LaunchOptions::current() = o;
    Services::reset();
    Scr::resetForTest();
    Const::resetForTest();
    Zenfall::st = nullptr;
    Zenfall::language.clear();
    TickQueue::clear();
    TickHooks::clear();
    session = std::make_unique<Session>(o, makeGameRoot);
    std::string err;
    session->start(err);
    for (int i = 0; i < 60; ++i) session->runTick(err);
  }
  ~TitleSession() {
    session.reset();
    Services::reset();
    TickHooks::clear();
    std::filesystem::remove_all(dir);
  }
};

void BM_TitleFrame(benchmark::State& state) {
  const int height = int(state.range(0));
  TitleSession t(height);
  Renderer renderer;
  CairoSurfacePtr target(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, height));
  std::string err;
  for (auto _ : state) {
    t.session->runTick(err);
    renderer.renderStage(t.session->stage(), target.get());
    benchmark::ClobberMemory();
  }
  if (const char* png = std::getenv("ZEN_TITLE_BENCH_PNG")) cairo_surface_write_to_png(target.get(), png);
  state.SetLabel("640x" + std::to_string(height));
  state.counters["cacheHits"] = renderer.stats().cacheHits;
  state.counters["cacheMisses"] = renderer.stats().cacheMisses;
}
BENCHMARK(BM_TitleFrame)->Arg(1080)->Arg(960)->Unit(benchmark::kMillisecond);

// The ticks alone, without drawing: what of BM_TitleFrame is not the picture.
void BM_TitleTick(benchmark::State& state) {
  TitleSession t(int(state.range(0)));
  std::string err;
  for (auto _ : state) t.session->runTick(err);
  state.SetLabel("640x" + std::to_string(state.range(0)));
}
BENCHMARK(BM_TitleTick)->Arg(1080)->Unit(benchmark::kMillisecond);

// A frame of the title from its layers made beforehand, composited by plain cairo: what the
// picture of BM_TitleFrame is held to.
void BM_TitleFramePlainCairo(benchmark::State& state) {
  const int height = int(state.range(0));
  TitleSession t(height);
  const bench::PlainLayers layers(t.session->stage(), 640, height);
  if (std::getenv("ZEN_LIST_LAYERS")) layers.list();
  CairoSurfacePtr target(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, height));
  for (auto _ : state) {
    layers.draw(target.get(), t.session->stage().color());
    benchmark::ClobberMemory();
  }
  if (const char* png = std::getenv("ZEN_TITLE_PLAIN_PNG")) cairo_surface_write_to_png(target.get(), png);
  state.counters["layers"] = double(layers.size());
  state.SetLabel("640x" + std::to_string(height));
}
BENCHMARK(BM_TitleFramePlainCairo)->Arg(1080)->Arg(960)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zen

BENCHMARK_MAIN();
