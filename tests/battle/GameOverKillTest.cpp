// The end of a run reaches the disk in one write: a process killed at any write of the way
// back to the title leaves the run either not finished (and finishable once) or finished,
// counted and credited exactly once.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "battle/GameOverFixture.h"
#include "platform/Services.h"
#include "platform/store/SqliteStore.h"
#include "title/Title.h"
#include "toolkit/Select2YNDialog.h"

using namespace zen;
using zen::test::GameOverFixture;
namespace fs = std::filesystem;

namespace {

// The disk store, which kills its own process right after the n-th write once armed.
class KillingStore : public KeyValueStore {
 public:
  static inline int32_t countdown = -1;
  explicit KillingStore(std::unique_ptr<SqliteStore> s) : s_(std::move(s)) {}
  const std::string& name() const override { return s_->name(); }
  std::optional<StoreValue> get(const std::string& k) const override { return s_->get(k); }
  void set(const std::string& k, StoreValue v) override { s_->set(k, std::move(v)); }
  bool has(const std::string& k) const override { return s_->has(k); }
  void remove(const std::string& k) override { s_->remove(k); }
  void clear() override { s_->clear(); }
  std::vector<std::string> keys() const override { return s_->keys(); }
  void copyFrom(const KeyValueStore& o) override { s_->copyFrom(o); }
  bool flush() override {
    const bool ok = s_->flush();
    if (countdown > 0 && --countdown == 0) ::kill(::getpid(), SIGKILL);
    return ok;
  }

 private:
  std::unique_ptr<SqliteStore> s_;
};

class GameOverKillTest : public GameOverFixture {
 protected:
  void SetUp() override {
    GameOverFixture::SetUp();
    dir = (fs::temp_directory_path() / ("zen_gameover_kill_" + std::to_string(::getpid()))).string();
    fs::remove_all(dir);
  }
  void TearDown() override {
    GameOverFixture::TearDown();
    fs::remove_all(dir);
  }
  // Launches on the disk stores of `dir` and goes to the title.
  void launchOnDisk() {
    launch();
    const std::string d = dir;
    Services::setStoreOpener([d](const std::string& name) -> std::shared_ptr<KeyValueStore> {
      auto s = SqliteStore::open(name, d);
      return s ? std::make_shared<KillingStore>(std::move(s)) : nullptr;
    });
    tick(33);
  }
  // In a child process: a run on disk with the base ability open, ended at `lv` and its
  // results screen played to its buttons.
  void runToResults(int32_t lv) {
    Trace::setSink([](const std::string&) {});
    launchOnDisk();
    game()->title->gamestart_new(0, 0);
    ticksUntilLoaded();
    game()->gamesavedata->kyarakutalv = 1;
    game()->gamesavedata->sodataFunc(1);
    setLevel(lv);
    endRun();
    gd().sodataFunc_Status(1);  // the level and the points as the return from the last battle wrote them
    playOpening();
  }
  // What a new start would read.
  struct Saved {
    int32_t runs;
    bool gameon;
    int32_t heroExp;
  };
  Saved saved() {
    auto s = SqliteStore::open("sodata", dir);
    auto v = s->getIntVector("kyarakutaKozinLv");
    return {s->getInt("gameovercount").value_or(-1), s->getBool("gameon").value_or(false),
            v && !v->empty() ? (*v)[0] : -1};
  }
  std::string dir;
};

TEST_F(GameOverKillTest, KilledAtAnyWriteOfTheEndTheRunCountsOnce) {
  constexpr int32_t kLevel = 700;
  for (int32_t n = 1; n <= 4; ++n) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      runToResults(kLevel);
      KillingStore::countdown = n;
      go().endf();
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    const Saved s = saved();
    const bool finished = s.runs == 1 && !s.gameon && s.heroExp == kLevel;
    const bool untouched = s.runs == 0 && s.gameon && s.heroExp == 0;
    EXPECT_TRUE(finished || untouched) << "killed after write " << n << ": runs " << s.runs << ", gameon "
                                       << s.gameon << ", hero experience " << s.heroExp;
    // The one write of the end comes first.
    if (n == 1) {
      EXPECT_TRUE(WIFSIGNALED(status));
      EXPECT_TRUE(finished);
    }
  }
}

// A run closed on the results screen is finished once when continued, and its level is
// offered to the leaderboard again.
TEST_F(GameOverKillTest, ContinuedAfterAKillOnTheResultsScreenItEndsOnce) {
  fs::create_directories(dir);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    runToResults(700);
    ::kill(::getpid(), SIGKILL);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  launchOnDisk();
  ASSERT_TRUE(gd().gameon);
  game()->title->gamestart_continue();
  ticksUntilLoaded();
  ASSERT_TRUE(game()->gameover);
  playOpening();
  auto offer = dialog<Select2YNDialog>();
  ASSERT_TRUE(offer);
  press(*offer->noButton());
  press(*go().titleBl);
  const Saved s = saved();
  EXPECT_EQ(s.runs, 1);
  EXPECT_FALSE(s.gameon);
  EXPECT_EQ(s.heroExp, 700);
}

}  // namespace
