#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "battle/GameOver.h"
#include "core/ScoreCheck.h"
#include "core/Sys.h"
#include "field/FieldScreen.h"
#include "field/StageMap.h"
#include "field/Tyutoriaru.h"
#include "platform/net/CurlHttpClient.h"
#include "services/Ad2.h"
#include "services/Ranking.h"
#include "services/RankingAndroid.h"
#include "services/RankingAndroidRead.h"
#include "services/RankingAndroidWrite.h"
#include "services/RankingWin.h"
#include "support/Registration.h"
#include "support/TestServer.h"
#include "toolkit/BlButton.h"
#include "toolkit/Select1Dialog.h"
#include "toolkit/Select2YNDialog.h"
#include "toolkit/SelectDialog.h"
#include "toolkit/SelectInputDialog.h"

namespace zen {
namespace {

using test::TestServer;

// The game headless against a real game server on loopback: a run ends on the results screen,
// its level is registered under a typed name, and both lists of the board show it in its place
// among the other players.
class RankingGame : public test::FieldScreen {
 protected:
  void SetUp() override {
    test::FieldScreen::SetUp();
    ASSERT_TRUE(server.running());
    savedHost = Sys::serverHost();
    Sys::setServerHost(server.host());
    // Other players: 70 on the normal board, every 1000 levels from 100,000 down.
    for (int64_t p = 1; p <= 70; ++p) {
      const int64_t score = 100000 - 1000 * (p - 1);
      const UrlVariables f = test::Registration{.sid = p, .name = "rival" + std::to_string(p), .score = score}.form();
      ASSERT_EQ(server.post("S1Write.php", f).status, 200);
    }
  }
  void TearDown() override {
    Sys::setServerHost(savedHost);
    test::FieldScreen::TearDown();
  }
  template <class T>
  std::shared_ptr<T> top() const {
    Game* g = game();
    return g->numChildren() ? std::dynamic_pointer_cast<T>(g->getChildAt(g->numChildren() - 1)) : nullptr;
  }
  void tapOn(const DisplayObject& o) {
    Point p = centreOf(o);
    driver->pointerDown(p.x, p.y);
    driver->pointerUp(p.x, p.y);
  }
  // Ticks, giving the loopback server time, until pred holds; false after 10 s.
  bool tickUntil(const std::function<bool()>& pred) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
      tick();
      if (pred()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }
  // Registers the pending score under `name` and waits for the one message.
  void register_(const std::string& name) {
    auto entry = top<SelectInputDialog>();
    ASSERT_TRUE(entry);
    auto& tf = *entry->inputField();
    tf.caretToEnd();
    while (!tf.text().empty()) tf.backspace();
    tf.insertText(name);
    tapOn(*entry->okButton());
    ASSERT_TRUE(tickUntil([&] { return bool(top<Select1Dialog>()); }));
    tapOn(*top<Select1Dialog>()->button());
  }
  RankingAndroidRead& reader() { return game()->ranking->android().reader(0); }

  TestServer server;
  std::string savedHost;
};

TEST_F(RankingGame, ARunRegisteredAndReadBackOnBothTabs) {
  newRun(0);
  game()->tyu->dataV = {1, 0, 0, 0};  // no tutorial pages in the way
  game()->gamesavedata->winbattle = 10;
  ticksUntilLoaded();
  Services::setHttp(std::make_shared<CurlHttpClient>());
  auto& g = gd();
  auto& rec = *game()->gamesavedata;
  // The run's last battle: a level between rivals 35 (66,000) and 36 (65,000).
  g.lv = 65500;
  g.lvC2 = ScoreCheck::shadowLevel(g.lv);
  g.BattleTimes = 29;
  g.nokoriBattleTimes = g.MAXnokoriBattleTimes - 1;
  map().BattleStertFunc();
  map().RestartToBattleFunc(0, -1);
  ticksUntilLoaded();
  ASSERT_TRUE(game()->gameover);
  EXPECT_EQ(g.BattleTimes, 30);
  // The results screen's opening ends on the leaderboard offer; Yes hands the level and its
  // check value over.
  ASSERT_TRUE(ScoreCheck::plausible(g.lv, g.lvC2, g.hardmode));
  ASSERT_TRUE(tickUntil([&] { return bool(top<Select2YNDialog>()); }));
  tapOn(*top<Select2YNDialog>()->yesButton());
  register_("勇者&Zen");
  EXPECT_EQ(rec.playername, std::optional<std::string>("勇者Zen"));
  const auto stored = server.rows("SELECT flagged, name, score FROM rank_registrations WHERE name = ?", {"勇者Zen"});
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0], (std::vector<std::string>{"0", "勇者Zen", "65500"}));

  // A forged check value: the game still says it registered; the server keeps it flagged.
  game()->ranking->AddScore(g.lv + 90000, 12345);
  register_("勇者Zen");
  EXPECT_EQ(server.rows("SELECT flagged, reason FROM rank_registrations WHERE score = ?", {"155500"}),
            (std::vector<std::vector<std::string>>{{"1", "check value"}}));

  // Back to the title, then the normal board through the board choice.
  tapOn(*game()->gameover->titleBl);
  ASSERT_FALSE(game()->gameover);
  // The post-run overlay covers the title until it is closed.
  ASSERT_TRUE(root->ad2 && root->ad2->parent());
  tapOn(*root->ad2->CloseSp);
  game()->ranking->Open(nullptr);
  auto choice = top<SelectDialog>();
  ASSERT_TRUE(choice);
  tapOn(*choice->buttons()[0]);
  auto win = reader().win();
  for (int32_t tab : {0, 1}) {
    if (tab == 1) tapOn(*win->allButton());
    ASSERT_TRUE(tickUntil([&] { return !win->loading(); })) << tab;
    EXPECT_EQ(win->getWeekAll(), tab);
    const auto own = win->ownRow();
    EXPECT_EQ(own.place, "36") << tab;
    EXPECT_EQ(own.name, "勇者Zen") << tab;
    EXPECT_EQ(own.score, "SCORE 65500") << tab;
    const auto& rows = reader().group(tab).dataV;
    ASSERT_EQ(rows.size(), 50u) << tab;  // the first page of 71
    EXPECT_EQ(rows[34].name, "rival35");
    EXPECT_EQ(rows[35].name, "勇者Zen");
    EXPECT_EQ(rows[35].score, 65500);
    EXPECT_EQ(rows[35].rank, 36);
    EXPECT_EQ(rows[36].name, "rival36");
    EXPECT_EQ(win->row(5).name, "rival6");
  }
  tapOn(*win->closeButton());
  EXPECT_EQ(win->parent(), nullptr);
}

// A reader whose request never ends still ends: the client's own timeout takes it down the
// failure path, the overlay goes, and CLOSE answers again.
TEST_F(RankingGame, ARequestThatNeverEndsTimesOut) {
  // A loopback socket that takes connections into its backlog and never answers.
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(::listen(fd, 8), 0);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  Sys::setServerHost("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)));
  const double kept = RankingAndroidRead::requestTimeoutSeconds;
  RankingAndroidRead::requestTimeoutSeconds = 0.5;
  launchToTitle();
  Services::setHttp(std::make_shared<CurlHttpClient>());
  bool closed = false;
  game()->ranking->Open([&] { closed = true; }, 0);
  auto win = reader().win();
  ASSERT_TRUE(win->loading());
  const auto begun = std::chrono::steady_clock::now();
  EXPECT_TRUE(tickUntil([&] { return !win->loading(); }));
  EXPECT_GE(std::chrono::steady_clock::now() - begun, std::chrono::milliseconds(400));
  ASSERT_TRUE(top<Select1Dialog>());  // the page error
  tapOn(*top<Select1Dialog>()->button());
  tapOn(*win->closeButton());
  EXPECT_TRUE(closed);
  RankingAndroidRead::requestTimeoutSeconds = kept;
  ::close(fd);
}

}  // namespace
}  // namespace zen
