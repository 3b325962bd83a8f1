#include <benchmark/benchmark.h>
#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>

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
  // Into one window-sized surface, as the window draws each frame.
  void render() {
    if (!target) target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 640, 1080);
    s->renderer().renderStage(s->stage(), target);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(target));
  }
  ~Fight() {
    if (target) cairo_surface_destroy(target);
  }
  cairo_surface_t* target = nullptr;
};

Fight& fight() {
  static Fight f;
  return f;
}

}  // namespace

// The busiest frame of a battle, drawn: a critical hit's effect sheet at double size with its
// flash, the critical and damage numbers rising, the combo counter, both HP displays with the
// enemy's gauges and the six-line message log, on the 640 x 1080 screen.
static void BM_BusiestBattleFrame(benchmark::State& state) {
  auto& f = fight();
  // On to the frame after a critical landed (numbers and flash up), with a combo shown.
  Random::setSource([] { return 0.99; });
  for (int i = 0; i < 400 && !(f.b->mode == 4 && f.b->crih && f.b->eefi == f.b->dametiming + 1); ++i) f.tick();
  f.b->efSp->DamageTextSet(123456, 300, 600);
  f.b->efSp->ComboTextSet(7, 420, 420);
  for (auto _ : state) f.render();
  state.SetLabel("640x1080");
  Random::reset();
}
BENCHMARK(BM_BusiestBattleFrame)->Unit(benchmark::kMillisecond);

// Frames of the fight as they come, each a tick of the whole game and a full render.
static void BM_CriticalFightFrame(benchmark::State& state) {
  auto& f = fight();
  Random::setSource([] { return 0.99; });
  for (auto _ : state) {
    f.tick();
    f.render();
  }
  state.SetLabel("640x1080");
  Random::reset();
}
BENCHMARK(BM_CriticalFightFrame)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
