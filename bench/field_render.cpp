#include <benchmark/benchmark.h>

#include "field/StageMap.h"
#include "platform/display/Make.h"

using namespace zen;

namespace {

// The loader's heavy steps, each of which has one frame to itself.
class Bench : public StageMap {
 public:
  using StageMap::StageMap;
  using StageMapVar::fogSetFunc;
  using StageMapVar::StageBitDdispose;
  using StageMapVar::StageBitDSetStageLvSet;
};

std::shared_ptr<Bench> field() {
  static auto f = make<Bench>(nullptr);
  return f;
}

}  // namespace

// Picture, zone overlay (borders, labels, boss marks) and cutting into cells.
static void BM_FullBlockDraw(benchmark::State& state) {
  const int32_t block = static_cast<int32_t>(state.range(0));
  auto f = field();
  f->StageBitDSetStageLvSet(block);
  for (auto _ : state) f->StageBitDSetStageLvSet(block);
}
BENCHMARK(BM_FullBlockDraw)->Arg(1)->Arg(9)->Arg(58)->Unit(benchmark::kMillisecond);

// One neighbour's edge strip: its whole picture, one row of cells kept.
static void BM_EdgeStrip(benchmark::State& state) {
  auto f = field();
  f->StageBitDSetStageLvSet(2, "u");
  for (auto _ : state) f->StageBitDSetStageLvSet(2, "u");
}
BENCHMARK(BM_EdgeStrip)->Unit(benchmark::kMillisecond);

static void BM_AgeingPass(benchmark::State& state) {
  auto f = field();
  for (auto _ : state) {
    f->StageBitDSetStageLvSet(13, "u");
    f->StageBitDdispose();
  }
}
BENCHMARK(BM_AgeingPass)->Unit(benchmark::kMillisecond);

static void BM_FogSetUp(benchmark::State& state) {
  auto f = field();
  for (auto _ : state) f->fogSetFunc(static_cast<int32_t>(state.range(0)));
}
BENCHMARK(BM_FogSetUp)->Arg(2)->Arg(58)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
