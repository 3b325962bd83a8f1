// Frame budget of whole runs played one after the other: launch, then again and again the
// title, a new run, the field with its battles, the results and back to the title, in both
// screen heights. Prints how many ticks went over the 33 ms of a frame (CPU time of the frame
// thread), the worst tick and the screen it led to, how much faster than real time the run
// went by the frame thread's CPU time and by the whole process's (every thread: the workers
// that make pictures ahead, the store's, the sound's), the ticks spent on each screen, the peak resident memory of the run's whole process
// and a digest of the save at the end (equal digests: the runs played out the same).
//
//   build/bench_frame_budget [frames] [seed] [height: run only that one]
//
// ZEN_SLOW_TICKS=1 lists the ticks over 16 ms (CPU or wall clock; ZEN_SLOW_MS sets another
// bound) with their steady-clock span, how much of that the frame thread stood waiting for a
// free core (a loaded machine), how often it slept (a lock, a disk, a worker) and how many
// fresh pages of memory it faulted in, and, where the
// run draws, the part of it spent drawing;
// ZEN_BOT_LOG=1 lists every change of screen. ZEN_RECORD_INPUT=FILE writes the bot's pointer
// events as an input file for the game (--input), to play the same run in a window. ZEN_PEAK_LOG=1 lists every rise of the peak
// resident memory by a megabyte or more: the tick, the screen, the step of a block load, and the
// heap's bytes in use and free (free but resident memory counts too). ZEN_REAL_TIME=1 starts each tick no sooner
// than a real window would (30 a second): run as fast as it can, the game asks for work made
// ahead on other threads long before a player's game would, and a tick then waits for it by
// the wall clock. Paced, the wall-clock figures are what a player sees; paced runs also draw
// every tick as the window does (only what changed, into a frame without alpha, then what the
// next screens will show first with what is left of the frame), and a tick's figures include
// its drawing. ZEN_DRAW=1 draws so without the pacing.
// The player is the RoadBot below, with a seeded source of its own. The game's clock is the
// fixed clock, so the run does not depend on how long ticks take.
#include <cairo.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/Content.h"
#include "core/Game.h"
#include "core/GameRoot.h"
#include "core/Zenfall.h"
#include "battle/Battle.h"
#include "battle/GameOver.h"
#include "services/Ad2.h"
#include "title/Title.h"
#include "battle/BattlePauseSp.h"
#include "field/StageMap.h"
#include "menu/StMapMenu.h"
#include "menu/StMapMenu_top.h"
#include "platform/app/DrawAheadSlice.h"
#include "platform/app/LaunchOptions.h"
#include "platform/app/Session.h"
#include "platform/render/Renderer.h"
#include "platform/display/CairoPath.h"
#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "platform/store/SqliteStore.h"
#include "platform/timer/RepeatTimer.h"
#include "toolkit/BlButton.h"
#include "toolkit/Select1Dialog.h"
#include "toolkit/Select2YNDialog.h"

namespace fs = std::filesystem;
using namespace zen;

namespace {

struct Figures {
  int ticks = 0, overBudget = 0;
  // CPU time of the frame thread: the machine may be busy with other work, and what a tick
  // costs the thread that must also draw is what decides whether a frame is late.
  double worstMs = 0, totalMs = 0, p99Ms = 0, wallMs = 0;
  std::string worstWhere;
  // The same by the wall clock: a tick may also wait, for instance for the asset worker to
  // finish a picture it needs, which costs it no CPU time but is as late on screen.
  double worstWallMs = 0;
  std::string worstWallWhere;
  // CPU time of the whole process, every thread, from the session's start to its end (its
  // threads joined), without the start of the program itself.
  double processMs = 0;
  std::array<int, 6> onScreen{};  // ticks on each Where
  int battles = 0, runs = 0;
  uint64_t saveDigest = 0;
  // The field's block loads: ticks that run a load step, those over 8 ms, the worst; the
  // last step, which also starts what follows the load (a dialog, the results), apart.
  int loadSteps = 0, loadStepsOver8 = 0;
  double loadStepWorstMs = 0, loadEndWorstMs = 0;
};

double cpuMs(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}
double threadCpuMs() { return cpuMs(CLOCK_THREAD_CPUTIME_ID); }
double processCpuMs() { return cpuMs(CLOCK_PROCESS_CPUTIME_ID); }

// How long this thread has stood ready to run with no core free for it (the kernel's
// schedstat; 0 where it is not kept), and how often it has gone to sleep of its own accord
// (a lock, a disk sync, a wait for a worker). Together they tell a slow tick that waited for
// the machine from one that waited for something of ours.
double runQueueMs() {
  std::FILE* f = std::fopen("/proc/thread-self/schedstat", "r");
  if (!f) return 0;
  unsigned long long onCpu = 0, waiting = 0;
  const bool read = std::fscanf(f, "%llu %llu", &onCpu, &waiting) == 2;
  std::fclose(f);
  return read ? waiting / 1e6 : 0;
}
long sleeps() {
  struct rusage u {};
  getrusage(RUSAGE_THREAD, &u);
  return u.ru_nvcsw;
}
// Pages the frame thread touched for the first time (the kernel handing it fresh memory).
long pageFaults() {
  struct rusage u {};
  getrusage(RUSAGE_THREAD, &u);
  return u.ru_minflt;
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

// Where the player is, for the per-screen counts and for what the bot does next.
enum class Where { Loading, Title, Field, FieldOther, Battle, Results };

Where whereIs(Game* ga) {
  if (!ga || !ga->loaded()) return Where::Loading;
  if (ga->gameover && ga->gameover->parent()) return Where::Results;
  if (ga->battle && ga->battle->parent()) return Where::Battle;
  if (ga->title && ga->title->parent()) return Where::Title;
  return walking(ga) ? Where::Field : Where::FieldOther;
}

const char* whereName(Where w) {
  static const char* const names[] = {"loading", "title", "field", "field (not walking)", "battle", "results"};
  return names[std::size_t(w)];
}

// The player: walks the whole road again and again (title, a new run with a hero drawn from
// its own seeded source, the field and its battles, the results and back to the title), so
// that every screen's first and repeated costs are measured. It answers dialogs (yes on the
// title, where the question is whether to start again; no elsewhere, which declines offers),
// lets battles play by themselves (a tap during the fight would only pause it) and taps
// through their intro and results. Where it does not know the screen it taps a spot of the
// screen every seventh frame, as a player finding their way would. In runs that draw it also
// opens the field menu for two seconds after every fourth battle, from the first.
class RoadBot {
 public:
  // visitsMenu: the field menu is opened too (runs that draw, so that its frames are drawn;
  // the others play as they always did, to the same save).
  RoadBot(Stage& st, uint64_t seed, int height, bool visitsMenu)
      : st_(st), rng_(uint32_t(seed) * 2654435761u), ux_(20, 620), uy_(120, height - 20.0),
        // The field's status panel starts here; a finger held on it would press its buttons.
        fieldBottom_(height >= 1080 ? 840.0 : 760.0), visitsMenu_(visitsMenu) {}

  void act(int t, Game* ga, Where w) {
    tick_ = t;
    if (w == Where::Battle && was_ != Where::Battle && visitsMenu_ && battles_++ % 4 == 0) menuDue_ = true;
    was_ = w;
    if (w == Where::Field && !ModalDialog::openOver(*ga)) {
      if (!menuDue_ || !ga->stagemap->menuButton || !ga->stagemap->menuButton->visible()) return hold(t);
      // Tapped again until it opens: the field may not take taps yet on its first frames.
      if (down_) up(hx_, hy_), down_ = false;
      menuSince_ = t;
      if (t % 7 == 0) tap(*ga->stagemap->menuButton);
      return;
    }
    if (down_) up(hx_, hy_), down_ = false;
    if (w == Where::Loading || t % 7 != 0) return;
    // The overlay after a run lies over everything until its close box is tapped.
    if (ga->main && ga->main->ad2 && ga->main->ad2->parent() && ga->main->ad2->CloseSp)
      return tap(*ga->main->ad2->CloseSp);
    if (auto d = ModalDialog::openOver(*ga)) {
      if (auto d1 = std::dynamic_pointer_cast<Select1Dialog>(d)) return tap(*d1->button());
      if (auto d2 = std::dynamic_pointer_cast<Select2YNDialog>(d))
        return tap(w == Where::Title ? *d2->yesButton() : *d2->noButton());
      return tapAnywhere();
    }
    switch (w) {
      case Where::Title: return onTitle(*ga->title);
      case Where::Battle: return inBattle(*ga->battle);
      case Where::Results:
        if (ga->gameover->eefmode == 4) tap(*ga->gameover->titleBl);
        return;
      case Where::FieldOther:
        if (ga->stagemap && ga->stagemap->loading()) return;
        if (ga->stmapmenu && ga->stmapmenu->openPage()) {
          menuDue_ = false;
          // Two seconds on the menu's main page, then its CLOSE.
          if (t - menuSince_ >= 60 && ga->stmapmenu->top && ga->stmapmenu->top->takingTaps())
            tap(*ga->stmapmenu->top->topBV[StMapMenu_top::Close]);
          return;
        }
        return tapAnywhere();
      default: return;
    }
  }

 private:
  // The pointer, and its events written as an input file the game replays (--input).
  void down(double x, double y) { st_.pointerDown(x, y), record("down", x, y); }
  void move(double x, double y) { st_.pointerMove(x, y), record("move", x, y); }
  void up(double x, double y) { st_.pointerUp(x, y), record("up", x, y); }
  void record(const char* kind, double x, double y) {
    if (recording_) std::fprintf(recording_.get(), "%d %s %.1f %.1f\n", tick_, kind, x, y);
  }

  void hold(int t) {
    if (t % 60 == 0 || !down_) {
      hx_ = ux_(rng_), hy_ = std::clamp(uy_(rng_), 200.0, fieldBottom_);
      if (down_) move(hx_, hy_);
      else down(hx_, hy_), down_ = true;
    }
  }
  void onTitle(Title& ti) {
    switch (ti.screen()) {
      case Title::Screen::Top: return tap(*ti.startButton);
      case Title::Screen::GameStart: return tap(*ti.hazimekaraButton);
      case Title::Screen::PlayerSelect: {
        const auto& b = ti.tHerosButton[std::uniform_int_distribution<std::size_t>(0, 15)(rng_)];
        return b ? tap(*b) : tapAnywhere();
      }
      case Title::Screen::HardSelect: return tap(*ti.nomarumodeButton);
      default: return tapAnywhere();
    }
  }
  void inBattle(Battle& b) {
    if (b.pausesp && b.pausesp->on) return tap(*b.pausesp->sentousaikaiButton);
    const int m = b.mode;
    if ((m >= 1001 && m <= 1010) || (m >= 1050 && m <= 1060) || m == 120 || m == 170) tap(320, 500);
  }
  void tap(const DisplayObject& o) {
    const Rect r = o.getRect(nullptr);
    tap(r.x + r.width / 2, r.y + r.height / 2);
  }
  void tap(double x, double y) {
    down(x, y);
    up(x, y);
  }
  void tapAnywhere() {
    const double x = ux_(rng_), y = uy_(rng_);
    tap(x, y);
  }

  Stage& st_;
  struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::unique_ptr<std::FILE, FileCloser> recording_{std::getenv("ZEN_RECORD_INPUT") ? std::fopen(std::getenv("ZEN_RECORD_INPUT"), "w") : nullptr};
  int tick_ = 0;
  std::mt19937 rng_;
  std::uniform_real_distribution<double> ux_, uy_;
  double fieldBottom_;
  bool down_ = false;
  double hx_ = 320, hy_ = 300;
  // After every fourth battle, from the first, the next walk begins by opening the menu.
  bool visitsMenu_ = false, menuDue_ = false;
  int battles_ = 0, menuSince_ = 0;
  Where was_ = Where::Loading;
};

long peakKb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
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
  const bool listSlow = std::getenv("ZEN_SLOW_TICKS") != nullptr;
  const double slowMs = std::getenv("ZEN_SLOW_MS") ? std::atof(std::getenv("ZEN_SLOW_MS")) : 16;
  const bool paced = std::getenv("ZEN_REAL_TIME") != nullptr;
  const bool peakLog = std::getenv("ZEN_PEAK_LOG") != nullptr;
  const bool draws = paced || std::getenv("ZEN_DRAW") != nullptr;
  long loggedPeakKb = 0;
  const double process0 = processCpuMs();
  {
    Session s(o, makeGameRoot);
    std::string err;
    if (!s.start(err)) {
      std::fprintf(stderr, "bench_frame_budget: %s\n", err.c_str());
      std::exit(1);
    }
    RoadBot bot(s.stage(), seed, height, draws);
    CairoSurfacePtr window(draws ? cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, height) : nullptr);
    Where was = Where::Loading;
    const auto launched = std::chrono::steady_clock::now();
    for (int t = 0; t < frames; ++t) {
      if (paced) std::this_thread::sleep_until(launched + std::chrono::microseconds(int64_t(t) * 1000000 / 30));
      Game* ga = hubOf(s);
      const Where w = whereIs(ga);
      if (w != was) {
        if (w == Where::Battle) ++f.battles;
        if (w == Where::Results) ++f.runs;
        if (std::getenv("ZEN_BOT_LOG")) std::fprintf(stderr, "tick %d: %s\n", t, whereName(w));
      }
      was = w;
      ++f.onScreen[std::size_t(w)];
      bot.act(t, ga, w);
      const bool wasLoading = ga && ga->stagemap && ga->stagemap->loading();
      const auto a = std::chrono::steady_clock::now();
      // The scheduler's counters are read only when slow ticks are listed: opening the proc
      // file every tick cost the process a fifth of its CPU and would be counted as the game's.
      const double q0 = listSlow ? runQueueMs() : 0;
      const long z0 = listSlow ? sleeps() : 0;
      const long f0 = listSlow ? pageFaults() : 0;
      const double c0 = threadCpuMs();
      s.runTick(err);
      // The thread's clock is a system call: read between tick and draw only when there is a
      // draw to tell apart, so a headless run does not pay for a third read every tick.
      double drawnMs = 0, d = 0;
      if (window) {
        const double ticked = threadCpuMs();
        s.renderer().renderStageChanges(s.stage(), window.get());
        // As the window does with what is left of the frame.
        const auto drawn = std::chrono::steady_clock::now();
        if (const double slice = DrawAheadSlice::ms(std::chrono::duration<double, std::milli>(drawn - a).count()); slice > 0)
          s.renderer().drawAhead(s.stage(), drawn + std::chrono::microseconds(int64_t(slice * 1000)));
        d = threadCpuMs() - c0;
        drawnMs = c0 + d - ticked;
      } else {
        d = threadCpuMs() - c0;
      }
      const auto b = std::chrono::steady_clock::now();
      const double dw = std::chrono::duration<double, std::milli>(b - a).count();
      const double queuedMs = listSlow ? runQueueMs() - q0 : 0;
      const long slept = listSlow ? sleeps() - z0 : 0;
      const long faulted = listSlow ? pageFaults() - f0 : 0;
      f.wallMs += dw;
      ms.push_back(d);
      if (d > 33.3) ++f.overBudget;
      if (peakLog && peakKb() >= loggedPeakKb + 1024) {
        loggedPeakKb = peakKb();
        const struct mallinfo2 heap = mallinfo2();
        Game* g = hubOf(s);
        const bool loading = g && g->stagemap && g->stagemap->loading();
        std::printf("peak %.1f MiB after tick %d on %s", loggedPeakKb / 1024.0, t, whereName(whereIs(g)));
        if (loading)
          std::printf(" (block load of kind %d, next step %d)", g->stagemap->mapLoadEEFSyurui,
                      g->stagemap->mapLoadEEFdankai);
        std::printf("; heap in use %.1f MiB, free %.1f MiB", heap.uordblks / 1048576.0, heap.fordblks / 1048576.0);
        if (window) std::printf("; drawing cache %.1f MiB", s.renderer().stats().cacheBytes / 1048576.0);
        std::printf("\n");
      }
      // Named by the screen the tick led to: the tick that builds the title is a title tick.
      Game* after = hubOf(s);
      const Where then = whereIs(after);
      if (wasLoading && after && after->stagemap && after->stagemap->loading()) {
        ++f.loadSteps;
        if (d > 8) ++f.loadStepsOver8;
        f.loadStepWorstMs = std::max(f.loadStepWorstMs, d);
      } else if (wasLoading) {
        f.loadEndWorstMs = std::max(f.loadEndWorstMs, d);
      }
      // With the steady clock's readings, a profile taken alongside (perf record -k mono) can be
      // cut to the slow tick alone.
      if ((d > slowMs || dw > slowMs) && listSlow)
        std::fprintf(stderr,
                     "slow tick %d: %.1f ms (%.1f ms by the wall clock, %.1f ms of it waiting for a core, %ld sleeps, %ld page faults, "
                     "%.6f-%.6f s%s) on %s%s\n",
                     t, d, dw, queuedMs, slept, faulted, std::chrono::duration<double>(a.time_since_epoch()).count(),
                     std::chrono::duration<double>(b.time_since_epoch()).count(),
                     window ? (", " + std::to_string(drawnMs).substr(0, 4) + " ms of it drawing").c_str() : "",
                     whereName(then), after && after->stagemap && after->stagemap->loading() ? " (block loading)" : "");
      const std::string where = "tick " + std::to_string(t) + ", " + whereName(then);
      if (d > f.worstMs) f.worstMs = d, f.worstWhere = where;
      if (dw > f.worstWallMs) f.worstWallMs = dw, f.worstWallWhere = where;
      f.totalMs += d;
    }
    f.ticks = frames;
  }
  f.processMs = processCpuMs() - process0;
  std::sort(ms.begin(), ms.end());
  if (!ms.empty()) f.p99Ms = ms[std::size_t(ms.size() * 0.99)];
  f.saveDigest = digestOf(dir);
  fs::remove_all(dir);
  return f;
}


}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::atoi(argv[1]) : 30000;
  const uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  const int only = argc > 3 ? std::atoi(argv[3]) : 0;  // one height, in this process
  for (int height : {960, 1080}) {
    if (only && height != only) continue;
    // Each run in a fresh process of its own (this program again, for one height), so its
    // memory and caches are its own and its peak counts everything it maps: a forked child
    // would not count the library pages the parent had already touched.
    std::fflush(stdout);
    if (!only) {
      const std::string fr = std::to_string(frames), sd = std::to_string(seed), ht = std::to_string(height);
      const pid_t child = fork();
      if (child == 0) {
        execl("/proc/self/exe", argv[0], fr.c_str(), sd.c_str(), ht.c_str(), static_cast<char*>(nullptr));
        _exit(127);
      }
      int status = 0;
      if (child > 0) waitpid(child, &status, 0);
      if (child < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench_frame_budget: the %d run failed\n", height);
        return 1;
      }
      continue;
    }
    // As the window does, before any thread of the game starts.
    if (std::getenv("ZEN_REAL_TIME") || std::getenv("ZEN_DRAW")) Memory::shareOneHeap();
    const Figures f = run(frames, seed, height);
    std::printf("640x%d: %d ticks, %d over 33 ms, worst %.1f ms (%s; by the wall clock %.1f ms, %s), p99 %.2f ms, "
                "mean %.3f ms, %.0fx real time (%.0fx by the wall clock, %.0fx by the whole process's CPU: %.2f s), "
                "save digest %016llx\n",
                height, f.ticks, f.overBudget, f.worstMs, f.worstWhere.c_str(), f.worstWallMs,
                f.worstWallWhere.c_str(), f.p99Ms, f.totalMs / f.ticks,
                f.ticks / 30.0 / (f.totalMs / 1000.0), f.ticks / 30.0 / (f.wallMs / 1000.0),
                f.ticks / 30.0 / (f.processMs / 1000.0), f.processMs / 1000.0,
                static_cast<unsigned long long>(f.saveDigest));
    const auto& n = f.onScreen;
    std::printf("  ticks loading %d, on the title %d, walking %d, elsewhere on the field %d, in %d battles %d, "
                "on the results %d (%d runs ended); peak resident memory %.1f MiB\n",
                n[0], n[1], n[2], n[3], f.battles, n[4], n[5], f.runs, peakKb() / 1024.0);
    std::printf("  block load steps %d, %d over 8 ms, worst %.1f ms; a load's last step (and what it starts) "
                "worst %.1f ms\n",
                f.loadSteps, f.loadStepsOver8, f.loadStepWorstMs, f.loadEndWorstMs);
    std::fflush(stdout);
    return 0;
  }
  return 0;
}
