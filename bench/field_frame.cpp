// The field's frames in the real game on the 640 x 1080 screen, as the window draws them (into
// pixels without alpha): walking, a tick of the whole game and a full redraw each, and the
// same frame from its layers made beforehand, composited by plain cairo, which the redraw is
// held to.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <time.h>

#include "PlainLayers.h"
#include "core/Content.h"
#include "core/Game.h"
#include "core/GameRoot.h"
#include "core/Zenfall.h"
#include "field/StageMap.h"
#include "platform/app/Session.h"
#include "platform/base/Trace.h"
#include "platform/display/CairoPath.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "title/Title.h"
#include "toolkit/ModalDialog.h"
#include "toolkit/Select1Dialog.h"

using namespace zen;

namespace {

// A new run standing on its first block, its tutorial pages tapped away, a finger held on
// the ground so the hero walks.
struct Field {
  std::unique_ptr<Session> s;
  Game* ga = nullptr;
  std::string err;
  CairoSurfacePtr frame{cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, 1080)};

  Field() {
    Trace::setEcho(false);
    LaunchOptions o;
    o.headless = true;
    o.seed = 5;
    o.clockMs = 0;
    o.screenHeight = 1080;
    o.screenSizeGiven = true;
    o.lang = "en";
    o.dataDir = (std::filesystem::temp_directory_path() / "zen_bench_field").string();
    std::filesystem::remove_all(o.dataDir);
    std::filesystem::create_directories(o.dataDir);
    LaunchOptions::current() = o;
    s = std::make_unique<Session>(o, makeGameRoot);
    s->start(err);
    for (int i = 0; i < 300 && !(hub() && hub()->title); ++i) ticks(1);
    ga = hub();
    auto title = ga->title;  // the hub lets go of it as it ends
    title->end();
    title->gamestart_new(0, 0);
    for (int i = 0; i < 200 && ga->stagemap->loading(); ++i) ticks(1);
    for (int i = 0; i < 20; ++i) {
      ticks(10);
      std::shared_ptr<Select1Dialog> d;
      for (int c = ga->numChildren() - 1; c >= 0 && !d; --c)
        if (auto m = std::dynamic_pointer_cast<Select1Dialog>(ga->getChildAt(c)); m && !m->closed()) d = m;
      if (!d) break;
      const Rect r = d->button()->getRect(nullptr);
      s->stage().pointerDown(r.x + r.width / 2, r.y + r.height / 2);
      s->stage().pointerUp(r.x + r.width / 2, r.y + r.height / 2);
    }
    ticks(10);
    s->stage().pointerDown(520, 420);
    for (int i = 0; i < 30; ++i) walk();
  }
  ~Field() { std::filesystem::remove_all(LaunchOptions::current().dataDir); }
  Game* hub() {
    for (int i = 0; i < s->stage().numChildren(); ++i)
      if (auto* z = dynamic_cast<Zenfall*>(s->stage().getChildAt(i).get()); z && z->co) return z->co->ga.get();
    return nullptr;
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) s->runTick(err);
  }
  // A tick of walking that cannot meet an enemy: the gauge starts each tick from nothing.
  void walk() {
    ga->stagemap->encount = 0;
    s->runTick(err);
  }
  void render() {
    s->renderer().renderStage(s->stage(), frame.get());
    benchmark::DoNotOptimize(cairo_image_surface_get_data(frame.get()));
  }
};

Field& field() {
  static Field f;
  return f;
}

}  // namespace

double threadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Walking: each frame a tick and a full redraw. worstMs: the dearest frame's CPU time.
static void BM_FieldWalkingFrame(benchmark::State& state) {
  auto& f = field();
  double worstMs = 0;
  for (auto _ : state) {
    const double t0 = threadCpuMs();
    f.walk();
    f.render();
    worstMs = std::max(worstMs, threadCpuMs() - t0);
  }
  if (const char* png = std::getenv("ZEN_FIELD_BENCH_PNG")) cairo_surface_write_to_png(f.frame.get(), png);
  state.counters["worstMs"] = worstMs;
  state.SetLabel("640x1080");
}
BENCHMARK(BM_FieldWalkingFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FieldWalkingFrame)->Iterations(60)->Name("BM_FieldWalkingFrame/60_frames")->Unit(benchmark::kMillisecond);

static void BM_FieldFramePlainCairo(benchmark::State& state) {
  auto& f = field();
  const bench::PlainLayers layers(f.s->stage(), 640, 1080);
  if (std::getenv("ZEN_LIST_LAYERS")) layers.list();
  CairoSurfacePtr target(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, 1080));
  for (auto _ : state) {
    layers.draw(target.get(), f.s->stage().color());
    benchmark::DoNotOptimize(cairo_image_surface_get_data(target.get()));
  }
  if (const char* png = std::getenv("ZEN_FIELD_PLAIN_PNG")) cairo_surface_write_to_png(target.get(), png);
  state.counters["layers"] = double(layers.size());
  state.SetLabel("640x1080");
}
BENCHMARK(BM_FieldFramePlainCairo)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
