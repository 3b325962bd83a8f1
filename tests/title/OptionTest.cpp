// The options window from the title (kind 0) and from the field menu (kind 1): switches, the
// after-battle setting, the language change with its rebuild chain, the correction form, how
// to play and credits.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "assets/screens/ScreenArt.h"
#include "core/GameSaveData.h"
#include "core/L.h"
#include "core/SeBgm.h"
#include "core/Sys.h"
#include "core/Zenfall.h"
#include "platform/base/Numbers.h"
#include "platform/net/CurlHttpClient.h"
#include "support/TestServer.h"
#include "menu/MenuFixture.h"
#include "platform/text/TextField.h"
#include "platform/web/UrlOpener.h"
#include "title/Option.h"
#include "title/Title.h"
#include "toolkit/Select1Dialog.h"
#include "toolkit/SelectDialog.h"
#include "toolkit/SelectDialogLangage.h"
#include "toolkit/SelectInputDialog2.h"

using namespace zen;

namespace {

// Drives the options window through its buttons, opened either from the title or from the menu of
// a walking hero, and follows each choice to where it takes effect: the labels, the sound asked
// for, the in-memory store, the language and the requests sent. The window hangs on
// game()->option, which is empty once it has closed, and the dialogs it raises are looked up by
// type. The language number is shared state that decides the labels and the dialog's buttons, so
// tests set it before opening a window. One test swaps the fake HTTP client for a real one and a
// local server.
class OptionTest : public test::MenuFixture {
 protected:
  // The window as the title's OPTION button opens it.
  Option& openFromTitle() {
    press(*game()->title->optionButton);
    EXPECT_TRUE(game()->option);
    return *game()->option;
  }
  Option& openFromField() {
    walking();
    openMenu();
    press(*menu().top->topBV[StMapMenu_top::Options]);
    EXPECT_TRUE(game()->option);
    return *game()->option;
  }
  std::string label(const BlButton& b) { return b.TF ? b.TF->text() : ""; }
  MemoryStore& saved() { return *device.store("sodata"); }
  // Reads what has reached the device, not values still waiting in the store; nullopt means the
  // key was not written, which differs from a stored false or 0.
  std::optional<StoreValue> flushed(const std::string& key) {
    auto it = saved().flushed.find(key);
    if (it == saved().flushed.end()) return std::nullopt;
    return it->second;
  }
  // The last sound asked for and its volume.
  std::pair<std::string, double> lastSound() {
    // A volume of -1 keeps "no sound asked for" apart from a sound asked for at 0, as happens when
    // the effects are switched off.
    if (sound->started.empty()) return {"", -1};
    return {sound->started.back().asset, sound->started.back().volume};
  }
};

TEST_F(OptionTest, KindOneIsTheSameWindowAHundredPixelsLower) {
  launchToTitle();
  Option& title = openFromTitle();
  // Positions are taken while this window is open and kept for the field's window. Checking both a
  // button and the lowest child shows that the window shifts as a whole, not in one part.
  const double titleY = title.BlV[Option::Close]->localToGlobal({0, 0}).y;
  const double titleMosaic = title.getChildAt(0)->localToGlobal({0, 0}).y;
  EXPECT_NE(game()->title->screen(), Title::Screen::Top) << "the top menu is away while the window is open";
  press(*title.BlV[Option::Close]);
  EXPECT_FALSE(game()->option);
  EXPECT_FALSE(title.parent());
  EXPECT_EQ(game()->title->screen(), Title::Screen::Top);

  Option& field = openFromField();
  EXPECT_EQ(field.syu, 1);
  EXPECT_DOUBLE_EQ(field.BlV[Option::Close]->localToGlobal({0, 0}).y, titleY + 100);
  EXPECT_DOUBLE_EQ(field.getChildAt(0)->localToGlobal({0, 0}).y, titleMosaic + 100);
  // CLOSE from the field leaves the menu's main page in use beneath.
  press(*field.BlV[Option::Close]);
  EXPECT_FALSE(game()->option);
  EXPECT_TRUE(menu().top->takingTaps());
  EXPECT_EQ(menu().parent(), game());
}

TEST_F(OptionTest, SwitchesApplyAtOnceAndTheEffectsClickFollowsTheSwitch) {
  launchToTitle();
  Option& o = openFromTitle();
  EXPECT_EQ(label(*o.BlV[Option::Music]), "BGM:ON");
  EXPECT_EQ(label(*o.BlV[Option::Effects]), "SE:ON");

  press(*o.BlV[Option::Music]);
  EXPECT_EQ(label(*o.BlV[Option::Music]), "BGM:OFF");
  EXPECT_FALSE(game()->sebgm->bgm);
  EXPECT_EQ(flushed("bgm"), StoreValue(false));
  // The music switch clicks before the change, at the effects' volume.
  EXPECT_EQ(lastSound(), (std::pair<std::string, double>{"ok_se", 0.6}));

  press(*o.BlV[Option::Effects]);
  EXPECT_EQ(label(*o.BlV[Option::Effects]), "SE:OFF");
  EXPECT_EQ(flushed("se"), StoreValue(false));
  // The click is asked for after the switch has changed, so it still comes but at volume 0; on the
  // way back the same order makes it heard at 0.6.
  EXPECT_EQ(lastSound(), (std::pair<std::string, double>{"ok_se", 0.0})) << "switching effects off is silent";
  press(*o.BlV[Option::Effects]);
  EXPECT_EQ(label(*o.BlV[Option::Effects]), "SE:ON");
  EXPECT_EQ(lastSound(), (std::pair<std::string, double>{"ok_se", 0.6})) << "switching them on is heard";

  // A new window reads the switches afresh.
  press(*o.BlV[Option::Close]);
  Option& again = openFromTitle();
  EXPECT_EQ(label(*again.BlV[Option::Music]), "BGM:OFF");
}

TEST_F(OptionTest, AfterBattleChoiceIsMarkedAndStoredWhenChosen) {
  launchToTitle();
  Option& o = openFromTitle();
  struct Case {
    int choice;  // 0-based row tapped
    // The stored value runs against the rows: row 0 stores 2, row 1 stores 1 and row 2 stores 0.
    int32_t stored;
  } cases[] = {{0, 2}, {1, 1}, {2, 0}};
  // A new save marks choice 3.
  int32_t marked = 2;
  // Each pass sees the choice of the pass before: the marked row reads 3, then 1, then 2, while
  // the rows tapped are the first, second and third.
  for (const Case& c : cases) {
    press(*o.BlV[Option::AfterBattle]);
    auto d = dialog<SelectDialog>();
    ASSERT_TRUE(d);
    ASSERT_EQ(d->buttons().size(), 3u);
    EXPECT_EQ(label(*d->buttons()[0]), "1選択");
    int marks = 0;
    for (int i = 0; i < d->panel()->numChildren(); ++i) {
      auto tf = std::dynamic_pointer_cast<TextField>(d->panel()->getChildAt(i));
      if (!tf || tf->text().find("(現在の設定)") == std::string::npos) continue;
      ++marks;
      EXPECT_EQ(tf->text().substr(0, 1), std::to_string(marked + 1));
    }
    EXPECT_EQ(marks, 1);
    press(*d->buttons()[size_t(c.choice)]);
    EXPECT_TRUE(d->closed());
    EXPECT_EQ(game()->gamesavedata->sentousyuuryougoSettei, c.stored);
    // Stored at once, not only with the next save of the record.
    EXPECT_EQ(flushed("sentousyuuryougoSettei"), StoreValue(c.stored));
    marked = c.choice;
  }
}

// The choices store 2, 1 and 0 from the top; the mark follows the stored value, and a value
// the dialog does not offer marks nothing.
TEST(OptionRules, AfterBattleChoicesStoreAndMarkTheirValues) {
  struct Case {
    int32_t stored;
    int32_t marked;
  } cases[] = {
      {2, 0},   // open the allotment at once: choice 1
      {1, 1},   // ask first: choice 2
      {0, 2},   // nothing, also a save that never held the value: choice 3
      {-1, -1}, // below the range
      {3, -1},  // above it
  };
  for (const Case& c : cases) EXPECT_EQ(Option::sentouMarked(c.stored), c.marked) << c.stored;
  for (int32_t choice = 0; choice < 3; ++choice) EXPECT_EQ(Option::sentouMarked(Option::sentouValue(choice)), choice);
}

// Each language's labels of the after-battle buttons and of CREDITS: Japanese and English
// have their own, the other five read ON 1 to ON 3, and CREDITS is Japanese in Japanese only.
TEST_F(OptionTest, AfterBattleButtonsAndCreditsReadInEveryLanguage) {
  launchToTitle();
  struct Case {
    int32_t lnum;
    const char* choose[3];
    const char* credits;
  } cases[] = {
      {0, {"1選択", "2選択", "3選択"}, "クレジット"},
      {1, {"Choose 1", "Choose 2", "Choose 3"}, "CREDITS"},
      {2, {"ON 1", "ON 2", "ON 3"}, "CREDITS"},
      {3, {"ON 1", "ON 2", "ON 3"}, "CREDITS"},
      {4, {"ON 1", "ON 2", "ON 3"}, "CREDITS"},
      {5, {"ON 1", "ON 2", "ON 3"}, "CREDITS"},
      {6, {"ON 1", "ON 2", "ON 3"}, "CREDITS"},
  };
  for (const Case& c : cases) {
    L::LNum = c.lnum;
    Option& o = openFromTitle();
    press(*o.BlV[Option::AfterBattle]);
    auto d = dialog<SelectDialog>();
    ASSERT_TRUE(d);
    ASSERT_EQ(d->buttons().size(), 3u);
    const std::vector<std::string> got = {label(*d->buttons()[0]), label(*d->buttons()[1]), label(*d->buttons()[2]),
                                          label(*o.BlV[Option::Credits])};
    EXPECT_EQ(got, (std::vector<std::string>{c.choose[0], c.choose[1], c.choose[2], c.credits})) << c.lnum;
    press(*d->buttons()[2]);
    press(*o.BlV[Option::Close]);
  }
}

// The five paragraphs of how to play wrap at 600 and stay inside the page.
TEST_F(OptionTest, HowToPlayParagraphsWrapAtSixHundred) {
  launchToTitle();
  for (int32_t lnum : {0, 1, 5}) {
    L::LNum = lnum;
    Option& o = openFromTitle();
    press(*o.BlV[Option::HowToPlay]);
    ASSERT_TRUE(o.asobikata);
    const Rect page = o.asobikata->getChildAt(0)->getRect(o.asobikata.get());
    int paragraphs = 0;
    for (int i = 0; i < o.asobikata->numChildren(); ++i) {
      auto tf = std::dynamic_pointer_cast<TextField>(o.asobikata->getChildAt(i));
      if (!tf || !tf->wordWrap()) continue;
      ++paragraphs;
      EXPECT_EQ(tf->width(), 600) << lnum;
      EXPECT_GE(tf->x(), page.x) << lnum;
      EXPECT_LE(tf->x() + tf->width(), page.x + page.width) << lnum;
    }
    EXPECT_EQ(paragraphs, 5) << lnum;
    press(*o.asobikataToziru);
    press(*o.BlV[Option::Close]);
  }
}

TEST_F(OptionTest, LanguageDialogGreysTheCurrentLanguageAndOffersTheFormOutsideJapanese) {
  launchToTitle();
  Option& ja = openFromTitle();
  press(*ja.BlV[Option::Language]);
  auto d = dialog<SelectDialogLangage>();
  ASSERT_TRUE(d);
  // The close button, then one button per language: language n sits at index n + 1, so the greyed
  // one is 1 for Japanese and 2 for English. FORM, when offered, comes last at index 8.
  EXPECT_EQ(d->buttons().size(), 8u) << "no FORM in Japanese";
  EXPECT_EQ(label(*d->buttons()[0]), "閉じる");
  EXPECT_FALSE(d->buttons()[1]->mouseEnabled());
  EXPECT_TRUE(d->buttons()[2]->mouseEnabled());
  // Its close button leaves the window as it was.
  press(*d->buttons()[0]);
  EXPECT_TRUE(d->closed());
  EXPECT_EQ(game()->option.get(), &ja);
  press(*ja.BlV[Option::Close]);

  L::LNum = 1;
  Option& en = openFromTitle();
  // In English the language button has no second line.
  int extra = 0;
  for (int i = 0; i < en.BlV[Option::Language]->numChildren(); ++i)
    if (auto tf = std::dynamic_pointer_cast<TextField>(en.BlV[Option::Language]->getChildAt(i)))
      extra += tf != en.BlV[Option::Language]->TF && !tf->text().empty();
  EXPECT_EQ(label(*en.BlV[Option::Language]), "LANGUAGE");
  EXPECT_EQ(extra, 0);
  press(*en.BlV[Option::Language]);
  d = dialog<SelectDialogLangage>();
  ASSERT_TRUE(d);
  ASSERT_EQ(d->buttons().size(), 9u);
  EXPECT_FALSE(d->buttons()[2]->mouseEnabled());
  EXPECT_TRUE(d->buttons()[1]->mouseEnabled());
  EXPECT_EQ(label(*d->buttons()[8]), "FORM");
}

TEST_F(OptionTest, LanguageFromTheTitleRebuildsTheTitleInTheNewLanguage) {
  launchToTitle();
  // Held to show below that the language change keeps the same title object and leaves it on the
  // game, rather than making a new one.
  auto title = game()->title;
  Option& o = openFromTitle();
  press(*o.BlV[Option::Language]);
  press(*dialog<SelectDialogLangage>()->buttons()[2]);  // English
  EXPECT_EQ(L::LNum, 1);
  EXPECT_EQ(flushed("langeNum"), StoreValue(int32_t(1)));
  EXPECT_FALSE(game()->option);
  EXPECT_FALSE(dialog<SelectDialogLangage>());
  EXPECT_EQ(game()->title, title);
  EXPECT_EQ(title->parent(), game());
  EXPECT_EQ(title->screen(), Title::Screen::Top);
  EXPECT_EQ(title->optionButton->parent(), title.get());
  EXPECT_EQ(label(*title->optionButton), "OPTION");
  // The item catalogue is rebuilt with English names.
  ASSERT_FALSE(game()->ItemuBUKI.empty());
  tick(2);
}

TEST_F(OptionTest, LanguageFromTheFieldEndsOnTheTitleWithTheRunSavedAndContinuable) {
  Option& o = openFromField();
  const int32_t lv = gd().lv;
  // A copy, since the change of language rebuilds the catalogue this name comes from.
  auto oldItems = game()->ItemuBUKI.front().name;
  press(*o.BlV[Option::Language]);
  press(*dialog<SelectDialogLangage>()->buttons()[2]);  // English
  tick(2);
  EXPECT_EQ(L::LNum, 1);
  EXPECT_FALSE(game()->option);
  EXPECT_FALSE(menu().parent());
  ASSERT_TRUE(game()->title);
  EXPECT_EQ(game()->title->parent(), game());
  EXPECT_NE(game()->ItemuBUKI.front().name, oldItems) << "catalogue names follow the language";
  EXPECT_TRUE(gd().gameon);

  // Closing the app now loses nothing: the next launch opens in English with the run to continue.
  relaunch();
  // Frames for the relaunched game to reach its title; the check after it guards the pointers used
  // from there on.
  tick(33);
  ASSERT_TRUE(game() && game()->title);
  EXPECT_EQ(L::LNum, 1);
  EXPECT_TRUE(gd().gameon);
  EXPECT_EQ(gd().lv, lv);
  game()->title->gamestart_continue();
  ticksUntilLoaded();
  EXPECT_TRUE(walkingOn());
}

TEST_F(OptionTest, CorrectionFormSendsTwoOrMoreUnitsAndThanksOnlyForAReply) {
  launchToTitle();
  http->sent.clear();  // the title's request for a server notice
  L::LNum = 1;
  Option& o = openFromTitle();
  // Opens the form from the options window through the language dialog; it is used twice, as the
  // window is still there after the first send.
  auto form = [&] {
    press(*o.BlV[Option::Language]);
    press(*dialog<SelectDialogLangage>()->buttons()[8]);
    auto f = dialog<SelectInputDialog2>();
    EXPECT_TRUE(f);
    return f;
  };
  auto f = form();
  ASSERT_TRUE(f);
  EXPECT_NE(f->inputField()->maxChars(), 0);
  EXPECT_EQ(f->inputField()->maxChars(), 512);
  f->inputField()->setText("x");
  press(*f->sendButton());
  EXPECT_TRUE(http->sent.empty()) << "one character sends nothing";
  EXPECT_EQ(game()->option.get(), &o) << "the window stays open beneath the form";

  f = form();
  f->inputField()->setText("colour -> color\nline two");
  press(*f->sendButton());
  ASSERT_EQ(http->sent.size(), 1u);
  const auto& req = http->sent.back().request;
  EXPECT_NE(req.url.find("/app_game/zenfall/var135/langaMail.php"), std::string::npos);
  // The subject carries the game's language number and the device's language code separately: only
  // L::LNum was set to 1 here, while the device still says ja. Started on an English device, the
  // next test gets 1,en.
  EXPECT_EQ(req.fields.get("subject"), "言語修正:1,ja," + Zenfall::language);
  const std::string id = req.fields.get("message").value_or("");
  EXPECT_EQ(id.rfind("ID : ", 0), 0u);
  EXPECT_NE(id.find("\ncolour -> color\nline two"), std::string::npos);

  // The window closes before the reply; the thanks still come.
  press(*o.BlV[Option::Close]);
  http->replyVariables(http->lastId(), {{"ok", "1"}});
  tick();
  auto thanks = dialog<Select1Dialog>();
  ASSERT_TRUE(thanks);

  // A failure shows nothing.
  press(*thanks->button());
  // Called with no options window open and with two characters, one more than the text that sent
  // nothing. The earlier thanks dialog was closed just before, so one found after the 503 could
  // only come from this request.
  Option::sendMail(game(), "ab");
  http->replyVariables(http->lastId(), {}, 503);
  tick();
  EXPECT_FALSE(dialog<Select1Dialog>());
}

TEST_F(OptionTest, ACorrectionTypedInTheFormReachesARealServer) {
  test::TestServer server;
  ASSERT_TRUE(server.running()) << server.log();
  facts.languageCode = "en";
  launchToTitle();
  // The host is shared state that outlives this test, so the old value is kept and put back at the
  // end.
  const std::string oldHost = Sys::serverHost();
  Sys::setServerHost(server.host());
  // Swapped in after the launch, so the title's own request has gone to the fake client and the
  // form's goes out over a real connection.
  Services::setHttp(std::make_shared<CurlHttpClient>());
  Option& o = openFromTitle();
  press(*o.BlV[Option::Language]);
  press(*dialog<SelectDialogLangage>()->buttons()[8]);
  auto f = dialog<SelectInputDialog2>();
  ASSERT_TRUE(f);
  f->inputField()->setText("Remaining Lives -> Plays left");
  press(*f->sendButton());
  // Replies arrive in real time here: each round runs a frame and sleeps 5 ms, up to 1,000 rounds,
  // so at least 5 s pass before the wait gives up. It ends as soon as the thanks appear.
  for (int i = 0; i < 1000 && !dialog<Select1Dialog>(); ++i) {
    tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(dialog<Select1Dialog>()) << "thanks once the server answered";
  auto rows = server.rows("SELECT subject, message FROM corrections");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][0], "言語修正:1,en," + Zenfall::language);
  // The id and the text are joined by a line break that has to survive both the sending and the
  // storing.
  EXPECT_EQ(rows[0][1], "ID : " + formatNumber(game()->gamesavedata->playerid) + "\nRemaining Lives -> Plays left");
  Sys::setServerHost(oldHost);
  // The game's client lets go of its kept-alive connection before the server stops.
  Services::setHttp(http);
}

// RATING out of the box: the prompt's yes counts the review, saves it and opens the store page.
TEST_F(OptionTest, RatingOpensTheStorePageOutOfTheBox) {
  unsetenv("ZENFALL_STORE_IOS");
  unsetenv("ZENFALL_STORE_ANDROID");
  auto opener = std::make_shared<RecordingUrlOpener>();
  Services::setUrlOpener(opener);
  launchToTitle();
  Option& o = openFromTitle();
  press(*o.BlV[Option::Rating]);
  auto review = dialog<SelectDialog>();
  ASSERT_TRUE(review);
  press(*review->buttons()[0]);
  EXPECT_EQ(game()->gamesavedata->apurihyouka, 1);
  EXPECT_EQ(flushed("apurihyouka"), StoreValue(int32_t(1)));
  ASSERT_EQ(opener->opened.size(), 1u);
  EXPECT_EQ(opener->opened[0].url, "https://zenfall.example/android/review");
}

TEST_F(OptionTest, HowToPlayCreditsAndRating) {
  launchToTitle();
  Option& o = openFromTitle();
  press(*o.BlV[Option::HowToPlay]);
  ASSERT_TRUE(o.asobikata);
  EXPECT_EQ(o.asobikata->parent(), &o);
  // The backdrop's header rule runs between CLOSE and the first heading, through neither.
  {
    const Image art = ScreenArt::howToPlayPage();
    int rule = -1;
    for (int y = 20; y < 200 && rule < 0; ++y) {
      const uint32_t c = art.at(300, y) & 0xFFFFFF;
      if (((c >> 16) & 0xFF) > 120 && ((c >> 16) & 0xFF) > ((c >> 8) & 0xFF) + 30 && art.at(100, y) == art.at(300, y))
        rule = y;
    }
    ASSERT_GE(rule, 0) << "no rule found";
    const auto& page = *o.asobikata;
    const double ruleY = page.getChildAt(0)->y() + rule;
    auto title = std::dynamic_pointer_cast<TextField>(page.getChildAt(1));
    auto firstHeading = std::dynamic_pointer_cast<TextField>(page.getChildAt(2));
    ASSERT_TRUE(title && firstHeading);
    EXPECT_GT(ruleY, title->y() + title->textHeight()) << "the rule strikes through the page title";
    EXPECT_LT(ruleY, firstHeading->y()) << "the rule strikes through the first heading";
  }
  // The page covers the window: a tap where CREDITS lies does nothing.
  press(*o.BlV[Option::Credits]);
  EXPECT_FALSE(dialog<Select1Dialog>());
  press(*o.asobikataToziru);
  EXPECT_FALSE(o.asobikata);
  tick();

  press(*o.BlV[Option::Credits]);
  auto c = dialog<Select1Dialog>();
  ASSERT_TRUE(c);
  EXPECT_EQ(label(*c->button()), "閉じる");
  press(*c->button());
  EXPECT_TRUE(c->closed());
  EXPECT_EQ(game()->option.get(), &o);

  // RATING hands over to the hub's review prompt, offered at every opening.
  press(*o.BlV[Option::Rating]);
  auto review = dialog<SelectDialog>();
  ASSERT_TRUE(review);
  EXPECT_EQ(review->buttons().size(), 2u);
  EXPECT_EQ(game()->option.get(), &o);
}

}  // namespace
