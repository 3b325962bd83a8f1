#include <benchmark/benchmark.h>

#include "assets/heroes/HeroSheets.h"
#include "assets/sounds/MusicPieces.h"
#include "assets/sounds/SoundEffects.h"
#include "assets/style/Composer.h"
#include "assets/style/Sequencer.h"

using namespace zen;

// One hero's three sheets: what the title and the run state ask for at a hero change.
static void BM_HeroSheets(benchmark::State& state) {
  for (auto _ : state)
    for (int kind : {0, 2, 5}) benchmark::DoNotOptimize(HeroSheets::sheet(int(state.range(0)), kind));
}
BENCHMARK(BM_HeroSheets)->Arg(0)->Arg(13)->Unit(benchmark::kMillisecond);

// All nine effects, as the sound object makes them at start-up.
static void BM_AllEffects(benchmark::State& state) {
  for (auto _ : state)
    for (const char* n : SoundEffects::names()) benchmark::DoNotOptimize(SoundEffects::make(n));
}
BENCHMARK(BM_AllEffects)->Unit(benchmark::kMillisecond);

// One music piece from its mood: the cost of the first play of a piece.
static void BM_MusicPiece(benchmark::State& state) {
  const MusicPiece& p = musicPieces()[std::size_t(state.range(0))];
  for (auto _ : state) benchmark::DoNotOptimize(Sequencer::render(Composer::compose(p.mood, p.name)));
  state.SetLabel(p.name);
}
BENCHMARK(BM_MusicPiece)->Arg(0)->Arg(8)->Arg(11)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
