// The results screen over a finished run: the opening's stages, the records of a new best,
// the leaderboard offer (made again on a continued run), the title button with its warning,
// the character panel and the end of the run with its carry-over.
#include <gtest/gtest.h>

#include "battle/GameOverFixture.h"
#include "battle/GameOverTexts.h"
#include "core/L.h"
#include "core/SoData.h"
#include "platform/display/MovieClip.h"
#include "menu/StMapMenu.h"
#include "menu/StMapMenu_soubi.h"
#include "menu/StMapMenu_top.h"
#include "platform/text/TextField.h"
#include "title/Title.h"
#include "platform/Services.h"
#include "platform/web/UrlOpener.h"
#include "services/Ranking.h"
#include "services/RankingAndroid.h"
#include "services/RankingAndroidWrite.h"
#include "toolkit/Select1Dialog.h"
#include "toolkit/SelectInputDialog.h"
#include "toolkit/Select2YNDialog.h"

using namespace zen;
using zen::test::GameOverFixture;

namespace {

// Plays the results screen from the end of a run to the return to the title. Each screen test
// shapes the run between walking() and endRun(), because the best label and the panel texts are
// already fixed when endRun() returns. playOpening() then brings the screen to the stage where its
// buttons answer, and the dialogs and saved records are checked after it. The closing text test
// needs no run and works on the static language number alone.
class GameOverTest : public GameOverFixture {};

// Collects text depth first in child order, ending each field with "|" so that a search cannot
// match across two neighbouring fields. Callers look for a fragment in the result rather than
// compare the whole.
std::string allText(const DisplayObjectContainer& c) {
  std::string s;
  for (const auto& ch : c.children()) {
    if (auto t = std::dynamic_pointer_cast<TextField>(ch)) s += t->text() + "|";
    if (auto k = std::dynamic_pointer_cast<DisplayObjectContainer>(ch)) s += allText(*k);
  }
  return s;
}

TEST_F(GameOverTest, OpeningStagesFollowTheirFrameCounts) {
  for (int32_t level : {1, 120000}) {
    // gtest prepares the fixture once per test, so each level gets its own by hand. The extra
    // TearDown() ends the current setup and the extra SetUp() opens the next, which leaves the
    // calls paired when gtest does its own final TearDown().
    TearDown();
    SetUp();
    walking();
    setLevel(level);
    endRun();
    auto& g = go();
    // The fade starts at a quarter and takes eight ticks to reach full opacity. The map is hidden
    // by then, since nothing of it shows through any more.
    EXPECT_DOUBLE_EQ(g.alpha(), 0.25);
    tick(7);
    EXPECT_LT(g.alpha(), 1);
    tick(1);
    EXPECT_EQ(g.alpha(), 1.0);
    EXPECT_FALSE(map().visible());
    // Eight ticks went into the fade, so this ends exactly kWaitFrames ticks after the start, with
    // the count just begun.
    tick(GameOverRules::kWaitFrames - 8);
    EXPECT_EQ(g.eefmode, 1);
    // Stopping one tick short of the count pins the boundary: a count one frame too short would
    // already be in stage 2 here.
    tick(GameOverRules::countFrames(level) - 1);
    EXPECT_EQ(g.eefmode, 1) << level;
    tick(1);
    EXPECT_EQ(g.eefmode, 2) << level;
    EXPECT_EQ(g.gameovertext1->getChildByNameAs<TextField>("lvtxt")->text(), std::to_string(level));
    EXPECT_TRUE(g.kyaraSP->visible() == false);
    // The character panel appears one tick after stage 2 begins, still fully transparent, and 51
    // further ticks lead to stage 3.
    tick(1);
    EXPECT_TRUE(g.kyaraSP->visible());
    EXPECT_DOUBLE_EQ(g.kyaraSP->alpha(), 0);
    tick(51);
    EXPECT_EQ(g.eefmode, 3);
    // The buttons inside sp2 take no input until stage 4, so a press during the opening cannot
    // leave the screen early. The switch comes on the 20th tick of stage 3.
    EXPECT_FALSE(g.sp2->mouseChildren());
    tick(19);
    EXPECT_EQ(g.eefmode, 3);
    tick(1);
    EXPECT_EQ(g.eefmode, 4);
    EXPECT_TRUE(g.sp2->mouseChildren());
  }
}

TEST_F(GameOverTest, NewBestRecordsTheRunFirstRunHasNoReviewAndLeavingCarriesOver) {
  walking();
  setLevel(5000);
  gd().hp = 1200;
  gd().ehp = 300;
  gd().atk = 40;
  // With no bonus the attack is recorded as "40", without the bracket that gives hit points
  // "1200(+300)", while the separate bonus text still holds "0".
  gd().eatk = 0;
  gd().ItemEquip[2] = 7;
  gd().ItemAKUSEKazu[7] = 1;
  gd().g = 299;
  endRun();
  EXPECT_TRUE(go().bestLabel);
  // hyoukaBl is missing on this first finished run; the test below sets gameovercount to 3 and
  // finds it.
  EXPECT_FALSE(go().hyoukaBl);
  playOpening();
  auto& rec = *game()->gamesavedata;
  EXPECT_EQ(rec.Highlv, 5000);
  EXPECT_EQ(rec.shp, "1200(+300)");
  EXPECT_EQ(rec.shpn, "1200");
  EXPECT_EQ(rec.sehpn, "300");
  EXPECT_EQ(rec.satk, "40");
  EXPECT_EQ(rec.seatkn, "0");
  EXPECT_EQ(rec.HighItemEquip[2], 7);
  // Reads the shared object too, so the best is known to have left the in-memory record.
  EXPECT_EQ(game()->sodata->so->getInt("Highlv"), 5000);
  // The offer (this run's version, a real level): no only closes it.
  auto offer = dialog<Select2YNDialog>();
  ASSERT_TRUE(offer);
  EXPECT_TRUE(offer->yesButton()->mouseEnabled());
  press(*offer->noButton());
  press(*go().titleBl);  // 299 G: no warning
  EXPECT_FALSE(game()->gameover);
  EXPECT_EQ(rec.gameovercount, 1);
  // A run at level 5000 is counted in slot 0, and the 49 zeros show that the other slots were left
  // alone.
  EXPECT_EQ(rec.gameovercountV[0], 1);
  EXPECT_EQ(std::count(rec.gameovercountV.begin(), rec.gameovercountV.end(), 0), 49);
  EXPECT_EQ(rec.gameItemEquip[2], 7);
  EXPECT_EQ(rec.gameItemAKUSEKazu[7], 1);
  EXPECT_EQ(rec.kyarakutaKozinExp[0], 0);  // no base ability yet: no character experience
  EXPECT_FALSE(gd().gameon);
  ASSERT_TRUE(game()->title);
  // The next run starts with what was carried over.
  game()->title->gamestart_new(0, 0);
  // Equipment passes to the next run through gameItemEquip, but the 299 G does not: money restarts
  // at StartG.
  EXPECT_EQ(gd().ItemEquip[2], 7);
  EXPECT_EQ(gd().g, GData::StartG);
}

TEST_F(GameOverTest, NoBestLeavesTheRecordsButFillsEmptyBaseTexts) {
  walking();
  // A stored best of 9000 keeps a run that ends at 8000 from becoming a record.
  game()->gamesavedata->Highlv = 9000;
  game()->gamesavedata->gameovercount = 3;
  game()->gamesavedata->sodataFunc(1);
  setLevel(8000);
  gd().startGameVersion = "1.0.0";  // started under another version: no offer
  endRun();
  EXPECT_FALSE(go().bestLabel);
  EXPECT_TRUE(go().hyoukaBl);
  playOpening();
  auto& rec = *game()->gamesavedata;
  EXPECT_EQ(rec.Highlv, 9000);
  // The plain hit point text was empty, so it takes this run's value even without a best, while
  // the combined text shp stays unset.
  EXPECT_EQ(rec.shpn, std::to_string(gd().hp));
  EXPECT_FALSE(rec.shp);
  // Filled in memory only: nothing of the record is written at the end of the fade.
  EXPECT_EQ(device.store("sodata")->flushed.count("shpn"), 0u);
  // A Japanese player is told why there is no offer.
  auto notice = dialog<Select1Dialog>();
  ASSERT_TRUE(notice);
  EXPECT_FALSE(dialog<Select2YNDialog>());
}

// Closed on the results screen, a continued run runs the whole sequence again, the offer
// included; the answer to the first offer is not kept anywhere. A save from a version that
// marked the offer in the run still loads, and the mark is ignored.
TEST_F(GameOverTest, OfferedAgainWhenTheRunIsContinuedOnTheResultsScreen) {
  walking();
  setLevel(3000);
  endRun();
  gd().sodataFunc_Status(1);  // the level and the points as the return from the last battle wrote them
  playOpening();
  ASSERT_TRUE(dialog<Select2YNDialog>());
  auto& so = *device.store("sodata");
  EXPECT_EQ(so.flushed.count("rankingOffered"), 0u);
  so.set("rankingOffered", true);
  so.flush();
  relaunch();
  launchToTitle();
  ASSERT_TRUE(gd().gameon);
  EXPECT_EQ(gd().lv, 3000);
  game()->title->gamestart_continue();
  ticksUntilLoaded();
  ASSERT_TRUE(game()->gameover);
  playOpening();
  EXPECT_EQ(go().eefmode, 4);
  auto offer = dialog<Select2YNDialog>();
  ASSERT_TRUE(offer);
  EXPECT_TRUE(offer->yesButton()->mouseEnabled());
}

TEST_F(GameOverTest, NoOfferWithoutAPlausibleLevelAndNoNoticeOutsideJapanese) {
  struct Case {
    int32_t lang;
    bool editedLevel;
    bool notice;
  } cases[] = {{0, true, true}, {1, true, false}, {5, true, false}};
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    walking();
    // The language has to be set before endRun(), as the LINE button's visibility is already
    // decided when that returns.
    L::LNum = c.lang;
    setLevel(4000);
    // This must follow setLevel(), which would bring the level and its shadow back into agreement.
    gd().lv = 4001;  // edited in the save: the shadow level no longer matches
    endRun();
    EXPECT_EQ(go().lineButton->visible(), c.lang == 0);
    playOpening();
    EXPECT_FALSE(dialog<Select2YNDialog>()) << c.lang;
    EXPECT_EQ(dialog<Select1Dialog>() != nullptr, c.notice) << c.lang;
  }
}

TEST_F(GameOverTest, TitleWarningAtThreeHundredWithAStrongBest) {
  walking();
  // The best of 100000 and the 300 G set below bring up the warning. The first-run test leaves
  // with 299 G and gets none.
  game()->gamesavedata->Highlv = 100000;
  setLevel(200);
  gd().startGameVersion = "0.0.1";
  gd().g = 300;
  endRun();
  playOpening();
  // A notice may be open in place of the offer, as the run began under another version. It is
  // closed first so that the title button is what answers next.
  if (auto n = dialog<Select1Dialog>()) press(*n->button());
  press(*go().titleBl);
  auto warn = dialog<Select2YNDialog>();
  ASSERT_TRUE(warn);
  // Declining must leave the run untouched, so gameon stays set and a second press has to raise a
  // new warning. Accepting that one ends the run.
  press(*warn->noButton());
  ASSERT_TRUE(game()->gameover);
  EXPECT_TRUE(gd().gameon);
  press(*go().titleBl);
  press(*dialog<Select2YNDialog>()->yesButton());
  EXPECT_FALSE(game()->gameover);
  EXPECT_FALSE(gd().gameon);
}

TEST_F(GameOverTest, CharacterPanelLines) {
  struct Case {
    // With 0 here the panel shows only the unlock hint and the run adds no experience.
    int32_t kyarakutalv;
    int32_t exp;
    // The level reached is also the experience earned: 9800 + 500 = 10300, which lifts the ability
    // from 0LV to 1LV. At 80000000 the ability is at its limit and nothing is added.
    int32_t lv;
    const char* expect;  // a piece of the panel's text
    int32_t expAfter;
  } cases[] = {
      {0, 0, 500, "ボスを撃破すると解除", 0},
      {1, 0, 500, "現在のキャラクター能力は0LVです", 500},
      {1, 9800, 500, "キャラクター能力が0LVから\n1LVにアップしました!", 10300},
      {1, 80000000, 500, "これ以上LVを上げれません", 80000000},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    walking();
    // Taken after SetUp(), because the record of the previous case went with its game.
    auto& rec = *game()->gamesavedata;
    rec.kyarakutalv = c.kyarakutalv;
    rec.kyarakutaKozinExp[0] = c.exp;
    setLevel(c.lv);
    gd().startGameVersion = "0.0.1";
    endRun();
    // The panel's text is complete as soon as the run ends, although the panel itself fades in
    // later.
    EXPECT_NE(allText(*go().kyaraSP).find(c.expect), std::string::npos) << allText(*go().kyaraSP);
    EXPECT_EQ(allText(*go().sp2).find("倍率ボーナス") != std::string::npos, c.kyarakutalv == 1 && c.exp == 0);
    playOpening();
    if (auto n = dialog<Select1Dialog>()) press(*n->button());
    // Experience is booked when the run is left, so it is compared after the title button.
    press(*go().titleBl);
    EXPECT_EQ(rec.kyarakutaKozinExp[0], c.expAfter);
  }
}

TEST_F(GameOverTest, HardRunShowsItsBadge) {
  // The argument 1 starts the run in hard mode, which is what puts the badge on the screen.
  walking(1);
  setLevel(10);
  endRun();
  EXPECT_NE(allText(go()).find("ハード"), std::string::npos);
}

TEST(GameOverTexts, SevenLanguages) {
  struct Case {
    int32_t lang;
    const char* d1;
    const char* share;
    const char* k4;
  } cases[] = {
      {0, "12LVに到達しました！", "Zenfallで12レベルに到達した！", "現在のキャラクター能力は3LVです\n"},
      {1, "12LV!\nRegister on the leaderboard?", "Reached 12LV in Zenfall!", "Character abilities : 3LV\n"},
      {2, "12LV!\n要登錄在排行榜上嗎？", "我在Zenfall的等級升到12LV了！", "現在的角色能力為3LV"},
      {3, "12LV!\n登记到排行榜上吗？", "在Zenfall达到12LV啦！", "现在的角色能力为3LV"},
      {4, "12LV!\n랭킹에 등록하시겠습니까?", "Zenfall에서 12레벨에 도달!", "현재 캐릭터 능력은 3LV입니다"},
      {5, "12NV!\n¿Quieres registrarlo en el ranking?", "¡He alcanzado el nivel 12 en Zenfall!", "Habilidad de personaje : 3NV"},
      {6, "12LV!\nMau mendaftarkan di peringkat?", "Sudah tiba di Level 12 dengan Zenfall!", "Kemampuan karakter : 3LV"},
  };
  for (const auto& c : cases) {
    L::LNum = c.lang;
    // rfind with position 0 tests for a prefix, so any text that follows the opening words of D1
    // is left open.
    EXPECT_EQ(GameOverTexts::D1(12).rfind(c.d1, 0), 0u) << c.lang;
    EXPECT_EQ(GameOverTexts::share(12), c.share);
    // The second argument asks for the Japanese sentence whatever language is set.
    EXPECT_EQ(GameOverTexts::share(12, true), "Zenfallで12レベルに到達した！");
    EXPECT_EQ(GameOverTexts::K4(3), c.k4);
    // D2 has text in Japanese alone; the other six languages get an empty string.
    EXPECT_EQ(GameOverTexts::D2(12).empty(), c.lang != 0);
    EXPECT_EQ(GameOverTexts::moneyAfterEquip(5).substr(0, 5) == "MONEY", c.lang != 0 && c.lang != 5);
  }
  L::LNum = 1;
  const auto s = GameOverTexts::stats(100, 2, 3, 30);
  // In English the numbers come as a separate column with blank lines between them, in the order
  // money, deaths, bosses, battles. In Japanese they are written into the label lines instead.
  EXPECT_EQ(s.values, "\n100G\n\n2\n\n3\n\n30");
  L::LNum = 0;
  EXPECT_EQ(GameOverTexts::stats(100, 2, 3, 30).labels,
            "総獲得金額\u3000: 100G\n死亡回数\u3000\u3000: 2\n撃破ボス数\u3000: 3\n合計戦闘回数: 30\n");
}

}  // namespace

namespace {

TEST_F(GameOverTest, OfferYesRegistersTheLevelAndTheButtonOpensTheRunsBoard) {
  walking(1);
  setLevel(4321);
  endRun();
  playOpening();
  auto offer = dialog<Select2YNDialog>();
  ASSERT_TRUE(offer);
  press(*offer->yesButton());
  // Accepting leaves the level pending in the writer while the name dialog is open. The hard run
  // selects board 1, and the same 1 goes into the check value together with the level and the
  // player's id.
  EXPECT_EQ(game()->ranking->android().writer().pendingScore(), 4321);
  EXPECT_EQ(game()->ranking->android().writer().board(), 1);
  EXPECT_TRUE(dialog<SelectInputDialog>());  // the leaderboard name
  EXPECT_EQ(go().scoreCheckValue(), ScoreCheck::checkValue(4321, game()->gamesavedata->playerid, 1));
}

}  // namespace

namespace {

TEST_F(GameOverTest, TwitterCountsAtOnceAndLineWhenItsAppOpened) {
  auto opener = std::make_shared<RecordingUrlOpener>();
  // Installed before any button is pressed, so the addresses are recorded here instead of being
  // opened.
  Services::setUrlOpener(opener);
  walking();
  setLevel(777);
  gd().startGameVersion = "0.0.1";
  endRun();
  playOpening();
  if (auto n = dialog<Select1Dialog>()) press(*n->button());
  press(*go().tweetBl);
  // The tweet is counted and stored with the press itself, without waiting for the app.
  EXPECT_EQ(game()->gamesavedata->tweetcount, 1);
  EXPECT_EQ(game()->sodata->so->getInt("tweetcount"), 1);
  ASSERT_FALSE(opener->opened.empty());
  EXPECT_NE(opener->opened[0].url.find("twitter://"), std::string::npos);
  // Emptied so that the next check can be met only by the LINE button's own request.
  opener->opened.clear();
  press(*go().lineButton);
  ASSERT_FALSE(opener->opened.empty());
  EXPECT_EQ(game()->gamesavedata->linecount, 0);  // counted only once the LINE app has opened
}

}  // namespace

namespace {

TEST_F(GameOverTest, EquipmentOpensOverTheResultsScreenAndBackReturnsToIt) {
  walking();
  setLevel(50);
  gd().startGameVersion = "0.0.1";
  endRun();
  playOpening();
  if (auto n = dialog<Select1Dialog>()) press(*n->button());
  press(*go().soubiBl);
  auto& menu = *game()->stmapmenu;
  // The menu is hung directly on the game and opens on the equipment page, with its top page
  // detached, so going back has no menu level to pass through.
  EXPECT_EQ(menu.parent(), game());
  EXPECT_EQ(menu.alpha(), 1.0);
  EXPECT_EQ(menu.openPage(), menu.soubi.get());
  EXPECT_FALSE(menu.top->parent());
  gd().g -= 300;  // as a purchase on the page leaves it
  press(*menu.soubi->backButton);
  EXPECT_FALSE(menu.parent());
  // Going back rebuilds the money text from the current amount; the one written at the end of the
  // run would still show the 300 G.
  EXPECT_EQ(go().gtxt->text(), GameOverTexts::moneyAfterEquip(gd().g));
  ASSERT_TRUE(game()->gameover);
  EXPECT_EQ(go().parent(), game());
  EXPECT_TRUE(map().visible());  // the frozen field behind the results screen again
}

}  // namespace
