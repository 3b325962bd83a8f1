// What a second of play costs the window loop when nothing moves on the screen: the title, a
// dialog over the field and the field standing still, each measured drawing every tick (as
// the loop did) and drawing only the ticks whose scene changed (as it does now).
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "core/GameRoot.h"
#include "platform/app/Session.h"
#include "platform/base/Trace.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

using namespace zen;

namespace {

constexpr int kTicksPerSecond = 30;

struct Game {
  std::unique_ptr<Session> session;
  cairo_surface_t* surface = nullptr;
  std::optional<uint64_t> shown;
  std::string error;

  Game() {
    Trace::setEcho(false);
    const auto dir = std::filesystem::temp_directory_path() / ("zen_idle_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    LaunchOptions o;
    o.headless = true;
    o.seed = 1;
    o.clockMs = 1798380000000.0;
    o.lang = "en";
    o.dataDir = dir.string();
    LaunchOptions::current() = o;
    session = std::make_unique<Session>(o, makeGameRoot);
    session->start(error);
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 640, 960);
  }
  ~Game() { cairo_surface_destroy(surface); }

  void ticks(int n) {
    for (int i = 0; i < n; ++i) session->runTick(error);
  }
  void tap(double x, double y) {
    session->driver().pointerDown(x, y);
    ticks(1);
    session->driver().pointerUp(x, y);
    ticks(1);
  }
  // One window frame: the tick, then the picture, always or only when the scene changed.
  bool frame(bool onlyWhenChanged) {
    ticks(1);
    if (onlyWhenChanged) {
      const auto d = Renderer::sceneDigest(session->stage());
      if (d && d == shown) return false;
      shown = d;
    }
    session->renderer().renderStage(session->stage(), surface);
    cairo_surface_flush(surface);
    return true;
  }
};

Game& game() {
  static Game g;
  return g;
}

// Brings the game to a scene once, in the order the benchmarks run.
void reach(const char* scene) {
  static std::string at;
  Game& g = game();
  if (at == scene) return;
  at = scene;
  if (std::string(scene) == "title") {
    g.ticks(150);
  } else if (std::string(scene) == "dialog") {
    g.tap(435, 510);  // GAME START
    g.ticks(40);
    g.tap(140, 240);  // the first hero
    g.ticks(60);      // the field opens with its first tutorial page
  } else {
    g.tap(320, 495);  // the tutorial's OK
    g.ticks(60);
  }
}

void idleSecond(benchmark::State& state, const char* scene, bool onlyWhenChanged) {
  reach(scene);
  int drawn = 0, frames = 0;
  for (auto _ : state)
    for (int i = 0; i < kTicksPerSecond; ++i) {
      drawn += game().frame(onlyWhenChanged);
      ++frames;
    }
  state.counters["drawn_per_s"] = benchmark::Counter(double(drawn) * kTicksPerSecond / frames);
  state.SetLabel("one second of play");
}

void BM_IdleTitle_DrawEveryTick(benchmark::State& s) { idleSecond(s, "title", false); }
void BM_IdleTitle_DrawOnChange(benchmark::State& s) { idleSecond(s, "title", true); }
void BM_IdleDialog_DrawEveryTick(benchmark::State& s) { idleSecond(s, "dialog", false); }
void BM_IdleDialog_DrawOnChange(benchmark::State& s) { idleSecond(s, "dialog", true); }
void BM_IdleField_DrawEveryTick(benchmark::State& s) { idleSecond(s, "field", false); }
void BM_IdleField_DrawOnChange(benchmark::State& s) { idleSecond(s, "field", true); }

BENCHMARK(BM_IdleTitle_DrawEveryTick)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_IdleTitle_DrawOnChange)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_IdleDialog_DrawEveryTick)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_IdleDialog_DrawOnChange)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_IdleField_DrawEveryTick)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_IdleField_DrawOnChange)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
