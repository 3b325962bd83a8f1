// What a second of play costs the window loop when nothing moves on the screen: the title, a
// dialog over the field and the field standing still, each measured drawing every tick (as
// the loop did) and drawing only the ticks whose scene changed (as it does now). The Paced
// ones draw as the window does (only the changed rows, into a frame without alpha) and wait
// out each tick's 33 ms, so every frame starts from caches the sleep left cold; their CPU
// time is the game's own share of a window's cost.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include "core/GameRoot.h"
#include "platform/app/Session.h"
#include "platform/base/Trace.h"
#include "platform/display/Matrix.h"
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
    std::filesystem::create_directories(dir);  // else the save lives in memory, under a dialog saying so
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
  ~Game() {
    cairo_surface_destroy(surface);
    cairo_surface_destroy(window);
    cairo_surface_destroy(smallWindow);
  }
  cairo_surface_t* window = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, 960);
  // The window fitted to a desktop 900 pixels high.
  cairo_surface_t* smallWindow = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 568, 852);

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
  // One window frame as the window loop draws it, then the rest of its tick asleep.
  // Returns the share of the window drawn again.
  double pacedFrame(bool small) {
    const auto due = std::chrono::steady_clock::now() + std::chrono::microseconds(1000000 / kTicksPerSecond);
    ticks(1);
    cairo_surface_t* target = small ? smallWindow : window;
    const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    Matrix base;
    base.scale(double(w) / 640, double(h) / 960);
    double area = 0;
    for (const PixelBox& b : session->renderer().renderStageChanges(session->stage(), target, base)) area += b.area();
    cairo_surface_flush(target);
    std::this_thread::sleep_until(due);
    return area / (double(w) * h);
  }
};

Game& game() {
  static Game g;
  return g;
}

// Brings the game to a scene once, through the scenes before it, so a filtered run stands
// where a whole run would.
void reach(const char* scene) {
  static int at = -1;
  const std::string want = scene;
  const int to = want == "title" ? 0 : want == "dialog" ? 1 : 2;
  Game& g = game();
  for (; at < to; ++at) {
    if (at + 1 == 0) {
      g.ticks(150);
    } else if (at + 1 == 1) {
      g.tap(435, 510);  // GAME START
      g.ticks(40);
      g.tap(140, 240);  // the first hero
      g.ticks(60);      // the field opens with its first tutorial page
    } else {
      g.tap(320, 495);  // the tutorial's OK
      g.ticks(60);
    }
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

void pacedSecond(benchmark::State& state, const char* scene, bool small = false) {
  reach(scene);
  double drawn = 0;
  int frames = 0;
  for (auto _ : state)
    for (int i = 0; i < kTicksPerSecond; ++i) {
      drawn += game().pacedFrame(small);
      ++frames;
    }
  state.counters["screens_drawn_per_s"] = benchmark::Counter(drawn * kTicksPerSecond / frames);
  state.SetLabel("one second of play, paced: CPU ms = tenths of a percent of a core");
}

void BM_IdleTitle_DrawEveryTick(benchmark::State& s) { idleSecond(s, "title", false); }
void BM_IdleTitle_DrawOnChange(benchmark::State& s) { idleSecond(s, "title", true); }
void BM_IdleDialog_DrawEveryTick(benchmark::State& s) { idleSecond(s, "dialog", false); }
void BM_IdleDialog_DrawOnChange(benchmark::State& s) { idleSecond(s, "dialog", true); }
void BM_IdleField_DrawEveryTick(benchmark::State& s) { idleSecond(s, "field", false); }
void BM_IdleField_DrawOnChange(benchmark::State& s) { idleSecond(s, "field", true); }
void BM_IdleTitle_Paced(benchmark::State& s) { pacedSecond(s, "title"); }
void BM_IdleTitle_PacedSmallWindow(benchmark::State& s) { pacedSecond(s, "title", true); }
void BM_IdleField_Paced(benchmark::State& s) { pacedSecond(s, "field"); }
void BM_IdleField_PacedSmallWindow(benchmark::State& s) { pacedSecond(s, "field", true); }

BENCHMARK(BM_IdleTitle_DrawEveryTick)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_IdleTitle_DrawOnChange)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_IdleTitle_Paced)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_IdleTitle_PacedSmallWindow)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_IdleDialog_DrawEveryTick)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_IdleDialog_DrawOnChange)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_IdleField_DrawEveryTick)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_IdleField_DrawOnChange)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_IdleField_Paced)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_IdleField_PacedSmallWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
