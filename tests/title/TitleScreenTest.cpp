// The title screen itself: what showing it builds, what each frame moves, the language
// rebuild of its menu and what its end takes down.
#include "battle/EfSp.h"
#include "battle/LvUpTextBit.h"
#include "core/L.h"
#include "platform/base/Random.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Event.h"
#include "title/Option.h"
#include "title/PlayerInfo.h"
#include "title/TitleScreen.h"
#include "core/CoreHub.h"
#include "services/Ad_GameFeat.h"
#include "toolkit/BlButtonGF.h"
#include "toolkit/SelectDialog.h"

using namespace zen;
using zen::test::TitleScreen;

namespace {

class TitleScreenTest : public TitleScreen {
 protected:
  int busyPopups() {
    int n = 0;
    for (const auto& p : game()->efSp->lvupBit) n += p->ok;
    return n;
  }
};

}  // namespace

TEST_F(TitleScreenTest, ShowingLaysOutThePictureAndTheTopMenu) {
  launchToTitle();
  Title& t = title();
  ASSERT_EQ(t.parent(), game());
  // Backdrop first, the two fog layers right above it, the effect layer on top.
  ASSERT_GE(t.numChildren(), 8);
  auto back = std::dynamic_pointer_cast<Bitmap>(t.getChildAt(0));
  ASSERT_TRUE(back && back->bitmapData());
  EXPECT_EQ(back->bitmapData()->width(), 640);
  auto fog1 = std::dynamic_pointer_cast<Bitmap>(t.getChildAt(1));
  auto fog2 = std::dynamic_pointer_cast<Bitmap>(t.getChildAt(2));
  ASSERT_TRUE(fog1 && fog2);
  EXPECT_EQ(fog1->bitmapData()->width(), 320);
  EXPECT_EQ(fog1->bitmapData()->height(), 480);
  EXPECT_EQ(fog1->scaleX(), 4);
  EXPECT_EQ(fog1->scaleY(), 4);  // 4.5 on the tall screen
  EXPECT_EQ(fog2->scaleX(), 1.2);
  EXPECT_LE(fog1->x(), 0);
  EXPECT_GE(fog1->x(), -640);
  EXPECT_EQ(t.getChildAt(t.numChildren() - 1).get(), game()->efSp.get());
  for (const auto& b : {t.startButton, t.playerinfoButton, t.rankinguButton, t.optionButton}) {
    EXPECT_EQ(b->parent(), &t);
    EXPECT_TRUE(b->mouseEnabled());
  }
  bool music = false;
  for (const auto& s : sound->started) music |= s.asset == "title_bgm";
  EXPECT_TRUE(music);
}

TEST_F(TitleScreenTest, TheTallScreenLowersTheMenuAndStretchesTheFog) {
  setScreen(640, 1080);
  launchToTitle();
  EXPECT_EQ(title().startButton->y(), 470 + 120);
  EXPECT_EQ(title().backButton->y(), title().optionButton->y());
  auto fog1 = std::dynamic_pointer_cast<Bitmap>(title().getChildAt(1));
  EXPECT_EQ(fog1->scaleY(), 4.5);
}

TEST_F(TitleScreenTest, FivePopupsEveryTwelveFramesWhileTheTitleRuns) {
  launchToTitle();
  auto& ef = *game()->efSp;
  const int32_t before = ef.lvupBitnum;
  tick(12);
  EXPECT_EQ(ef.lvupBitnum, (before + 5) % 18);
  EXPECT_GT(busyPopups(), 0);
  tick(24);
  EXPECT_EQ(ef.lvupBitnum, (before + 15) % 18);
  // Under the character select the title stands still: no popups are launched.
  tap(*title().startButton);
  const int32_t still = ef.lvupBitnum;
  tick(12);
  EXPECT_EQ(ef.lvupBitnum, still);
  tap(*title().backButton);
  tick(12);
  EXPECT_EQ(ef.lvupBitnum, (still + 5) % 18);
}

TEST_F(TitleScreenTest, StatPanelsAreDrawnOverTheFirstFramesEachFromItsOwnNumbers) {
  // Numbers that differ from draw to draw, so that every variant has its own.
  Random::setSource([n = 0]() mutable { return (++n % 97) / 97.0; });
  launchToTitle();
  auto drawn = [&](bool right) {
    int n = 0;
    for (const auto& b : title().statPanels(right)) n += b != nullptr;
    return n;
  };
  const int atStart = drawn(false) + drawn(true);
  EXPECT_LT(atStart, 12);
  EXPECT_GE(atStart, 2);  // what the first frame shows
  tick(12);
  for (bool right : {false, true}) {
    const auto& panels = title().statPanels(right);
    ASSERT_EQ(panels.size(), 6u);
    for (std::size_t i = 0; i < panels.size(); ++i) {
      ASSERT_TRUE(panels[i]) << i;
      for (std::size_t j = 0; j < i; ++j) {
        bool differ = panels[i]->width() != panels[j]->width() || panels[i]->height() != panels[j]->height();
        for (int y = 0; y < panels[i]->height() && !differ; ++y)
          for (int x = 0; x < panels[i]->width() && !differ; ++x)
            differ = panels[i]->getPixel32(x, y) != panels[j]->getPixel32(x, y);
        EXPECT_TRUE(differ) << (right ? "right " : "left ") << i << " shows the numbers of " << j;
      }
    }
  }
  // The frame shows one of the variants.
  auto shown = [&](double x, double y) -> std::shared_ptr<BitmapData> {
    for (int i = 0; i < title().numChildren(); ++i)
      if (auto b = std::dynamic_pointer_cast<Bitmap>(title().getChildAt(i)); b && b->x() == x && b->y() == y)
        return b->bitmapData();
    return nullptr;
  };
  const auto& left = title().statPanels(false);
  EXPECT_NE(std::find(left.begin(), left.end(), shown(8, 135)), left.end());
  const auto& right = title().statPanels(true);
  EXPECT_NE(std::find(right.begin(), right.end(), shown(360, 157)), right.end());
}

TEST_F(TitleScreenTest, ALanguageChangeRebuildsTheMenuAtOnce) {
  launchToTitle();
  auto oldStart = title().startButton;
  L::LNum = 5;
  title().restart_Lange();
  EXPECT_NE(title().startButton, oldStart);
  EXPECT_EQ(oldStart->parent(), nullptr);
  EXPECT_EQ(title().startButton->parent(), &title());
  EXPECT_EQ(title().startButton->TF->text(), "Comenzar juego");
  EXPECT_EQ(title().optionButton->TF->text(), "Configuración");
  EXPECT_EQ(title().backButton->TF->text(), "VOLVER");
  EXPECT_EQ(title().screen(), Title::Screen::Top);
  // The new GAME START works.
  tap(*title().startButton);
  EXPECT_EQ(title().screen(), Title::Screen::PlayerSelect);
}

TEST_F(TitleScreenTest, EndTakesTheScreenDownAndStopsItsPopups) {
  launchToTitle();
  tick(6);
  ASSERT_GT(busyPopups(), 0);
  auto t = game()->title;
  t->end();
  EXPECT_EQ(busyPopups(), 0);
  EXPECT_EQ(t->numChildren(), 0);
  EXPECT_EQ(t->parent(), nullptr);
  EXPECT_EQ(game()->title, nullptr);
  EXPECT_FALSE(t->hasListener(Event::ENTER_FRAME, t.get(), &Title::EEF));
  EXPECT_EQ(game()->efSp->parent(), nullptr);
  t->end();  // a second end changes nothing
  std::weak_ptr<Title> w = t;
  t.reset();
  EXPECT_FALSE(w.expired()) << "kept until the next frame";
  tick();
  EXPECT_TRUE(w.expired());
}

// Hiding the top menu leaves the offer-wall button where it was, and a tap on it still opens
// the wall under the start sub-menu, the character select and the difficulty select.
TEST_F(TitleScreenTest, TheOfferWallButtonStaysAndWorksUnderTheSubMenuAndTheSelects) {
  facts.osName = "Linux 3.4.0-perf";
  facts.platform = PlatformKind::Android;
  savedRunThenRelaunch();
  rec().gameovercount = 2;
  rec().kyarakutalv = 1;
  // Back from the statistics the top menu places the button for finished runs.
  tap(*title().playerinfoButton);
  tap(*title().backButton);
  ASSERT_TRUE(title().gameFeatButton);
  auto& wall = *title().gameFeatButton;
  ASSERT_TRUE(wall.visible());
  const Point at = centreOf(*wall.bl);
  const Point place{wall.x(), wall.y()};
  auto opens = [&] {
    test::TraceCapture trace;
    driver->pointerDown(at.x, at.y);
    driver->pointerUp(at.x, at.y);
    return trace.contains("GameFeat show");
  };
  auto staysAndOpens = [&](Title::Screen screen) {
    SCOPED_TRACE(int(screen));
    EXPECT_EQ(title().screen(), screen);
    EXPECT_EQ(wall.parent(), &title());
    EXPECT_TRUE(wall.visible());
    EXPECT_EQ(std::make_pair(wall.x(), wall.y()), std::make_pair(place.x, place.y));
    EXPECT_TRUE(opens());
  };
  staysAndOpens(Title::Screen::Top);
  tap(*title().startButton);
  staysAndOpens(Title::Screen::GameStart);
  tap(*title().hazimekaraButton);
  ASSERT_TRUE(dialog());
  tap(*dialog()->yesButton());
  staysAndOpens(Title::Screen::PlayerSelect);
  tap(*title().tHerosButton[3]);
  staysAndOpens(Title::Screen::HardSelect);
}

// STATISTICS, OPTION and LEADERBOARD each take the top menu away and stop the title, and
// bring both back when their screen closes.
TEST_F(TitleScreenTest, TheOtherScreensOfTheTopMenuComeBackToIt) {
  launchToTitle();
  Title& t = title();
  auto topShown = [&] { return t.startButton->parent() == &t && t.hasListener(Event::ENTER_FRAME, &t, &Title::EEF); };
  auto topGone = [&] {
    return t.startButton->parent() == nullptr && t.optionButton->parent() == nullptr &&
           !t.hasListener(Event::ENTER_FRAME, &t, &Title::EEF);
  };
  ASSERT_TRUE(topShown());

  tap(*t.playerinfoButton);
  EXPECT_TRUE(topGone());
  std::shared_ptr<PlayerInfo> info;
  for (const auto& c : game()->children())
    if (auto p = std::dynamic_pointer_cast<PlayerInfo>(c)) info = p;
  ASSERT_TRUE(info);
  EXPECT_EQ(t.backButton->parent(), info.get()) << "the title lends the screen its BACK";
  tap(*t.backButton);
  EXPECT_EQ(info->parent(), nullptr);
  EXPECT_EQ(t.backButton->parent(), nullptr);
  EXPECT_TRUE(topShown());

  tap(*t.optionButton);
  EXPECT_TRUE(topGone());
  ASSERT_TRUE(game()->option);
  EXPECT_EQ(game()->option->syu, 0);
  tap(*game()->option->BlV[Option::Close]);
  tick(30);
  EXPECT_EQ(game()->option, nullptr);
  EXPECT_TRUE(topShown());

  // On this platform (code 1) the leaderboard stops the title until it closes.
  tap(*t.rankinguButton);
  EXPECT_TRUE(topGone());
  bool choice = false;
  for (const auto& c : game()->children()) choice |= bool(std::dynamic_pointer_cast<SelectDialog>(c));
  EXPECT_TRUE(choice) << "the board choice comes first";
  t.end_ranking();
  EXPECT_TRUE(topShown());
  EXPECT_EQ(clicks(), 5);
}

// The statistics screen's share buttons are the title's taps: a tweet counts on the press and
// is saved at once; LINE counts only when the app really opened, which the desktop cannot do.
TEST_F(TitleScreenTest, SharesFromTheStatisticsScreenAreCountedByTheTitle) {
  launchToTitle();
  tap(*title().playerinfoButton);
  std::shared_ptr<PlayerInfo> info;
  for (const auto& c : game()->children())
    if (auto p = std::dynamic_pointer_cast<PlayerInfo>(c)) info = p;
  ASSERT_TRUE(info);
  tap(*info->tweetBl);
  EXPECT_EQ(rec().tweetcount, 1);
  EXPECT_EQ(flushed("tweetcount"), StoreValue{int32_t{1}});
  tap(*info->lineButton);
  tick(90);
  EXPECT_EQ(rec().linecount, 0);
  EXPECT_EQ(clicks(), 3);
}

// On iOS and Windows the leaderboard lies over a top menu that stays, on a title that keeps
// moving; its closing changes nothing on the title.
TEST_F(TitleScreenTest, OnIosTheLeaderboardLeavesTheTitleRunning) {
  launchToTitle();
  root->iOSAndroid = 0;
  Title& t = title();
  tap(*t.rankinguButton);
  EXPECT_EQ(t.startButton->parent(), &t);
  EXPECT_EQ(t.screen(), Title::Screen::Top);
  EXPECT_TRUE(t.hasListener(Event::ENTER_FRAME, &t, &Title::EEF));
  const int32_t before = game()->efSp->lvupBitnum;
  tick(12);
  EXPECT_EQ(game()->efSp->lvupBitnum, (before + 5) % 18);
  t.end_ranking();
  EXPECT_EQ(t.startButton->parent(), &t);
  EXPECT_TRUE(t.hasListener(Event::ENTER_FRAME, &t, &Title::EEF));
}
