#include <benchmark/benchmark.h>

#include "platform/app/DemoStage.h"
#include "platform/app/Session.h"
#include "platform/base/Image.h"
#include "platform/render/Renderer.h"

using namespace zen;

namespace {

LaunchOptions headless() {
  LaunchOptions o;
  o.headless = true;
  o.seed = 1;
  o.clockMs = 0;
  return o;
}

// One game tick of the demonstration stage: hooks, clips, every ENTER_FRAME listener.
void BM_TickDemoStage(benchmark::State& state) {
  Session s(headless(), DemoStage::build);
  std::string err;
  s.start(err);
  for (auto _ : state) s.runTick(err);
}
BENCHMARK(BM_TickDemoStage);

// A tick and a full render of the 640 x 960 stage, as a window frame costs.
void BM_TickAndRenderDemoStage(benchmark::State& state) {
  Session s(headless(), DemoStage::build);
  std::string err;
  s.start(err);
  for (auto _ : state) {
    s.runTick(err);
    Image img = s.renderer().renderToImage(s.stage());
    benchmark::DoNotOptimize(img.pixels.data());
  }
  state.SetLabel("640x960");
}
BENCHMARK(BM_TickAndRenderDemoStage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
