#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/Content.h"
#include "core/GData.h"
#include "core/Game.h"
#include "core/GameRoot.h"
#include "core/GameSaveData.h"
#include "core/Zenfall.h"
#include "field/StageMap.h"
#include "field/Tyutoriaru.h"
#include "menu/StMapMenu.h"
#include "menu/StMapMenu_soubi.h"
#include "menu/StMapMenu_soubiList.h"
#include "menu/StMapMenu_top.h"
#include <unistd.h>
#include "platform/app/Session.h"
#include "platform/display/CairoPath.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "title/Title.h"

using namespace zen;

namespace {

// The game on a headless 640 x 1080 screen, in a run, with the longest item list open (best
// level past the hard threshold, so every hard row is listed too).
struct Open {
  std::unique_ptr<Session> s;
  StMapMenu_soubiList* list = nullptr;
  int32_t rows = 0;

  Open() {
    LaunchOptions o;
    o.headless = true;
    o.seed = 1;
    o.clockMs = 0;
    o.screenWidth = 640;
    o.screenHeight = 1080;
    o.screenSizeGiven = true;
    o.lang = "ja";
    o.dataDir = (std::filesystem::temp_directory_path() / ("zen_equip_bench_" + std::to_string(::getpid()))).string();
    LaunchOptions::current() = o;
    s = std::make_unique<Session>(o, makeGameRoot);
    std::string err;
    s->start(err);
    for (int i = 0; i < 40; ++i) s->runTick(err);
    Game* ga = game();
    // Started the way the title starts a run (the title gone), with the tutorial pages
    // already read so no dialog stays over the field.
    auto title = ga->title;
    title->end();
    title->gamestart_new(0, 0);
    ga->tyu->dataV = {1, 1, 1, 1};
    ga->tyu->sodataFunc(1);
    for (int i = 0; i < 80 && ga->stagemap->loading(); ++i) s->runTick(err);
    ga->gamesavedata->Highlv = 100000;
    ga->stagemap->MenuStertFunc();
    for (int i = 0; i < 5; ++i) s->runTick(err);
    ga->stmapmenu->top->endf();
    auto& soubi = *ga->stmapmenu->soubi;
    soubi.start(0);
    // The longest of the three lists.
    const size_t lens[] = {ga->ItemuBUKI.size(), ga->ItemuBOUGU.size(), ga->ItemuAKUSE.size()};
    int32_t slot = 0;
    for (int32_t k = 1; k < 3; ++k)
      if (lens[k] > lens[static_cast<size_t>(slot)]) slot = k;
    soubi.listOpen(slot);
    list = soubi.list.get();
    rows = list->listLength;
    for (int i = 0; i < 3; ++i) s->runTick(err);
  }
  ~Open() { std::filesystem::remove_all(LaunchOptions::current().dataDir); }
  Game* game() {
    auto* root = dynamic_cast<Zenfall*>(s->stage().getChildAt(0).get());
    return root->co->ga.get();
  }
};

}  // namespace

namespace {

// A new fling the other way at the top speed whenever the glide has stopped at an end or
// slowed to rest, so the list keeps sweeping its whole length.
void keepGliding(Open& o, double& dir) {
  auto& sc = o.list->scroll;
  if (sc.listdv != 0) return;
  if (sc.y <= 1080 - 120 - o.list->listAllHeight + 1) dir = 1;
  if (sc.y >= 300 - 1) dir = -1;
  sc.listdv = dir * 0.9 * o.list->listHeight;
}

}  // namespace

// The game's work of one frame while the list glides: the step moves the rows and turns the
// rows at the edges.
static void BM_LongestListGlideStep(benchmark::State& state) {
  Open o;
  std::string err;
  double dir = -1;
  for (auto _ : state) {
    keepGliding(o, dir);
    o.s->runTick(err);
  }
  state.SetLabel("640x1080, " + std::to_string(o.rows) + " rows");
}
BENCHMARK(BM_LongestListGlideStep)->Unit(benchmark::kMicrosecond);

// One gliding frame after another, each drawn by `draw` into a 640 x 1080 picture.
template <class Draw>
void glide(benchmark::State& state, Draw draw) {
  Open o;
  std::string err;
  double dir = -1;
  CairoSurfacePtr target(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, 1080));
  for (auto _ : state) {
    keepGliding(o, dir);
    o.s->runTick(err);
    draw(o, target.get());
    benchmark::ClobberMemory();
  }
  state.SetLabel("640x1080, " + std::to_string(o.rows) + " rows");
  state.counters["cacheHits"] = o.s->renderer().stats().cacheHits;
  state.counters["cacheMisses"] = o.s->renderer().stats().cacheMisses;
}

// The step and drawing the list layer (backdrop, the rows on screen, header, frame and
// buttons): the part of a frame the list adds.
static void BM_LongestListGlideDraw(benchmark::State& state) {
  glide(state, [](Open& o, cairo_surface_t* t) { o.s->renderer().render(*o.list, t); });
}
BENCHMARK(BM_LongestListGlideDraw)->Unit(benchmark::kMillisecond);

// A whole frame: the step and the whole stage drawn (field snapshot, menu window, list).
static void BM_LongestListGlideFrame(benchmark::State& state) {
  glide(state, [](Open& o, cairo_surface_t* t) { o.s->renderer().renderStage(o.s->stage(), t); });
}
BENCHMARK(BM_LongestListGlideFrame)->Unit(benchmark::kMillisecond);

// For comparison: the same stage with the list closed (the equipment page over the field
// snapshot and the menu window), what a frame costs without the list.
static void BM_StageWithoutTheList(benchmark::State& state) {
  Open o;
  std::string err;
  o.list->listToziru();
  CairoSurfacePtr target(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, 1080));
  for (auto _ : state) {
    o.s->runTick(err);
    o.s->renderer().renderStage(o.s->stage(), target.get());
    benchmark::ClobberMemory();
  }
  state.SetLabel("640x1080");
}
BENCHMARK(BM_StageWithoutTheList)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
