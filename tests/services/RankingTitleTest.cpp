#include "RankingFixture.h"

#include "title/Title.h"
#include "toolkit/BlButton.h"
#include "toolkit/SelectDialog.h"

using namespace zen;
using zen::test::AppLaunch;
using zen::test::RankingTest;

// The title's LEADERBOARD opens the board choice; on Android the top menu goes away while the
// window is open and comes back when it closes.
TEST_F(RankingTest, TheTitlesLeaderboardButton) {
  ASSERT_TRUE(ga->title);
  auto title = ga->title;
  ASSERT_EQ(title->rankinguButton->parent(), title.get());
  EXPECT_TRUE(title->rankinguButton->mouseEnabled());
  tap(*title->rankinguButton);
  auto choice = top<SelectDialog>();
  ASSERT_TRUE(choice);
  EXPECT_EQ(title->rankinguButton->parent(), nullptr);
  tap(*choice->buttons()[0]);
  auto win = reader(0).win();
  ASSERT_TRUE(win);
  ASSERT_EQ(ticksUntilSent(1), RankingWin::FirstPageDelay + 1);
  http->replyVariables(http->lastId(), page(0, 3));
  tick();
  tap(*win->closeButton());
  EXPECT_EQ(win->parent(), nullptr);
  EXPECT_EQ(title->rankinguButton->parent(), title.get());
  EXPECT_EQ(title->screen(), Title::Screen::Top);
}

// Each title showing asks for a notice, which goes out only once per 18,000 frames.
TEST_F(AppLaunch, TheTitleAsksForANotice) {
  launchToTitle();
  auto sentInfo = [&] {
    int n = 0;
    for (const auto& s : http->sent)
      if (s.request.url.size() >= 8 && s.request.url.substr(s.request.url.size() - 8) == "Info.php") ++n;
    return n;
  };
  EXPECT_EQ(sentInfo(), 1);
  game()->title->start();
  EXPECT_EQ(sentInfo(), 1);
}
