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

}  // namespace
}  // namespace zen

BENCHMARK_MAIN();
