// The road from the title's GAME START to a run: the start sub-menu, the character grid in
// both layouts, new and continued runs, and the title's deferred end.
#include <map>
#include <vector>

#include "core/L.h"
#include "title/PlayerSelectLayout.h"
#include "title/TitleScreen.h"
#include "title/TitleVar.h"

using namespace zen;
using zen::test::TitleScreen;

namespace {

class TitleFlowTest : public TitleScreen {};

}  // namespace

TEST_F(TitleFlowTest, ThePlainGridStartsANormalRunWithTheTappedHero) {
  launchToTitle();
  ASSERT_EQ(title().screen(), Title::Screen::Top);
  EXPECT_EQ(title().shownHero(), 4) << "no save: a random hero (the scripted draw 0.25 of 16)";
  tap(*title().startButton);
  ASSERT_EQ(title().screen(), Title::Screen::PlayerSelect) << "no save: straight to the grid";
  EXPECT_EQ(clicks(), 1);
  // Plain layout: big cells, no levels.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      const auto n = std::size_t(PlayerSelectLayout::heroAt(r, c));
      const CellRect b = PlayerSelectLayout::button(false, r, c);
      EXPECT_EQ(title().tHerosButton[n]->x(), b.x);
      EXPECT_EQ(title().tHerosButton[n]->y(), b.y);
      EXPECT_FALSE(title().tHerosLvTF[n]->visible());
    }

  std::weak_ptr<Title> left = game()->title;
  tap(*title().tHerosButton[9]);
  EXPECT_EQ(clicks(), 2);
  // The title ended inside its own tap handler; the object lives until the next frame.
  EXPECT_EQ(game()->title, nullptr);
  ASSERT_FALSE(left.expired());
  EXPECT_TRUE(left.lock()->ended());
  EXPECT_EQ(left.lock()->parent(), nullptr);
  tick();
  EXPECT_TRUE(left.expired());

  EXPECT_TRUE(gd().gameon);
  EXPECT_EQ(gd().hardmode, 0);
  EXPECT_EQ(gd().heronum, 9);
  // Row 2, column 1: DEF +1, AGI +1, and HP +2 in the centre.
  EXPECT_EQ(gd().KPhp, 2);
  EXPECT_EQ(gd().KPatk, 0);
  EXPECT_EQ(gd().KPdef, 1);
  EXPECT_EQ(gd().KPspeed, 1);
  EXPECT_EQ(gd().KPluk, 0);
  // The hero is in the run state's own save, so a continue after a crash brings it back.
  EXPECT_EQ(flushed("heronum"), StoreValue{int32_t{9}});
  EXPECT_EQ(flushed("gameon"), StoreValue{true});
  untilOnField();
  EXPECT_EQ(game()->stagemap->parent(), game());
}

TEST_F(TitleFlowTest, TheHintShowsOnlyInJapaneseAndBackLeadsToTheTopMenu) {
  launchToTitle();
  tap(*title().startButton);
  auto texts = [&] {
    std::string all;
    for (const auto& c : game()->children())
      if (auto tf = std::dynamic_pointer_cast<TextField>(c)) all += tf->text() + "|";
    return all;
  };
  EXPECT_NE(texts().find("※キャラクターは後からでも変更することができます。"), std::string::npos);
  EXPECT_EQ(texts().find("ベース能力"), std::string::npos);
  tap(*title().backButton);
  EXPECT_EQ(title().screen(), Title::Screen::Top);
  EXPECT_EQ(title().backButton->parent(), nullptr);
  EXPECT_EQ(texts(), "") << "the grid's texts are gone";
  EXPECT_EQ(clicks(), 2);

  L::LNum = 1;
  tap(*title().startButton);
  EXPECT_EQ(texts().find("※"), std::string::npos);
  EXPECT_NE(texts().find("CHARACTER SELECT"), std::string::npos);
}

TEST_F(TitleFlowTest, TryAgainAsksAndKeepsTheSavedRunUntilANewOneStarts) {
  savedRunThenRelaunch(9);
  ASSERT_TRUE(game()->sodata->ok);
  ASSERT_TRUE(gd().gameon);
  EXPECT_EQ(title().shownHero(), 9) << "the last run's hero";
  const StoreValue savedLv = flushed("lv");

  tap(*title().startButton);
  ASSERT_EQ(title().screen(), Title::Screen::GameStart);
  EXPECT_EQ(title().hazimekaraButton->parent(), &title());
  EXPECT_EQ(title().tudukikaraButton->parent(), &title());
  EXPECT_EQ(title().backButton->parent(), &title());

  // TRY AGAIN, No: the sub-menu again, nothing changed.
  tap(*title().hazimekaraButton);
  ASSERT_EQ(title().screen(), Title::Screen::Confirm);
  ASSERT_TRUE(dialog());
  EXPECT_EQ(title().hazimekaraButton->parent(), nullptr);
  tap(*dialog()->noButton());
  EXPECT_EQ(title().screen(), Title::Screen::GameStart);
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_EQ(flushed("lv"), savedLv);
  EXPECT_TRUE(gd().gameon);

  // TRY AGAIN, Yes, BACK: the top menu, and GAME START still offers the saved run.
  tap(*title().hazimekaraButton);
  tap(*dialog()->yesButton());
  EXPECT_EQ(title().screen(), Title::Screen::PlayerSelect);
  tap(*title().backButton);
  EXPECT_EQ(title().screen(), Title::Screen::Top);
  tap(*title().startButton);
  EXPECT_EQ(title().screen(), Title::Screen::GameStart);

  // BACK from the sub-menu.
  tap(*title().backButton);
  EXPECT_EQ(title().screen(), Title::Screen::Top);
  EXPECT_EQ(title().hazimekaraButton->parent(), nullptr);

  // Only a new run replaces the saved one.
  tap(*title().startButton);
  tap(*title().hazimekaraButton);
  tap(*dialog()->yesButton());
  tap(*title().tHerosButton[2]);
  EXPECT_EQ(flushed("heronum"), StoreValue{int32_t{2}});
  EXPECT_EQ(gd().lv, 1);
}

TEST_F(TitleFlowTest, ContinueBringsBackTheSavedHeroAndLevel) {
  launchToTitle();
  tap(*title().startButton);
  tap(*title().tHerosButton[6]);
  untilOnField();
  gd().lv = 37;
  gd().sodataFunc_Status(1);
  relaunchToTitle();
  EXPECT_EQ(title().shownHero(), 6);
  tap(*title().startButton);
  std::weak_ptr<Title> left = game()->title;
  tap(*title().tudukikaraButton);
  EXPECT_EQ(game()->title, nullptr);
  EXPECT_FALSE(left.expired());
  EXPECT_EQ(gd().heronum, 6);
  EXPECT_EQ(gd().lv, 37);
  EXPECT_TRUE(gd().gameon);
  untilOnField();
  EXPECT_TRUE(left.expired());
  EXPECT_EQ(game()->stagemap->parent(), game());
  EXPECT_EQ(gd().KPhp, 2);   // centre cell 6
  EXPECT_EQ(gd().KPluk, 1);  // column 2
}

// The continue repairs an experience far above what the level can hold.
TEST_F(TitleFlowTest, ContinueRepairsExperienceAboveTheNeedFiveLevelsOn) {
  launchToTitle();
  const Game& g = *game();
  struct Case {
    int32_t lv;
    double exp, expected;
  } cases[] = {
      {10, g.OneExpTableFunc(15) + 1, g.OneExpTableFunc(9) + 1},
      {10, g.OneExpTableFunc(15), g.OneExpTableFunc(15)},  // equal stays
      {10, 0, 0},
      {1, 1e12, g.OneExpTableFunc(0) + 1},  // level 1 reads the table's first entry
      {200000, 1e300, g.OneExpTableFunc(199999) + 1},
      {2147483647, 1e300, g.OneExpTableFunc(2147483646) + 1},  // no overflow in the look-ahead
  };
  for (const Case& c : cases) EXPECT_EQ(TitleVar::repairedExp(g, c.lv, c.exp), c.expected) << c.lv << " " << c.exp;

  // Through CONTINUE: a saved run whose experience was edited upwards.
  tap(*title().startButton);
  tap(*title().tHerosButton[0]);
  untilOnField();
  gd().lv = 10;
  gd().exp = 1e15;
  gd().sodataFunc_Status(1);
  relaunchToTitle();
  tap(*title().startButton);
  tap(*title().tudukikaraButton);
  EXPECT_EQ(gd().lv, 10);
  EXPECT_EQ(gd().exp, game()->OneExpTableFunc(9) + 1);
}

TEST_F(TitleFlowTest, TheLevelledGridShowsCharacterLevelsAndLeadsToTheDifficultySelect) {
  launchToTitle();
  L::LNum = 1;
  rec().kyarakutalv = 3;
  rec().kyarakutaKozinExp[5] = 100000;    // level 2
  rec().kyarakutaKozinExp[15] = 9999999;  // level 6
  tap(*title().startButton);
  ASSERT_EQ(title().screen(), Title::Screen::PlayerSelect);
  const CellRect b = PlayerSelectLayout::button(true, 1, 1);
  EXPECT_EQ(title().tHerosButton[5]->x(), b.x);
  EXPECT_EQ(title().tHerosButton[5]->y(), b.y);
  EXPECT_TRUE(title().tHerosLvTF[5]->visible());
  EXPECT_EQ(title().tHerosLvTF[5]->text(), "ABILITIES:2LV");
  EXPECT_EQ(title().tHerosLvTF[15]->text(), "ABILITIES:6LV");
  EXPECT_EQ(title().tHerosLvTF[0]->text(), "ABILITIES:0LV");
  bool baseLine = false;
  for (const auto& c : game()->children())
    if (auto tf = std::dynamic_pointer_cast<TextField>(c)) baseLine |= tf->text() == "BASE ABILITIES: 3LV";
  EXPECT_TRUE(baseLine);

  tap(*title().tHerosButton[15]);
  EXPECT_EQ(title().screen(), Title::Screen::HardSelect);
  EXPECT_EQ(title().tHerosButton[15], nullptr) << "the grid was taken down";
  // BACK builds the grid anew.
  tap(*title().backButton);
  EXPECT_EQ(title().screen(), Title::Screen::PlayerSelect);
  EXPECT_EQ(title().tHerosLvTF[15]->text(), "ABILITIES:6LV");
}

// The grid walks while it is open: a cell's picture changes when ((Motion + r c) mod 12)
// crosses a multiple of 4, so the corner changes three ticks before the first cell, and
// row 0 and column 0 change together.
TEST_F(TitleFlowTest, TheGridWalksWithCellsAheadByRowTimesColumn) {
  launchToTitle();
  tap(*title().startButton);
  auto picture = [&](int n) {
    const auto& b = title().tHerosButton[std::size_t(n)];
    auto pic = std::dynamic_pointer_cast<Bitmap>(b->getChildAt(b->numChildren() - 1));
    return pic ? pic->bitmapData().get() : nullptr;
  };
  std::map<int, std::vector<int>> changedAt;
  std::map<int, const BitmapData*> last;
  for (int n : {0, 3, 12, 15, 9}) last[n] = picture(n);
  for (int i = 0; i < 24; ++i) {
    tick();
    for (auto& [n, was] : last) {
      if (picture(n) != was) changedAt[n].push_back(title().Motion);
      was = picture(n);
    }
  }
  EXPECT_EQ(changedAt[0], (std::vector<int>{4, 8, 0, 4, 8, 0}));
  EXPECT_EQ(changedAt[3], changedAt[0]);
  EXPECT_EQ(changedAt[12], changedAt[0]);
  // 9 ahead: built on frame 0 like every cell, it jumps to frame 2 on the first tick.
  EXPECT_EQ(changedAt[15], (std::vector<int>{1, 3, 7, 11, 3, 7, 11}));
  EXPECT_EQ(changedAt[9], (std::vector<int>{2, 6, 10, 2, 6, 10}));  // row 2, column 1: 2 ahead
}
