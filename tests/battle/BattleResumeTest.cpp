// A battle killed with SIGKILL right after each of its saves and started again ends with the
// same gold, experience, level, drop and battle points as the battle never interrupted.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <numeric>
#include <string>

#include "battle/BattleScreen.h"
#include "battle/BattleTexts.h"
#include "core/L.h"
#include "platform/store/SqliteStore.h"
#include "platform/web/FakeWebView.h"

using namespace zen;
namespace fs = std::filesystem;

namespace {

struct Outcome {
  int32_t g = 0, lv = 0, points = 0, wins = 0;
  std::vector<int32_t> owned;  // weapons, armour and accessories by id, one after another
  double exp = 0;
  bool battleOn = true;
  bool operator==(const Outcome&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Outcome& r) {
  return o << "g " << r.g << " lv " << r.lv << " exp " << r.exp << " points " << r.points << " owned " << std::accumulate(r.owned.begin(), r.owned.end(), 0)
           << " wins " << r.wins << " battle " << r.battleOn;
}

class BattleResumeTest : public test::BattleScreen {
 protected:
  void SetUp() override {
    BattleScreen::SetUp();
    dir = (fs::temp_directory_path() / ("zen_battle_resume_" + std::to_string(::getpid()))).string();
    fs::remove_all(dir);
    fs::create_directories(dir);
    storeOpener = [this](const std::string& name) -> std::shared_ptr<KeyValueStore> {
      return SqliteStore::open(name, dir);
    };
  }
  void TearDown() override {
    BattleScreen::TearDown();
    fs::remove_all(dir);
  }

  // A new run and a battle against the first enemy of the map: a hero who cannot fall and
  // needs a few blows; returns after the battle's first save.
  void begin() {
    Random::seed(12);
    onTheField();
    auto& d = gd();
    d.hp = 1000000;
    d.atk = 12;
    d.luk = 100000;  // the best drop and gold factors
    map().BattleStertFunc();
    // This enemy drops an accessory, whatever its roll was.
    battle().getItemSyu = 2;
    battle().getItemlistnum = 1;
    battle().sodataFunc(1);
  }
  int32_t savedTurns() { return game()->sodata->so->getInt("TurnEndCount").value_or(-1); }
  // Runs the battle to its end and back to the field; `killAt` > 0 dies right after that
  // save of the battle state.
  void fight(int killAt) {
    int saves = 1;
    int32_t last = savedTurns();
    if (killAt == 1) ::raise(SIGKILL);
    tick(30);
    tap();
    for (int t = 0; t < 5000 && battle().mode != 120; ++t) {
      tick();
      const int32_t now = savedTurns();
      if (now != last) {
        last = now;
        if (++saves == killAt) ::raise(SIGKILL);
      }
    }
    finish();
    totalSaves = saves;
  }
  void finish() {
    for (int t = 0; t < 400 && battle().mode != 120; ++t) tick();
    ASSERT_EQ(battle().mode, 120);
    tap();
    for (int t = 0; t < 100 && map().loading(); ++t) tick();
  }
  Outcome outcome() {
    auto& d = gd();
    Outcome o;
    o.g = d.g;
    o.lv = d.lv;
    o.exp = d.exp;
    o.points = d.nokoriBattleTimes;
    for (const auto* v : {&d.ItemBUKIKazu, &d.ItemBOUGUKazu, &d.ItemAKUSEKazu})
      o.owned.insert(o.owned.end(), v->begin(), v->end());
    o.wins = game()->gamesavedata->winbattle;
    o.battleOn = map().BattleStartOn;
    return o;
  }
  // The app started again on the same files, continuing the run; `fresh` when this process
  // has not run the game since its files were written.
  void restart(bool fresh = false) {
    if (fresh) {
      launch();
    } else {
      relaunch();
    }
    toTitle();
    Random::seed(99);
    auto title = game()->title;
    title->end();
    title->gamestart_continue();
    for (int t = 0; t < 100 && map().loading(); ++t) tick();
  }

  std::string dir;
  int totalSaves = 0;
};

TEST_F(BattleResumeTest, KilledAfterEachSaveTheBattleEndsTheSame) {
  begin();
  const int32_t had = gd().ItemAKUSEKazu[1];
  fight(0);
  const Outcome reference = outcome();
  EXPECT_EQ(gd().ItemAKUSEKazu[1], had + 1);
  const int saves = totalSaves;
  ASSERT_GE(saves, 4) << "a start, turn passes and the fall";
  EXPECT_FALSE(reference.battleOn);
  EXPECT_EQ(reference.wins, 1);
  for (int k = 1; k <= saves; ++k) {
    SCOPED_TRACE("killed after save " + std::to_string(k));
    TearDown();
    SetUp();
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      begin();
      fight(k);
      ::_exit(3);  // the battle ended before its k-th save
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    // Only what reached the files survives; this process never ran the game.
    restart(true);
    ASSERT_TRUE(map().BattleStartOn);
    ASSERT_EQ(battle().mode, 1050);
    tap();
    finish();
    EXPECT_EQ(outcome(), reference);
    // Closed once more after its end, the run stays on the field with nothing paid again.
    restart();
    EXPECT_FALSE(map().BattleStartOn);
    EXPECT_EQ(outcome(), reference);
  }
}

}  // namespace

namespace {

// A saved battle whose values cannot be used ends at once, with no point spent on it.
TEST_F(BattleResumeTest, UnusableSavedValuesEndTheBattleSafely) {
  struct Case { const char* key; int32_t value; };
  const Case cases[] = {{"whichTurn", 7},   {"enehp", -5},          {"myhp", 2000000000}, {"getItemSyu", 9},
                        {"getItemlistnum", 5000}, {"Battle_BossSyu", 999}, {"Battle_eneSyu", 4000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    begin();
    const int32_t used = gd().nokoriBattleTimes;
    const int32_t losses = game()->gamesavedata->losebattle, deaths = gd().deadcount;
    game()->sodata->so->set(c.key, c.value);
    if (std::string(c.key) == "getItemlistnum") game()->sodata->so->set("getItemSyu", 0);
    game()->sodata->flush();
    restart();
    ASSERT_TRUE(map().BattleStartOn);
    EXPECT_TRUE(trace.contains("Battle: saved"));
    EXPECT_EQ(battle().txt, battletxt::savedBattleLost());
    tick(5);
    tap();
    for (int t = 0; t < 100 && map().loading(); ++t) tick();
    EXPECT_FALSE(map().BattleStartOn);
    EXPECT_EQ(gd().nokoriBattleTimes, used - 1);
    EXPECT_EQ(game()->gamesavedata->losebattle, losses);
    EXPECT_EQ(gd().deadcount, deaths);
    TearDown();
    SetUp();
  }
}

}  // namespace

namespace {

// Developers: with ZEN_BATTLE_PNG_DIR set, the message of a saved battle that cannot be
// resumed in each of the seven languages (10_saved_battle_lost_<language>.png).
TEST_F(BattleResumeTest, SavedBattleLostPictures) {
  if (!std::getenv("ZEN_BATTLE_PNG_DIR")) GTEST_SKIP() << "set ZEN_BATTLE_PNG_DIR to write the pictures";
  for (int32_t lang = 0; lang < 7; ++lang) {
    begin();
    game()->sodata->so->set("whichTurn", 7);
    game()->sodata->so->set("langeNum", lang);
    game()->sodata->flush();
    restart();
    ASSERT_EQ(L::LNum, lang);
    tick(90);
    picture("10_saved_battle_lost_" + std::to_string(lang));
    TearDown();
    SetUp();
  }
}

}  // namespace
