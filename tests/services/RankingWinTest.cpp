#include "RankingFixture.h"

#include "services/RankingReadLoading.h"
#include "toolkit/BlButton.h"
#include "toolkit/Select1Dialog.h"
#include "toolkit/SelectDialog.h"

using namespace zen;
using zen::test::RankingTest;

// The board choice has its two boards and no other way out; the chosen board's window opens
// under the loading overlay, the first page is asked for 45 frames later, and the reply fills
// the own row and the first ten rows.
TEST_F(RankingTest, BoardChoiceThenFirstPage) {
  bool closed = false;
  ga->ranking->Open([&] { closed = true; });
  auto choice = top<SelectDialog>();
  ASSERT_TRUE(choice);
  ASSERT_EQ(choice->buttons().size(), 2u);
  EXPECT_EQ(choice->buttons()[0]->TF->text(), "ノーマル");
  EXPECT_EQ(choice->buttons()[1]->TF->text(), "ハード");
  tap(*choice->buttons()[1]);
  auto win = reader(1).win();
  ASSERT_TRUE(win);
  EXPECT_TRUE(win->loading());
  EXPECT_FALSE(win->ownRow().visible);
  EXPECT_FALSE(win->row(0).visible);
  EXPECT_EQ(ticksUntilSent(1), RankingWin::FirstPageDelay + 1);
  EXPECT_EQ(sentScript(0), "S2ReadWeek.php");
  EXPECT_EQ(sentField(0, "startlimit"), "0");
  EXPECT_EQ(sentField(0, "sid"), "4242");
  http->replyVariables(http->lastId(), page(0, 50));
  tick();
  EXPECT_FALSE(win->loading());
  EXPECT_TRUE(win->active());
  const auto own = win->ownRow();
  EXPECT_TRUE(own.visible);
  EXPECT_EQ(own.place, "12");
  EXPECT_EQ(own.name, "me");
  EXPECT_EQ(own.score, "SCORE 777");
  for (int k = 0; k < 10; ++k) {
    const auto r = win->row(k);
    EXPECT_TRUE(r.visible);
    EXPECT_EQ(r.place, std::to_string(k + 1));
    EXPECT_EQ(r.name, "p" + std::to_string(k));
    EXPECT_EQ(r.y, 70 * k);
  }
  EXPECT_DOUBLE_EQ(win->listHeight(), 50 * 70);
  EXPECT_FALSE(closed);
  tap(*win->closeButton());
  EXPECT_TRUE(closed);
  EXPECT_EQ(win->parent(), nullptr);
}

// Scrolling to the end of an incomplete list asks for the next page 75 frames after the
// overlay comes up, with startlimit the rows held; the rows recycle as the list scrolls on;
// at the end of the complete list nothing more is asked.
TEST_F(RankingTest, ScrollingPagesOnUntilTheListIsComplete) {
  auto win = openWithFirstPage(0, 50);
  ASSERT_TRUE(dragUntilLoading(*win));
  EXPECT_EQ(http->sent.size(), 1u);
  EXPECT_DOUBLE_EQ(win->listY(), 700 - 50 * 70);
  EXPECT_EQ(ticksUntilSent(2), RankingWin::FurtherPageDelay + 1);
  EXPECT_EQ(sentField(1, "startlimit"), "50");
  http->replyVariables(http->lastId(), page(50, 12));
  tick();
  EXPECT_FALSE(win->loading());
  // It stays where it was, and what velocity the push had carries it on into the new rows.
  EXPECT_LE(win->listY(), 700 - 50 * 70);
  EXPECT_TRUE(reader(0).week.dataMAX);
  for (int i = 0; i < 10; ++i) drag(600);
  EXPECT_DOUBLE_EQ(win->listY(), 700 - 62 * 70);
  EXPECT_EQ(http->sent.size(), 2u);
  // The top row object shows the first shown data row, at its place in the container.
  const int32_t first = win->firstShownIndex();
  EXPECT_EQ(first, int32_t((240 - win->listY()) / 70));
  const auto r = win->row(first % 10);
  EXPECT_EQ(r.name, "p" + std::to_string(first));
  EXPECT_DOUBLE_EQ(r.y, 70.0 * first);
  for (int32_t k = 0; k < 10; ++k) EXPECT_EQ(win->row((first + k) % 10).visible, first + k < 62) << k;
}

// A failed further page shows one error and is asked again only on the next push past the
// end, not by the leftover fling every frame.
TEST_F(RankingTest, AFailedFurtherPageWaitsForTheNextPush) {
  auto win = openWithFirstPage(0, 50);
  ASSERT_TRUE(dragUntilLoading(*win));
  ticksUntilSent(2);
  http->replyError(http->lastId());
  tick();
  EXPECT_FALSE(win->loading());
  EXPECT_EQ(count<Select1Dialog>(), 1);
  tick(200);
  EXPECT_EQ(http->sent.size(), 2u);
  EXPECT_EQ(count<Select1Dialog>(), 1);
  EXPECT_EQ(reader(0).week.getTimes(), 50);
  tap(*top<Select1Dialog>()->button());
  ASSERT_TRUE(dragUntilLoading(*win, 1));
  EXPECT_EQ(ticksUntilSent(3), RankingWin::FurtherPageDelay + 1);
  EXPECT_EQ(sentField(2, "startlimit"), "50");
}

// Tabs switch lists and reset the scrolling; a board reopens on the list last chosen on it,
// from the cache, without asking the server.
TEST_F(RankingTest, TabsAndReopeningFromTheCache) {
  int closes = 0;
  ga->ranking->Open([&] { ++closes; }, 0);
  ticksUntilSent(1);
  http->replyVariables(http->lastId(), page(0, 50));
  tick();
  auto win = reader(0).win();
  drag(400);
  tick(20);
  EXPECT_LT(win->listY(), 250);
  tap(*win->allButton());
  EXPECT_EQ(win->getWeekAll(), 1);
  EXPECT_DOUBLE_EQ(win->listY(), 250);
  ticksUntilSent(2);
  EXPECT_EQ(sentScript(1), "S1ReadAll.php");
  EXPECT_EQ(sentField(1, "startlimit"), "0");
  http->replyVariables(http->lastId(), page(0, 4));
  tick();
  EXPECT_FALSE(win->row(4).visible);
  EXPECT_TRUE(win->row(3).visible);
  // The ALL tab is the greyed one: it takes no taps.
  EXPECT_FALSE(win->allButton()->mouseEnabled());
  EXPECT_TRUE(win->weekButton()->mouseEnabled());
  tap(*win->closeButton());
  EXPECT_EQ(closes, 1);
  ga->ranking->Open([&] { ++closes; }, 0);
  EXPECT_EQ(win->getWeekAll(), 1);
  EXPECT_FALSE(win->loading());
  EXPECT_EQ(win->row(0).name, "p0");
  tick(100);
  EXPECT_EQ(http->sent.size(), 2u);
  tap(*win->weekButton());
  EXPECT_FALSE(win->loading());
  EXPECT_EQ(win->row(0).name, "p0");
  EXPECT_EQ(win->getWeekAll(), 0);
  // The other board is a window of its own.
  tap(*win->closeButton());
  ga->ranking->Open(nullptr, 1);
  EXPECT_NE(reader(1).win(), win);
  EXPECT_TRUE(reader(1).win()->loading());
}

// A failed first page: the overlay goes, the own row shows only "SCORE 0", the error shows, and
// the next opening asks again.
TEST_F(RankingTest, AFailedFirstPage) {
  ga->ranking->Open(nullptr, 0);
  ticksUntilSent(1);
  http->replyVariables(http->lastId(), {}, 503);
  tick();
  auto win = reader(0).win();
  EXPECT_FALSE(win->loading());
  EXPECT_EQ(win->ownRow().place, "");
  EXPECT_EQ(win->ownRow().name, "");
  EXPECT_EQ(win->ownRow().score, "SCORE 0");
  EXPECT_EQ(top<Select1Dialog>()->button()->TF->text(), "はい");
  tap(*top<Select1Dialog>()->button());
  tap(*win->closeButton());
  ga->ranking->Open(nullptr, 0);
  EXPECT_TRUE(win->loading());
  EXPECT_EQ(ticksUntilSent(2), RankingWin::FirstPageDelay + 1);
}

TEST(RankingReadLoading, DotsStep) {
  const char* seq[] = {"Loading", "Loading.", "Loading..", "Loading...", "Loading"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(RankingReadLoading::nextText(seq[i]), seq[i + 1]);
  EXPECT_EQ(RankingReadLoading::nextText("other"), "Loading");
}

// Each press takes a new drag reference: a tap without movement and then a press elsewhere
// leave the list where it was.
TEST_F(RankingTest, EachPressTakesANewDragReference) {
  auto win = openWithFirstPage(0, 50);
  drag(300);
  tick(40);
  const double y = win->listY();
  ASSERT_LT(y, 250);
  driver->pointerDown(320, 800);
  tick(3);
  driver->pointerUp(320, 800);
  tick();
  driver->pointerDown(320, 350);
  tick(5);
  EXPECT_DOUBLE_EQ(win->listY(), y);
  driver->pointerUp(320, 350);
}
