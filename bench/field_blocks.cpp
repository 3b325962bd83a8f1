#include <benchmark/benchmark.h>

#include "field/StageMapBitData.h"
#include "field/StageMapBlockData.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"

using namespace zen;

// Walking tests up to twelve points a frame against the wall clip.
static void BM_WallProbesOfOneFrame(benchmark::State& state) {
  auto clip = StageMapBlockData::GetStageMapBlock(1);
  double x = 300;
  for (auto _ : state) {
    int hits = 0;
    for (int i = 0; i < 12; ++i) hits += clip->hitTestPoint(x + (i % 3) * 8, 820 + (i / 3) * 6, true);
    benchmark::DoNotOptimize(hits);
    x = x > 1300 ? 300 : x + 7;
  }
}
BENCHMARK(BM_WallProbesOfOneFrame);

// A block load asks for the current block's picture and up to four neighbours' pictures,
// one a frame; each must fit well inside a 33 ms frame. The art is cached after the first.
static void BM_BlockPicture(benchmark::State& state) {
  const int32_t block = static_cast<int32_t>(state.range(0));
  benchmark::DoNotOptimize(StageMapBitData::GetStageMapBitD(block));
  for (auto _ : state) benchmark::DoNotOptimize(StageMapBitData::GetStageMapBitD(block));
}
BENCHMARK(BM_BlockPicture)->Arg(1)->Arg(20)->Arg(62)->Unit(benchmark::kMillisecond);

static void BM_WallClip(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(StageMapBlockData::GetStageMapBlock(1));
}
BENCHMARK(BM_WallClip)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
