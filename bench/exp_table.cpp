#include <benchmark/benchmark.h>

#include "core/GameVar.h"

// Building the experience table happens inside one loading stage, so it must stay well under
// one frame (33 ms).
static void BM_OneExpTableSet(benchmark::State& state) {
  zen::GameVar ga;
  for (auto _ : state) {
    ga.OneExpTableSet();
    benchmark::DoNotOptimize(ga.OneExpTableFunc(124999));
  }
}
BENCHMARK(BM_OneExpTableSet)->Unit(benchmark::kMillisecond);

static void BM_OneExpTableFunc(benchmark::State& state) {
  zen::GameVar ga;
  ga.OneExpTableSet();
  int32_t lv = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ga.OneExpTableFunc(lv));
    lv = (lv + 7919) % 200000;
  }
}
BENCHMARK(BM_OneExpTableFunc);

BENCHMARK_MAIN();
