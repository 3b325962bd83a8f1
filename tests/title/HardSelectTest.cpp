// The difficulty select: the lock below a best level of 100,000, the plays and their
// countdown on the wall clock, and the hard play kept through a kill of the process.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "core/L.h"
#include "platform/Services.h"
#include "platform/base/Random.h"
#include "platform/store/SqliteStore.h"
#include "title/HardPlays.h"
#include "title/TitleScreen.h"

using namespace zen;
using zen::test::TitleScreen;

namespace {

// Opens the difficulty select under a fixed clock and compares what it shows with the save record.
// openFor writes the best level, the hard plays in use and the mark they are timed from, then taps
// from the title to the select; the texts, the Hard button and the record are read back after
// that. To let time pass, a test moves the clock and runs a frame. The last test runs the game in
// a forked child on SQLite files and reads the save from the parent.
constexpr double kNow = 1'800'000'000'000.0;

class HardSelectTest : public TitleScreen {
 protected:
  // To the difficulty select of hero n, in English.
  void openFor(int n, int32_t highLv, int32_t inUse, double mark) {
    launchToTitle();
    L::LNum = 1;
    Clock::setFixed(kNow);
    // Above zero, so that a tap on a hero leads to the select; with the value of a new record it
    // would start a normal run at once.
    rec().kyarakutalv = 1;
    rec().Highlv = highLv;
    rec().hardlefttimes = inUse;
    rec().hardtime = mark;
    tap(*title().startButton);
    tap(*title().tHerosButton[std::size_t(n)]);
    ASSERT_EQ(title().screen(), Title::Screen::HardSelect);
  }
  // A new device and launch for the next case.
  void fresh() {
    TearDown();
    device = {};
    log.clear();
    views.clear();
    SetUp();
  }
  std::string plays() { return title().hardnokoriSenyouTF->text(); }
  std::string countdown() { return title().timeSenyouTF->text(); }
  bool hardTappable() { return title().hardmodeButton->mouseEnabled() && title().hardmodeButton->alpha() == 1; }
};

}  // namespace

TEST_F(HardSelectTest, WhatTheSelectShowsByBestLevelPlaysAndClock) {
  struct Case {
    const char* what;
    int32_t highLv, inUse;
    // Seconds from the mark to now. One play comes back per 600 s: after 1,500 s two are back, 10
    // in use become 8, and 600 - 300 = 300 s are left, shown as 5:0 without padding. A negative
    // value puts the mark ahead of the clock, so 600 + 100 = 700 s are left, 11:40, and no play
    // comes back.
    double markAgoS;
    std::string plays, countdown;
    bool hard;
    int32_t inUseAfter;
  } cases[] = {
      {"locked at 99,999: no texts", 99999, 0, 0, "", "", false, 0},
      {"free at 100,000, nothing in use", 100000, 0, 0, "Remaining Lives 10 / 10", "Remaining Time for New Life 0:0",
       true, 0},
      {"all ten in use, a fresh mark", 100000, 10, 0, "Remaining Lives 0 / 10", "Remaining Time for New Life 10:0",
       false, 10},
      {"1,500 s since the mark: two back", 100000, 10, 1500, "Remaining Lives 2 / 10",
       "Remaining Time for New Life 5:0", true, 8},
      {"a clock 100 s before the mark", 100000, 10, -100, "Remaining Lives 0 / 10", "Remaining Time for New Life 11:40",
       false, 10},
      {"9 minutes 5 seconds to go", 100000, 3, 55, "Remaining Lives 7 / 10", "Remaining Time for New Life 9:5", true,
       3},
      {"locked, plays come back all the same", 5, 4, 1200, "", "", false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openFor(3, c.highLv, c.inUse, kNow - c.markAgoS * 1000);
    EXPECT_EQ(plays(), c.plays);
    EXPECT_EQ(countdown(), c.countdown);
    EXPECT_EQ(hardTappable(), c.hard);
    EXPECT_EQ(title().hardmodeButton->alpha(), c.hard ? 1 : 0.3);
    // Opening the select writes the returned plays to the record, in the locked case too: 1,200 s
    // take 4 in use down to 2.
    EXPECT_EQ(rec().hardlefttimes, c.inUseAfter);
    fresh();
  }
}

TEST_F(HardSelectTest, APlayComingBackWhileOpenFreesHardAtOnce) {
  openFor(0, 250000, 10, kNow);
  EXPECT_FALSE(hardTappable());
  tap(*title().hardmodeButton);
  EXPECT_EQ(title().screen(), Title::Screen::HardSelect) << "an exhausted Hard takes no tap";
  Clock::advance(599'000);
  tick();
  EXPECT_EQ(countdown(), "Remaining Time for New Life 0:1");
  EXPECT_FALSE(hardTappable());
  Clock::advance(1000);
  tick();
  EXPECT_EQ(plays(), "Remaining Lives 1 / 10");
  EXPECT_EQ(countdown(), "Remaining Time for New Life 10:0");
  EXPECT_TRUE(hardTappable());
  // The mark moved on by one full period of 600,000 ms, which is why the countdown stands at 10:0
  // again with nine plays still in use.
  EXPECT_EQ(rec().hardtime, kNow + 600'000);
}

TEST_F(HardSelectTest, NormalAndHardStartRunsWithoutAClickAndBackReturnsToTheGrid) {
  openFor(7, 100000, 0, kNow);
  const int before = clicks();
  tap(*title().backButton);
  EXPECT_EQ(clicks(), before + 1);
  EXPECT_EQ(title().screen(), Title::Screen::PlayerSelect);
  EXPECT_EQ(title().hardmodeButton, nullptr);
  tap(*title().tHerosButton[7]);
  tap(*title().nomarumodeButton);
  EXPECT_EQ(clicks(), before + 2) << "the character's tap clicks, Normal does not";
  EXPECT_EQ(game()->title, nullptr);
  EXPECT_EQ(gd().hardmode, 0);
  EXPECT_EQ(gd().heronum, 7);
  EXPECT_EQ(rec().hardlefttimes, 0);
  untilOnField();

  // Back at a fresh title, Hard: one play used, the mark set now, no click.
  relaunchToTitle();
  L::LNum = 1;
  Clock::setFixed(kNow + 5000);
  rec().kyarakutalv = 1;
  rec().Highlv = 100000;
  tap(*title().startButton);
  // The normal run above left a save, so GAME START opens the sub-menu and the grid comes only
  // after the new start is confirmed.
  tap(*title().hazimekaraButton);
  tap(*dialog()->yesButton());
  tap(*title().tHerosButton[2]);
  const int beforeHard = clicks();
  tap(*title().hardmodeButton);
  EXPECT_EQ(clicks(), beforeHard);
  EXPECT_EQ(gd().hardmode, 1);
  EXPECT_EQ(gd().heronum, 2);
  EXPECT_EQ(gd().MAXnokoriBattleTimes, 10);
  EXPECT_EQ(rec().hardlefttimes, 1);
  EXPECT_EQ(rec().hardtime, kNow + 5000);
  // The play used is on the device before the run that uses it.
  EXPECT_EQ(flushed("hardlefttimes"), StoreValue{int32_t{1}});
  EXPECT_EQ(flushed("hardmode"), StoreValue{int32_t{1}});
}

TEST_F(HardSelectTest, TheLockVeilAndTextsCoverHardBelowTheBestLevel) {
  // Counts matching texts among the game's own children, where the select puts them; each match
  // adds 1. The comparison is exact, leading spaces included.
  auto lockTexts = [&] {
    int n = 0;
    for (const auto& c : game()->children())
      if (auto tf = std::dynamic_pointer_cast<TextField>(c))
        n += tf->text() == "LOCKED" || tf->text() == "Requirements to unlock Hard mode" ||
             tf->text() == "   Cleared level 100000!";
    return n;
  };
  openFor(1, 99999, 0, kNow);
  EXPECT_EQ(lockTexts(), 6) << "three texts, each a black copy under a gold one";
  fresh();
  openFor(1, 100000, 0, kNow);
  EXPECT_EQ(lockTexts(), 0);
}

// A hard run's first save holds the play it used: killing the app right after the tap on Hard,
// before the field has loaded and saved, must not give the play back on the next launch.
TEST_F(HardSelectTest, KillingTheAppRightAfterHardKeepsThePlayUsed) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("zen_hard_kill_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The child plays and dies; the parent waits and reads the files, so nothing held in the child's
  // memory can make the checks pass.
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    launch();
    Services::setStoreOpener([d = dir.string()](const std::string& name) -> std::shared_ptr<KeyValueStore> {
      return SqliteStore::open(name, d);
    });
    toTitle();
    Clock::setFixed(kNow);
    rec().kyarakutalv = 1;
    rec().Highlv = 120000;
    // Three in use with a mark one second old: no play is due back, so the tap on Hard must give
    // 4.
    rec().hardlefttimes = 3;
    rec().hardtime = kNow - 1000;
    tap(*title().startButton);
    tap(*title().tHerosButton[11]);
    tap(*title().hardmodeButton);
    ::kill(::getpid(), SIGKILL);
    ::_exit(2);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  // A child that left through _exit(2) ended normally and fails here, so the save is read only
  // after a death by signal.
  ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
  auto save = SqliteStore::open("sodata", dir.string());
  ASSERT_TRUE(save);
  EXPECT_EQ(save->getBool("gameon"), true);
  EXPECT_EQ(save->getInt("hardmode"), 1);
  EXPECT_EQ(save->getInt("heronum"), 11);
  EXPECT_EQ(save->getInt("hardlefttimes"), 4);
  EXPECT_EQ(save->getNumber("hardtime"), kNow - 1000) << "later hard runs leave the mark";
  fs::remove_all(dir);
}
