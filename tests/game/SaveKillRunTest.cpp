// A save a kill cannot split. The whole game, headless, plays one scripted road (launch, a new
// run, battles won and lost, zone bonuses spent by them, the map bonus, the end of the run
// and back to the title), once through to count the writes to the save's write-ahead logs and
// then again once for every one of those writes, SIGKILLed right after it. Every save a kill
// leaves must be one a finished event leaves: a battle running exactly when it is counted, a
// spent point, zone-bonus charge or map bonus only with its battle or bonus, a run in progress
// only with its count, gold and experience only with the win that pays them, and no counter
// below what an earlier kill found.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "battle/Battle.h"
#include "battle/BattlePauseSp.h"
#include "battle/GameOver.h"
#include "core/Content.h"
#include "core/GData.h"
#include "core/Game.h"
#include "core/GameRoot.h"
#include "core/Zenfall.h"
#include "field/StageMap.h"
#include "platform/Services.h"
#include "platform/app/LaunchOptions.h"
#include "platform/app/Session.h"
#include "platform/base/Trace.h"
#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "platform/store/SqliteStore.h"
#include "services/Ad2.h"
#include "title/Title.h"
#include "toolkit/BlButton.h"
#include "toolkit/Select1Dialog.h"
#include "toolkit/Select2YNDialog.h"
#include "toolkit/SelectDialog.h"

namespace fs = std::filesystem;
using namespace zen;

namespace {

// Armed in a child: the number of the write to a write-ahead log after which the process is
// killed (0: count only).
std::atomic<long> killAfter{-1};
std::atomic<long> walWrites{0};

bool isWriteAheadLog(int fd) {
  char link[64], path[4096];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t n = ::readlink(link, path, sizeof path - 1);
  if (n < 4) return false;
  path[n] = 0;
  return std::string_view(path, size_t(n)).ends_with(".sqlite-wal");
}

}  // namespace

// SQLite writes its log with pwrite64: this one, in the test program, comes before the C
// library's, counts the writes that reach a log and kills the process after the armed one.
extern "C" ssize_t pwrite64(int fd, const void* buf, size_t n, off64_t off) {
  using Fn = ssize_t (*)(int, const void*, size_t, off64_t);
  static const Fn real = reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, "pwrite64"));
  const ssize_t r = real(fd, buf, n, off);
  if (killAfter.load() >= 0 && isWriteAheadLog(fd)) {
    const long w = ++walWrites;
    if (w == killAfter.load()) ::kill(::getpid(), SIGKILL);
  }
  return r;
}

namespace {

Game* hubOf(Session& s) {
  auto& st = s.stage();
  for (int i = 0; i < st.numChildren(); ++i)
    if (auto* z = dynamic_cast<Zenfall*>(st.getChildAt(i).get()); z && z->co) return z->co->ga.get();
  return nullptr;
}

// The player of the road: starts one normal run with the first hero, holds the finger on the
// field so the hero walks into battles, lets them play and taps through their results, takes
// the map bonus once after the second battle, and at the end of the run goes to the title.
class Player {
 public:
  explicit Player(Stage& st) : st_(st) {}

  // False once the road is over (the title is back after the run).
  bool act(int t, Game* ga) {
    if (!ga || !ga->loaded()) return true;
    const bool onField = ga->stagemap && ga->stagemap->parent() &&
                         ga->stagemap->hasListener(Event::ENTER_FRAME, ga->stagemap.get(), &StageMap::MapEEF);
    if (runEnded_ && ga->title && ga->title->parent()) return false;
    if (onField && !ModalDialog::openOver(*ga)) {
      // Until its dialog opens, the finger lifted a frame before: the field's buttons take
      // no touch while the hero walks.
      if (!bonusTaken_ && battles_ >= 2 && t % 30 == 0) return release(), true;
      if (!bonusTaken_ && battles_ >= 2 && t % 30 == 1) return tap(*ga->stagemap->bounasukaButton), true;
      return hold(t);
    }
    release();
    if (t % 7 != 0) return true;
    if (ga->main && ga->main->ad2 && ga->main->ad2->parent() && ga->main->ad2->CloseSp) {
      tap(*ga->main->ad2->CloseSp);
      return true;
    }
    if (auto d = ModalDialog::openOver(*ga)) {
      if (auto d1 = std::dynamic_pointer_cast<Select1Dialog>(d)) tap(*d1->button());
      else if (auto d2 = std::dynamic_pointer_cast<Select2YNDialog>(d))
        tap(ga->title && ga->title->parent() ? *d2->yesButton() : *d2->noButton());
      else if (auto ds = std::dynamic_pointer_cast<SelectDialog>(d)) {
        // The bonus dialog: its first button uses the map bonus.
        bonusTaken_ = true;
        tap(*ds->buttons().front());
      }
      return true;
    }
    if (ga->gameover && ga->gameover->parent()) {
      runEnded_ = true;
      if (ga->gameover->eefmode == 4) tap(*ga->gameover->titleBl);
    } else if (ga->battle && ga->battle->parent()) {
      inBattle(*ga->battle);
    } else if (ga->title && ga->title->parent()) {
      onTitle(*ga->title);
    }
    return true;
  }

 private:
  bool hold(int t) {
    if (t % 60 == 0 || !down_) {
      x_ = 60 + double(rng_() % 520);
      y_ = 260 + double(rng_() % 460);
      if (down_) st_.pointerMove(x_, y_);
      else st_.pointerDown(x_, y_), down_ = true;
    }
    return true;
  }
  void release() {
    if (down_) st_.pointerUp(x_, y_), down_ = false;
  }
  void onTitle(Title& ti) {
    switch (ti.screen()) {
      case Title::Screen::Top: return tap(*ti.startButton);
      case Title::Screen::GameStart: return tap(*ti.hazimekaraButton);
      case Title::Screen::PlayerSelect: return tap(*ti.tHerosButton[0]);
      case Title::Screen::HardSelect: return tap(*ti.nomarumodeButton);
      default: return;
    }
  }
  void inBattle(Battle& b) {
    if (b.pausesp && b.pausesp->on) return tap(*b.pausesp->sentousaikaiButton);
    const int m = b.mode;
    if (m >= 1001 && m <= 1010 && !counted_) ++battles_, counted_ = true;
    if (m == 120 || m == 170) counted_ = false;
    if ((m >= 1001 && m <= 1010) || (m >= 1050 && m <= 1060) || m == 120 || m == 170) tap(320, 500);
  }
  void tap(const DisplayObject& o) {
    const Rect r = o.getRect(nullptr);
    tap(r.x + r.width / 2, r.y + r.height / 2);
  }
  void tap(double x, double y) {
    st_.pointerDown(x, y);
    st_.pointerUp(x, y);
  }

  Stage& st_;
  std::mt19937 rng_{20270104};
  bool down_ = false, bonusTaken_ = false, runEnded_ = false, counted_ = false;
  int battles_ = 0;
  double x_ = 320, y_ = 400;
};

constexpr int kMaxTicks = 9000;

// The road in this process; returns when it is over (or the kill came).
void playRoad(const fs::path& dir) {
  Trace::setSink([](const std::string&) {});
  Services::reset();
  LaunchOptions o;
  o.headless = true;
  o.frames = kMaxTicks;
  o.seed = 5;
  o.clockMs = 1.7e12;
  o.screenWidth = 640;
  o.screenHeight = 960;
  o.screenSizeGiven = true;
  o.dataDir = dir.string();
  o.lang = "en";
  LaunchOptions::current() = o;
  Session s(o, makeGameRoot);
  std::string err;
  if (!s.start(err)) ::_exit(3);
  Player p(s.stage());
  for (int t = 0; t < kMaxTicks; ++t) {
    if (!p.act(t, hubOf(s))) return;
    s.runTick(err);
  }
  ::_exit(4);  // the road did not end
}

// What a kill left, as the next launch reads it.
struct Saved {
  std::map<std::string, double> n;  // counters and flags
  int zoneUses = 0;                 // charges left in the zone-bonus records
  int mapNum = 0;
  bool exists = false;
};

Saved readSave(const fs::path& dir) {
  Saved s;
  auto store = SqliteStore::open("sodata", dir.string());
  if (!store || !store->has("ok")) return s;
  s.exists = true;
  for (const char* k : {"winbattle", "losebattle", "newgamecount", "gameovercount", "gameBounas1_usecount"})
    s.n[k] = store->getInt(k).value_or(0);
  for (const char* k : {"BattleTimes", "nokoriBattleTimes", "sumg", "oneBounas1_usecount", "stPt", "tukattastpt"})
    s.n[k] = store->getInt(k).value_or(0);
  s.n["lv"] = store->getInt("lv").value_or(0);
  s.n["exp"] = store->getNumber("exp").value_or(0);
  s.n["running"] = store->getBool("BattleStartOn").value_or(false) ? 1 : 0;
  s.n["gameon"] = store->getBool("gameon").value_or(false) ? 1 : 0;
  s.mapNum = store->getInt("MapNum").value_or(0);
  for (const char* k : {"StageLvBonasData1", "StageLvBonasData2", "StageLvBonasData3"})
    if (auto v = store->getIntVector(k))
      for (int32_t r : *v) s.zoneUses += r % 10;
  return s;
}

// Runs the road in a child killed after write `n` (0: not killed); the writes counted.
long roadInChild(const fs::path& dir, long n, int* status) {
  fs::remove_all(dir);
  fs::create_directories(dir);
  int fds[2];
  if (::pipe(fds) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    killAfter = n;
    playRoad(dir);
    const long w = walWrites.load();
    (void)!::write(fds[1], &w, sizeof w);
    ::_exit(0);
  }
  ::close(fds[1]);
  long w = -1;
  if (::read(fds[0], &w, sizeof w) != sizeof w) w = -1;
  ::close(fds[0]);
  ::waitpid(pid, status, 0);
  return w;
}

}  // namespace

TEST(SaveKillRun, EveryKillOfTheRoadLeavesTheSaveOfAFinishedEvent) {
  const fs::path root = fs::temp_directory_path() / ("zen_save_kill_" + std::to_string(::getpid()));
  int status = 0;
  const long writes = roadInChild(root / "whole", 0, &status);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the road did not finish: " << status;
  ASSERT_GT(writes, 0);
  const Saved end = readSave(root / "whole");
  // The road is what it claims to be: battles won and lost, the map bonus, one run ended.
  ASSERT_GT(end.n.at("winbattle"), 0);
  ASSERT_GT(end.n.at("losebattle"), 0);
  ASSERT_EQ(end.n.at("gameBounas1_usecount"), 1);
  ASSERT_EQ(end.n.at("newgamecount"), 1);
  ASSERT_EQ(end.n.at("gameovercount"), 1);
  std::printf("kill points: %ld\n", writes);

  // Children four at a time, each killed after its own write.
  std::vector<Saved> saves(size_t(writes) + 1);
  bool chargesSpent = false;
  for (long first = 1; first <= writes; first += 4) {
    std::vector<std::pair<pid_t, long>> kids;
    for (long n = first; n < first + 4 && n <= writes; ++n) {
      const fs::path dir = root / std::to_string(n);
      fs::remove_all(dir);
      fs::create_directories(dir);
      const pid_t pid = ::fork();
      if (pid == 0) {
        killAfter = n;
        playRoad(dir);
        ::_exit(0);
      }
      kids.emplace_back(pid, n);
    }
    for (auto [pid, n] : kids) {
      int st = 0;
      ::waitpid(pid, &st, 0);
      EXPECT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == SIGKILL) << "write " << n << " did not come";
      saves[size_t(n)] = readSave(root / std::to_string(n));
      fs::remove_all(root / std::to_string(n));
    }
  }

  const Saved* before = nullptr;
  for (long n = 1; n <= writes; ++n) {
    const Saved& s = saves[size_t(n)];
    if (!s.exists) continue;  // killed before the first save was whole
    const auto& v = s.n;
    const std::string at = "killed after write " + std::to_string(n) + ": ";
    EXPECT_EQ(v.at("BattleTimes"), v.at("winbattle") + v.at("losebattle") + v.at("running"))
        << at << "battles counted " << v.at("BattleTimes") << ", won " << v.at("winbattle") << ", lost "
        << v.at("losebattle") << ", running " << v.at("running");
    EXPECT_EQ(v.at("oneBounas1_usecount"), v.at("gameBounas1_usecount")) << at << "the map bonus counted apart";
    EXPECT_EQ(v.at("newgamecount"), v.at("gameovercount") + v.at("gameon"))
        << at << "runs started " << v.at("newgamecount") << ", ended " << v.at("gameovercount") << ", running "
        << v.at("gameon");
    if (before) {
      const auto& b = before->n;
      for (const char* k : {"winbattle", "losebattle", "newgamecount", "gameovercount", "gameBounas1_usecount",
                            "BattleTimes", "sumg", "lv", "tukattastpt"})
        if (v.at("gameon") == b.at("gameon") || std::string_view(k).find("battle") != std::string_view::npos) {
          EXPECT_GE(v.at(k), b.at(k)) << at << k << " went back";
        }
      if (v.at("gameon") == 1 && b.at("gameon") == 1) {
        // Charges go only with a battle start (or a block left behind with its records).
        if (s.zoneUses < before->zoneUses) {
          chargesSpent = chargesSpent || v.at("BattleTimes") > b.at("BattleTimes");
          EXPECT_TRUE(v.at("BattleTimes") > b.at("BattleTimes") || s.mapNum != before->mapNum)
              << at << "zone-bonus charges spent without a battle";
        }
        // Gold and experience come only with the win that pays them.
        if (v.at("sumg") > b.at("sumg") || v.at("exp") > b.at("exp")) {
          EXPECT_TRUE(v.at("winbattle") > b.at("winbattle") && v.at("running") == 0)
              << at << "paid without a finished win";
        }
        // A point is spent only with a battle counted.
        if (v.at("nokoriBattleTimes") > b.at("nokoriBattleTimes")) {
          EXPECT_TRUE(v.at("BattleTimes") > b.at("BattleTimes") || v.at("losebattle") > b.at("losebattle"))
              << at << "a battle point spent without a battle";
        }
      }
    }
    before = &s;
  }
  EXPECT_TRUE(chargesSpent) << "no battle of the road spent a zone-bonus charge";
  fs::remove_all(root);
}
