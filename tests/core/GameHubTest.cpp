// The hub once loaded: the game-start advertisement rule, the launch count, the touch guard,
// the snapshot backdrop, the language rebuild of the item lists, background and foreground,
// and the review prompt.
#include <gtest/gtest.h>

#include "core/AppLaunch.h"
#include "core/SeBgm.h"
#include "core/SoundWrapper.h"
#include "field/StageMap.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "services/Ad2_GameStart.h"
#include "toolkit/Tool_Text.h"
#include "platform/web/UrlOpener.h"
#include "services/Sns.h"
#include "title/Title.h"
#include "toolkit/BlButton.h"
#include "toolkit/SelectDialog.h"

using namespace zen;
using zen::test::AppLaunch;

class GameHubTest : public AppLaunch {
 protected:
  GameSaveData& rec() { return *game()->gamesavedata; }
  StoreValue flushed(const std::string& key) {
    auto& f = device.store("sodata")->flushed;
    auto it = f.find(key);
    return it == f.end() ? StoreValue{} : it->second;
  }
  void press(Point p) { driver->pointerDown(p.x, p.y); }
  void release(Point p) { driver->pointerUp(p.x, p.y); }
  bool titleShown() { return game()->title && game()->title->parent() == game(); }
};

TEST_F(GameHubTest, GameStartAdvertisementRule) {
  launchToTitle();
  auto due = [&](const char* deviceLanguage, int32_t gameovers, int32_t tweets, int32_t lines, int32_t ratings,
                 int32_t playTimes) {
    dev().mutableFacts().languageCode = deviceLanguage;
    rec().gameovercount = gameovers;
    rec().tweetcount = tweets;
    rec().linecount = lines;
    rec().apurihyouka = ratings;
    rec().playTimes = playTimes;
    return game()->gameStartAdDue();
  };
  // Three finished runs, nothing shared: launches whose previous count has one of the divisors.
  std::vector<int32_t> shown;
  for (int32_t p = 1; p <= 40; ++p)
    if (due("ja", 3, 0, 0, 0, p)) shown.push_back(p);
  EXPECT_EQ(shown, (std::vector<int32_t>{3, 6, 9, 11, 12, 14, 15, 17, 18, 19, 21, 22, 24, 27, 28, 30, 33, 34,
                                         36, 38, 39}));
  struct Case {
    const char* lang;
    int32_t gameovers, tweets, lines, ratings, playTimes;
    bool due;
  } cases[] = {
      {"ja", 2, 0, 0, 0, 3, false},   // not enough finished runs
      {"ja", 3, 0, 0, 0, 4, false},   // a count without a divisor
      {"ja", 0, 0, 0, 0, 0, false},   // the first launch
      {"ja", 0, 1, 0, 0, 3, true},    // one tweet: 3 - 5 < 0
      {"ja", 0, 0, 1, 0, 11, true},   // one LINE share
      {"ja", 0, 0, 0, 1, 14, true},   // one rating
      {"ja", 0, 1, 0, 0, 13, false},  // eligible, but not this launch
      {"en", 3, 0, 0, 0, 3, false},   // only on a device reporting Japanese
      {"ja-JP", 3, 0, 0, 0, 3, false},
      {"en", 9, 2, 2, 2, 19, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(due(c.lang, c.gameovers, c.tweets, c.lines, c.ratings, c.playTimes), c.due)
        << c.lang << " gameovers " << c.gameovers << " shares " << c.tweets << "/" << c.lines << "/" << c.ratings
        << " playTimes " << c.playTimes;
}

TEST_F(GameHubTest, TheRuleFollowsTheDeviceNotThePlayersLanguage) {
  // The player chose Japanese on an English device: never.
  facts.languageCode = "en";
  device.store("sodata")->set("langeNum", int32_t{0});
  launchToTitle();
  EXPECT_EQ(L::LNum, 0);
  rec().gameovercount = 3;
  rec().playTimes = 3;
  EXPECT_FALSE(game()->gameStartAdDue());
  // A Japanese device whose player reads English: the rule holds.
  dev().mutableFacts().languageCode = "ja";
  L::LNum = 1;
  EXPECT_TRUE(game()->gameStartAdDue());
}

TEST_F(GameHubTest, LaunchesAreCountedAndTheAdvertisementHoldsTheTitleBack) {
  launchToTitle();
  EXPECT_TRUE(titleShown());  // the first launch never waits
  EXPECT_EQ(flushed("playTimes"), StoreValue(int32_t{1}));

  relaunch();
  tick(33);
  EXPECT_TRUE(titleShown());
  EXPECT_EQ(flushed("playTimes"), StoreValue(int32_t{2}));

  // The third finished run is in the save and this is a launch after the third.
  auto& so = *device.store("sodata");
  so.set("gameovercount", int32_t{3});
  so.set("playTimes", int32_t{3});
  so.flush();
  relaunch();
  tick(33);
  ASSERT_TRUE(game() && game()->title);
  EXPECT_FALSE(titleShown());  // behind the game-start advertisement
  EXPECT_EQ(flushed("playTimes"), StoreValue(int32_t{4}));
  tick(5);
  EXPECT_FALSE(titleShown());  // it waits for the player, not for a page
  ASSERT_TRUE(root->ad2_GameStart->stage());
  // A release on its close button, still transparent, closes it and starts the title.
  const Point close = centreOf(*root->ad2_GameStart->CloseBl);
  press(close);
  release(close);
  EXPECT_TRUE(titleShown());
  EXPECT_FALSE(root->ad2_GameStart->stage());

  relaunch();
  tick(33);
  EXPECT_TRUE(titleShown());  // 4 has no divisor
  EXPECT_EQ(flushed("playTimes"), StoreValue(int32_t{5}));
}

TEST_F(GameHubTest, PressesBelowTheTopBandAreTouches) {
  struct Case {
    const char* os;
    PlatformKind kind;
    int32_t w, h;
    ScreenRect visible;
  } cases[] = {
      {"Linux 6.1.0-13-amd64", PlatformKind::DesktopLinux, 640, 960, {0, 0, 640, 960}},
      {"iPhone OS 7.0.4 iPhone5,2", PlatformKind::IOS, 640, 1136, {0, 40, 640, 1096}},  // moved down
      {"Linux 3.4.0-perf", PlatformKind::Android, 1080, 1920, {0, 0, 1080, 1920}},    // scaled
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.os);
    TearDown();
    SetUp();
    facts.osName = c.os;
    facts.platform = c.kind;
    facts.screenWidth = c.w;
    facts.screenHeight = c.h;
    facts.visibleBounds = c.visible;
    launchToTitle();
    ASSERT_TRUE(titleShown());
    Game& g = *game();
    EXPECT_FALSE(g.mousedown);
    EXPECT_EQ(g.mousedownX, -1);
    EXPECT_EQ(g.mousedownY, -1);
    // Just either side of the top band's edge, whatever the scale (a scaled hub maps stage
    // pixels to fractions of a unit); on the unscaled desktop exactly 99 and 100 too.
    std::vector<std::pair<double, bool>> rows = {{99.99, false}, {100.01, true}};
    if (Scr::ContentScale == 1) rows.insert(rows.end(), {{99, false}, {100, true}});
    for (auto [y, counts] : rows) {
      SCOPED_TRACE(y);
      press(onStage(g, 300.7, y));
      EXPECT_EQ(g.mousedown, counts);
      EXPECT_EQ(g.mousedownX, counts ? 300 : -1);  // hub-local, cut to whole units
      EXPECT_EQ(g.mousedownY, counts ? 100 : -1);
      EXPECT_EQ(g.mouseEnabled(), !counts);  // the band changes nothing; ground holds delivery off
      release(onStage(g, 300.7, y));
    }
    press(onStage(g, 300.7, 100.5));
    EXPECT_TRUE(g.mousedown);
    release(onStage(g, 10, 10));
    EXPECT_FALSE(g.mousedown);
    EXPECT_EQ(g.mousedownX, -1);
    EXPECT_EQ(g.mousedownY, -1);
  }
}

TEST_F(GameHubTest, APressOnPlainGroundCannotPressAButtonOnRelease) {
  launchToTitle();
  Game& g = *game();
  auto title = g.title;
  ASSERT_TRUE(title && title->startButton);
  const Point button = centreOf(*title->startButton);
  const Point ground = onStage(g, 120, 600);
  ASSERT_EQ(stage->hitTarget(ground.x, ground.y), title.get());

  // Plain ground: the hub and everything in it stop taking the pointer until the release.
  press(ground);
  EXPECT_TRUE(g.mousedown);
  EXPECT_FALSE(g.mouseEnabled());
  EXPECT_FALSE(g.mouseChildren());
  release(button);  // slid onto the button
  EXPECT_TRUE(g.mouseEnabled());
  EXPECT_TRUE(g.mouseChildren());
  EXPECT_EQ(title->screen(), Title::Screen::Top);  // the tap did nothing

  // On the button itself: delivery stays on and the tap works.
  press(button);
  EXPECT_TRUE(g.mousedown);
  EXPECT_TRUE(g.mouseChildren());
  EXPECT_TRUE(g.mouseEnabled());
  release(button);
  EXPECT_FALSE(g.mousedown);
  EXPECT_EQ(title->screen(), Title::Screen::PlayerSelect);
}

TEST_F(GameHubTest, ButtonsClipsAndTextFieldsKeepPointerDelivery) {
  launchToTitle();
  Game& g = *game();
  auto filled = [](std::shared_ptr<Sprite> o) {
    o->graphics().beginFill(0x808080);
    o->graphics().drawRect(0, 0, 100, 100);
    o->graphics().endFill();
    return o;
  };
  auto holder = make<Sprite>();
  holder->addChild(make<Bitmap>(make<BitmapData>(100, 100, false, 0xFF808080)));
  // The factory's labels take no pointer; an input field, as the dialogs make, does.
  auto text = make<TextField>();
  text->setType(TextFieldType::Input);
  text->setWidth(100);
  text->setHeight(100);
  text->setText("TEXT");
  struct Case {
    const char* what;
    std::shared_ptr<DisplayObject> o;
    bool control;
  } cases[] = {
      {"toolkit button", make<BlButton>(0, 0, 100, 100, Tool_Text::TFBlGet(30, "OK")), true},
      {"editor clip", filled(make<MovieClip>()), true},
      {"text field", text, true},
      {"plain sprite", filled(make<Sprite>()), false},
      {"sprite holding a picture", holder, false},
  };
  double y = 150;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.o->setX(20);
    c.o->setY(y);
    g.addChild(c.o);
    const Point p = onStage(g, 30, y + 10);
    y += 120;
    press(p);
    EXPECT_TRUE(g.mousedown);
    EXPECT_EQ(g.mouseChildren(), c.control);
    EXPECT_EQ(g.mouseEnabled(), c.control);
    release(p);
    EXPECT_TRUE(g.mouseChildren());
    g.removeChild(c.o.get());
  }
}

TEST_F(GameHubTest, NothingReactsBeforeLoadingEnds) {
  launch();
  tick(32);
  ASSERT_NE(game(), nullptr);
  press(onStage(*game(), 320, 500));
  EXPECT_FALSE(game()->mousedown);
  release(onStage(*game(), 320, 500));
  driver->deactivate();
  EXPECT_DOUBLE_EQ(stage->frameRate(), 30);
  driver->activate();
}

TEST_F(GameHubTest, SnapshotBackdropStandsInForTheFieldAndIsFreed) {
  launchToTitle();
  Game& g = *game();
  g.backBitDelFunc();  // nothing set: nothing happens
  EXPECT_EQ(g.backBit->bitmapData(), nullptr);
  EXPECT_EQ(g.backVsibleSp, nullptr);

  auto field = g.stagemap;
  ASSERT_TRUE(field);
  field->setVisible(true);
  auto shot = make<BitmapData>(640, Const::AppH() - 100, false, 0xFF336699);
  g.backBitSetFunc(field, shot, 100);
  EXPECT_FALSE(field->visible());
  EXPECT_EQ(g.backVsibleSp, field);
  EXPECT_EQ(g.backBit->bitmapData(), shot);
  EXPECT_DOUBLE_EQ(g.backBit->y(), 100);
  EXPECT_EQ(g.getChildAt(0), g.backBit);  // under every screen

  g.backBitDelFunc();
  EXPECT_TRUE(field->visible());
  EXPECT_EQ(g.backVsibleSp, nullptr);
  EXPECT_EQ(g.backBit->bitmapData(), nullptr);
  EXPECT_TRUE(shot->disposed());
  g.backBitDelFunc();  // twice is harmless
  EXPECT_TRUE(field->visible());
}

TEST_F(GameHubTest, LanguageChangeRebuildsTheItemListsAndFreesTheOldIcons) {
  launchToTitle();
  Game& g = *game();
  ASSERT_EQ(L::LNum, 0);
  ASSERT_FALSE(g.ItemuBUKI.empty());
  const std::string japanese = g.ItemuBUKI[0].name;
  const size_t sizes[] = {g.ItemuBUKI.size(), g.ItemuBOUGU.size(), g.ItemuAKUSE.size()};
  auto oldIcon = g.ItemuBUKI[0].BitD;
  auto oldArmourIcon = g.ItemuBOUGU[0].BitD;
  ASSERT_TRUE(oldIcon && !oldIcon->disposed());

  g.lan->ChLan("en");
  g.restart_Lange();
  EXPECT_NE(g.ItemuBUKI[0].name, japanese);
  EXPECT_FALSE(g.ItemuBUKI[0].name.empty());
  EXPECT_TRUE(oldIcon->disposed());
  EXPECT_TRUE(oldArmourIcon->disposed());
  const size_t after[] = {g.ItemuBUKI.size(), g.ItemuBOUGU.size(), g.ItemuAKUSE.size()};
  EXPECT_TRUE(std::equal(std::begin(sizes), std::end(sizes), std::begin(after)));

  // Twice in a row: rebuilt again, this round's icons freed in their turn.
  auto englishIcon = g.ItemuBUKI[0].BitD;
  const std::string english = g.ItemuBUKI[0].name;
  g.restart_Lange();
  EXPECT_EQ(g.ItemuBUKI[0].name, english);
  EXPECT_TRUE(englishIcon->disposed());
  EXPECT_FALSE(g.ItemuBUKI[0].BitD->disposed());

  g.lan->ChLan("ja");
  g.restart_Lange();
  EXPECT_EQ(g.ItemuBUKI[0].name, japanese);
}

TEST_F(GameHubTest, BackgroundStopsFramesAndSoundForegroundRestoresThem) {
  launchToTitle();
  Game& g = *game();
  auto music = g.sebgm->currentMusic();
  ASSERT_TRUE(music);  // the title's music plays
  tick(60);            // past any fade-in
  const double playing = sound->volume(music->channel());
  ASSERT_GT(playing, 0);
  const int flushesBefore = device.store("sodata")->flushCount;

  driver->deactivate();
  EXPECT_DOUBLE_EQ(stage->frameRate(), 0);
  EXPECT_DOUBLE_EQ(sound->volume(music->channel()), 0);
  EXPECT_DOUBLE_EQ(g.sebgm->SeTransform, 0);
  EXPECT_DOUBLE_EQ(g.sebgm->BgmTransform, 0);
  EXPECT_TRUE(g.sebgm->bgm);  // the switches are not touched

  driver->activate();
  EXPECT_DOUBLE_EQ(stage->frameRate(), 30);
  EXPECT_DOUBLE_EQ(sound->volume(music->channel()), playing);
  EXPECT_DOUBLE_EQ(g.sebgm->SeTransform, 0.6);
  EXPECT_DOUBLE_EQ(g.sebgm->BgmTransform, 0.5);
  EXPECT_GT(device.store("sodata")->flushCount, flushesBefore);  // the switches saved again

  // With music switched off, coming back keeps it silent.
  g.sebgm->bgm = false;
  driver->deactivate();
  driver->activate();
  EXPECT_DOUBLE_EQ(g.sebgm->BgmTransform, 0);
  EXPECT_DOUBLE_EQ(g.sebgm->SeTransform, 0.6);
  EXPECT_DOUBLE_EQ(sound->volume(music->channel()), 0);
}

TEST_F(GameHubTest, ReviewPromptCountsEachConfirmation) {
  auto opener = std::make_shared<RecordingUrlOpener>();
  launchToTitle();
  Services::setUrlOpener(opener);
  Game& g = *game();
  auto openPrompt = [&]() -> std::shared_ptr<SelectDialog> {
    const int before = g.numChildren();
    g.rebyuFunc();
    if (g.numChildren() != before + 1) return nullptr;
    return std::dynamic_pointer_cast<SelectDialog>(g.getChildAt(g.numChildren() - 1));
  };
  auto d = openPrompt();
  ASSERT_TRUE(d);
  ASSERT_EQ(d->buttons().size(), 2u);
  EXPECT_EQ(d->buttons()[0]->TF->text(), "レビューする");
  EXPECT_EQ(d->buttons()[1]->TF->text(), "いいえ");
  // No: closes, counts nothing.
  Point no = centreOf(*d->buttons()[1]);
  press(no);
  release(no);
  EXPECT_EQ(d->parent(), nullptr);
  EXPECT_EQ(rec().apurihyouka, 0);
  // Yes, twice: both counters rise each time and reach the save.
  for (int32_t n = 1; n <= 2; ++n) {
    d = openPrompt();
    ASSERT_TRUE(d);
    Point yes = centreOf(*d->buttons()[0]);
    press(yes);
    release(yes);
    EXPECT_EQ(d->parent(), nullptr);
    EXPECT_EQ(rec().apurihyouka, n);
    EXPECT_EQ(rec().apurihyouka2, n);
    EXPECT_EQ(flushed("apurihyouka"), StoreValue(n));
    EXPECT_EQ(flushed("apurihyouka2"), StoreValue(n));
  }
}
