// Frame budget of a whole scripted run: launch, title, character select, the field with its
// battles, the results and back to the title, in both screen heights. Prints how many ticks
// went over the 33 ms of a frame (CPU time of the frame thread), the worst tick, how much faster than real time the run went,
// the peak resident memory and a digest of the save at the end (equal digests: the run played
// out the same).
//
//   build/bench_frame_budget [frames] [seed] [height: run only that one, in this process]
//
// The player is a bot with a seeded source of its own: on the field it holds a finger that
// turns every two seconds (which walks into battles); everywhere else it taps a spot of the
// screen every seventh frame. The game's clock is the fixed clock, so the run does not depend
// on how long ticks take.
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/Content.h"
#include "core/Game.h"
#include "core/GameRoot.h"
#include "core/Zenfall.h"
#include "battle/Battle.h"
#include "battle/GameOver.h"
#include "title/Title.h"
#include "field/StageMap.h"
#include "platform/app/LaunchOptions.h"
#include "platform/app/Session.h"
#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "platform/store/SqliteStore.h"

namespace fs = std::filesystem;
using namespace zen;

namespace {

struct Figures {
  int ticks = 0, overBudget = 0;
  // CPU time of the frame thread: the machine may be busy with other work, and what a tick
  // costs the thread that must also draw is what decides whether a frame is late.
  double worstMs = 0, totalMs = 0, p99Ms = 0, wallMs = 0;
  std::string worstWhere;
  int onTitle = 0, onField = 0, inBattle = 0, onResults = 0, battles = 0;
  uint64_t saveDigest = 0;
};

double threadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

Game* hubOf(Session& s) {
  auto& st = s.stage();
  for (int i = 0; i < st.numChildren(); ++i)
    if (auto* z = dynamic_cast<Zenfall*>(st.getChildAt(i).get()); z && z->co) return z->co->ga.get();
  return nullptr;
}

bool walking(Game* ga) {
  return ga && ga->stagemap && ga->stagemap->parent() &&
         ga->stagemap->hasListener(Event::ENTER_FRAME, ga->stagemap.get(), &StageMap::MapEEF);
}

// FNV-1a over every key and value of the run's store, in key order.
uint64_t digestOf(const fs::path& dir) {
  auto store = SqliteStore::open("sodata", dir.string());
  if (!store) return 0;
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](const std::string& s) {
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    h = (h ^ 0xFF) * 1099511628211ull;
  };
  for (const auto& k : store->keys()) {
    mix(k);
    const auto v = store->get(k);
    if (!v) continue;
    std::visit(
        [&](const auto& x) {
          using T = std::decay_t<decltype(x)>;
          if constexpr (std::is_same_v<T, std::string>) mix(x);
          else if constexpr (std::is_same_v<T, StoreDate>) mix(std::to_string(x.ms));
          else if constexpr (std::is_same_v<T, std::vector<int32_t>>) {
            for (int32_t i : x) mix(std::to_string(i));
          } else mix(std::to_string(x));
        },
        *v);
  }
  return h;
}

Figures run(int frames, uint64_t seed, int height) {
  const fs::path dir = fs::temp_directory_path() / ("zen_frame_budget_" + std::to_string(::getpid()) + "_" +
                                                    std::to_string(height));
  fs::remove_all(dir);
  fs::create_directories(dir);
  LaunchOptions o;
  o.headless = true;
  o.frames = frames;
  o.seed = seed;
  o.clockMs = 1.7e12;
  o.screenWidth = 640;
  o.screenHeight = height;
  o.screenSizeGiven = true;
  o.dataDir = dir.string();
  o.lang = "en";
  LaunchOptions::current() = o;

  Figures f;
  std::vector<double> ms;
  {
    Session s(o, makeGameRoot);
    std::string err;
    if (!s.start(err)) {
      std::fprintf(stderr, "bench_frame_budget: %s\n", err.c_str());
      std::exit(1);
    }
    std::mt19937 bot(uint32_t(seed) * 2654435761u);
    std::uniform_real_distribution<double> ux(20, 620), uy(120, height - 20.0);
    bool down = false, wasFighting = false;
    double hx = 320, hy = 300;
    for (int t = 0; t < frames; ++t) {
      Game* ga = hubOf(s);
      Stage& st = s.stage();
      const bool fighting = ga && ga->battle && ga->battle->parent();
      if (fighting && !wasFighting) ++f.battles;
      wasFighting = fighting;
      f.inBattle += fighting;
      f.onTitle += ga && ga->title && ga->title->parent();
      f.onResults += ga && ga->gameover && ga->gameover->parent();
      f.onField += walking(ga);
      if (walking(ga)) {
        if (t % 60 == 0 || !down) {
          hx = ux(bot), hy = std::max(200.0, uy(bot));
          if (down) st.pointerMove(hx, hy);
          else st.pointerDown(hx, hy), down = true;
        }
      } else {
        if (down) st.pointerUp(hx, hy), down = false;
        if (t % 7 == 0) {
          const double x = ux(bot), y = uy(bot);
          st.pointerDown(x, y);
          st.pointerUp(x, y);
        }
      }
      const auto a = std::chrono::steady_clock::now();
      const double c0 = threadCpuMs();
      s.runTick(err);
      const double d = threadCpuMs() - c0;
      f.wallMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count();
      ms.push_back(d);
      if (d > 33.3) ++f.overBudget;
      if (d > 16 && std::getenv("ZEN_SLOW_TICKS"))
        std::fprintf(stderr, "slow tick %d: %.1f ms%s%s%s%s\n", t, d, walking(ga) ? " walking" : "",
                     ga && ga->stagemap && ga->stagemap->loading() ? " loading" : "", fighting ? " battle" : "",
                     ga && ga->title && ga->title->parent() ? " title" : "");
      if (d > f.worstMs) f.worstMs = d, f.worstWhere = "tick " + std::to_string(t);
      f.totalMs += d;
    }
    f.ticks = frames;
  }
  std::sort(ms.begin(), ms.end());
  if (!ms.empty()) f.p99Ms = ms[std::size_t(ms.size() * 0.99)];
  f.saveDigest = digestOf(dir);
  fs::remove_all(dir);
  return f;
}

long peakKb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::atoi(argv[1]) : 30000;
  const uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  const int only = argc > 3 ? std::atoi(argv[3]) : 0;  // one height, in this process
  for (int height : {960, 1080}) {
    if (only && height != only) continue;
    // Each run in a process of its own, so its memory and caches are its own.
    std::fflush(stdout);
    const pid_t child = only ? 0 : fork();
    if (child != 0) {
      int status = 0;
      waitpid(child, &status, 0);
      continue;
    }
    const Figures f = run(frames, seed, height);
    std::printf("640x%d: %d ticks, %d over 33 ms, worst %.1f ms (%s), p99 %.2f ms, mean %.3f ms, "
                "%.0fx real time (%.0fx by the wall clock), save digest %016llx\n",
                height, f.ticks, f.overBudget, f.worstMs, f.worstWhere.c_str(), f.p99Ms, f.totalMs / f.ticks,
                f.ticks / 30.0 / (f.totalMs / 1000.0), f.ticks / 30.0 / (f.wallMs / 1000.0),
                static_cast<unsigned long long>(f.saveDigest));
    std::printf("  ticks on the title %d, walking %d, in %d battles %d, on the results %d; peak resident "
                "memory %.1f MB\n",
                f.onTitle, f.onField, f.battles, f.inBattle, f.onResults, peakKb() / 1024.0);
    std::fflush(stdout);
    if (only) return 0;
    _exit(0);
  }
  return 0;
}
