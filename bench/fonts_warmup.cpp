// The fonts' warm-up at launch: readying the font configuration and the screens' text styles on
// a worker, as the game does a third of a second before its first text. Each iteration is a
// new process (the fonts are readied once a process), so every one starts cold as a launch
// does. BM_FontsWarmUp: launch to every style readied (how long the game's first text may come
// before it has to wait at all); BM_FontsFirstUseAtOnce: launch to the fonts in hand when the
// first text comes at once (how long a first text can wait). cpu_ms: the CPU of the whole
// child process (every thread: the worker, the text engine's own matching threads). Run
// several at once to see a launch among other programs starting.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "platform/text/Fonts.h"
#include "toolkit/TextStylesAhead.h"

using namespace zen;

namespace {

struct Measured {
  double wallMs = 0, cpuMs = 0;
};

double cpuMsOf(const rusage& u) {
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// One launch's warm-up in a child process: prepare, then take the fonts, after every style
// (wholly) or as a first text does.
bool warmUpInChild(bool wholly, Measured& out) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    const auto t0 = std::chrono::steady_clock::now();
    Fonts::prepare(TextStylesAhead::styles(), TextStylesAhead::samples());
    if (wholly)
      Fonts::finishPreparing();
    else
      Fonts::context(AntiAlias::Standard);
    Measured m;
    m.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    m.cpuMs = cpuMsOf(u);
    const bool ok = write(fds[1], &m, sizeof m) == ssize_t(sizeof m);
    _exit(ok ? 0 : 1);
  }
  close(fds[1]);
  const bool ok = pid > 0 && read(fds[0], &out, sizeof out) == ssize_t(sizeof out);
  close(fds[0]);
  int status = 0;
  if (pid > 0) waitpid(pid, &status, 0);
  return ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void warmUps(benchmark::State& state, bool wholly) {
  double cpu = 0;
  for (auto _ : state) {
    Measured m;
    if (!warmUpInChild(wholly, m)) {
      state.SkipWithError("the warm-up's child process failed");
      return;
    }
    state.SetIterationTime(m.wallMs / 1e3);
    cpu += m.cpuMs;
  }
  state.counters["cpu_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}

void BM_FontsWarmUp(benchmark::State& state) { warmUps(state, true); }
BENCHMARK(BM_FontsWarmUp)->UseManualTime()->Iterations(10)->Repetitions(3)->Unit(benchmark::kMillisecond);

void BM_FontsFirstUseAtOnce(benchmark::State& state) { warmUps(state, false); }
BENCHMARK(BM_FontsFirstUseAtOnce)->UseManualTime()->Iterations(10)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
