// The battle screen's turn machine on the whole app: its frame durations, when it saves,
// the pause layer with its paid heal, and the taps that begin and end a battle.
#include <gtest/gtest.h>

#include <vector>

#include "battle/BattleDamage.h"
#include "battle/BattlePauseSp.h"
#include "battle/BattleTexts.h"
#include "battle/BattleScreen.h"
#include "battle/EfSp.h"
#include "platform/display/MovieClip.h"
#include "core/L.h"
#include "platform/text/TextField.h"
#include "toolkit/BlButton.h"
#include "toolkit/Tool_Text.h"

using namespace zen;

namespace {

class BattleTurnsTest : public test::BattleScreen {
 protected:
  struct Span {
    bool heal = false;
    int32_t side = 0, sheet = 0, frames = 0;
  };
  // Ticks through `count` actions and records each from its set-up to the next set-up.
  std::vector<Span> spans(int count) {
    std::vector<Span> out;
    std::vector<int> starts;
    for (int n = 0; n < 2000 && int(starts.size()) <= count; ++n) {
      const int32_t m = battle().mode, side = battle().whichTurn;
      tick();
      if ((m == 6 || m == 7) && battle().efBit->visible() && battle().efBit->bitmapData())
        if (healShown.push_back(battle().efBit->bitmapData()); healShown.size() == 1) picture("heal_first_frame");
      if (m == 3 || m == 6) {
        starts.push_back(n);
        out.push_back({m == 6, side, battle().SkNum, 0});
      }
    }
    for (size_t i = 0; i + 1 < starts.size(); ++i) out[i].frames = starts[i + 1] - starts[i];
    out.resize(std::min(out.size(), size_t(count)));
    return out;
  }
  // Neither side can fall; the draws are all `draw`.
  void endless(double draw) {
    Random::setSource([draw] { return draw; });
    auto& b = battle();
    b.enehp = b.enehpm = 2000000000;
    b.myhp = b.myhpm = 2000000000;
    b.tmyhp = b.myhp;
    b.renzoKukakuritu = 0;
  }
  // The heal's frames as they showed, one a frame.
  std::vector<std::shared_ptr<BitmapData>> healShown;
};

TEST_F(BattleTurnsTest, IntroSettlesOnItsTwentySixthFrameAndOnlyThenTakesTheTap) {
  onTheField();
  map().BattleStertFunc();
  EXPECT_EQ(battle().mode, 1000);
  EXPECT_EQ(battle().parent(), game());
  int frames = 0;
  while (battle().mode == 1000 && frames < 100) {
    if (frames == 10) tap();  // ignored while the enemy drops in
    tick();
    ++frames;
  }
  EXPECT_EQ(frames - 1, 26);  // frames counted from 0
  EXPECT_EQ(battle().eneBit->y(), 300);
  EXPECT_EQ(battle().enehpbarRows[0]->scaleX(), 1);
  EXPECT_FALSE(battle().mask());
  tap();
  EXPECT_EQ(battle().mode, 1);
}

TEST_F(BattleTurnsTest, ActionDurationsInFrames) {
  struct Case { double critical, draw; int32_t sheet, frames; };
  const Case cases[] = {{0, 0.99, 3, 11},  {0, 0.25, 1, 11},  {1, 0.01, 5, 16}, {1, 0.06, 6, 15},
                        {1, 0.11, 7, 31}, {1, 0.16, 8, 29}, {1, 0.99, 10, 27}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sheet);
    onTheField();
    battleBegun();
    endless(c.draw);
    battle().criKakuritu = c.critical;
    tap();
    const auto s = spans(2);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].side, 0);
    EXPECT_EQ(s[0].sheet, c.sheet);
    EXPECT_EQ(s[0].frames, c.frames);
    EXPECT_EQ(battle().MyefBitDV[c.sheet].size(), size_t(c.frames - 2));
    // The enemy's seven-frame attack always takes ten.
    EXPECT_EQ(s[1].side, 1);
    EXPECT_EQ(s[1].frames, 10);
    TearDown();
    SetUp();
  }
}

TEST_F(BattleTurnsTest, ABookedHealTakesTwentyThreeFramesAndIsThePlayersAction) {
  onTheField();
  battleBegun();
  endless(0.99);
  tap();
  tick();  // mode 1 gives way to the first set-up
  battle().kaihukuNextTurnOn = true;  // booked during the player's own action
  battle().myhp = 1000000000;
  const auto s = spans(3);
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].side, 0);
  EXPECT_EQ(s[1].side, 1);
  EXPECT_TRUE(s[2].heal);
  EXPECT_EQ(s[2].frames, 23);
  EXPECT_EQ(s[2].side, 0);
  EXPECT_EQ(battle().myhp, battle().myhpm);
  EXPECT_FALSE(battle().kaihukuNextTurnOn);
  // Frames 1 to 11 of the heal's twelve, in order: its set-up shows none.
  const auto& sheet = battle().MyefBitDV[battle::kHealSheet];
  ASSERT_EQ(sheet.size(), 12u);
  EXPECT_EQ(healShown, std::vector<std::shared_ptr<BitmapData>>(sheet.begin() + 1, sheet.end()));
}

TEST_F(BattleTurnsTest, TheStateIsSavedAtTheStartAtEachTurnPassAndAtTheFall) {
  onTheField();
  battleBegun();
  EXPECT_EQ(store().getInt("TurnEndCount"), 0);
  EXPECT_EQ(store().getInt("whichTurn"), 0);
  EXPECT_EQ(store().getInt("Battle_BounasSyu"), battle().BounasSyu);
  // The player combos twice (no save), then the enemy's turn is saved.
  auto& b = battle();
  b.enehp = b.enehpm = 2000000000;
  b.renzoKukakuritu = 0.5;
  int rolls = 0;
  Random::setSource([&] { return 0.99; });
  tap();
  std::vector<int32_t> saved;
  int32_t last = store().getInt("TurnEndCount").value_or(-1);
  for (int t = 0; t < 200; ++t) {
    if (b.mode == 5 && b.eefi >= 9 && b.whichTurn == 0) {
      ++rolls;
      Random::setSource([rolls] { return rolls <= 2 ? 0.1 : 0.99; });
    }
    tick();
    const int32_t now = store().getInt("TurnEndCount").value_or(-1);
    if (now != last) saved.push_back(now), last = now;
  }
  ASSERT_GE(saved.size(), 2u);
  EXPECT_EQ(saved[0], 3);  // three player actions, one save when the enemy takes over
  EXPECT_EQ(saved[1], 4);  // the enemy's action, saved as the turn comes back
  EXPECT_EQ(b.renzokukaisu, 1);
  EXPECT_GE(game()->gamesavedata->HighCombo, 3);
}

TEST_F(BattleTurnsTest, PauseSellsAHealAndItsClosingTapDoesNotReopenIt) {
  struct Case { int32_t gold, hpm; int32_t cost; bool forSale; };
  const Case cases[] = {{10000, 1000, 8500, true}, {6000, 1000, 6500, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gold);
    onTheField();
    battleBegun();
    endless(0.99);
    battle().myhpm = c.hpm;
    battle().myhp = c.hpm;
    gd().g = c.gold;
    tap();
    tick(4);
    const int32_t modeBefore = battle().mode, frameBefore = battle().eefi;
    tap();
    auto p = battle().pausesp;
    ASSERT_TRUE(p && p->on && p->parent() == &battle());
    EXPECT_EQ(battle().kaihukuCostG, c.cost);
    EXPECT_EQ(p->healForSale(), c.forSale);
    tick(10);  // the machine stands still; the message keeps typing
    EXPECT_EQ(battle().mode, modeBefore);
    EXPECT_EQ(battle().eefi, frameBefore);
    EXPECT_FALSE(battle().running());
    tapCentreOf(c.forSale ? *p->kaihukuButton : *p->sentousaikaiButton);
    EXPECT_FALSE(p->on);
    EXPECT_FALSE(p->parent());
    EXPECT_TRUE(battle().running());
    EXPECT_EQ(battle().kaihukuNextTurnOn, c.forSale);
    EXPECT_EQ(gd().g, c.forSale ? c.gold - c.cost : c.gold);
    tap();  // the next tap opens it again
    EXPECT_TRUE(p->on);
    TearDown();
    SetUp();
  }
}

// Paused after the enemy's fatal blow has landed, while HP shows 0 and before the loss
// begins: the heal is greyed and a press on it takes no gold and books nothing.
TEST_F(BattleTurnsTest, AfterTheFatalBlowTheHealIsNotForSale) {
  onTheField();
  battleBegun();
  endless(0.99);
  auto& b = battle();
  b.myhpm = 1000;  // the heal costs 50,003,500 of the gold: affordable
  b.myhp = b.tmyhp = 1;
  b.mydef = 0;
  b.eneatk = 1000000;
  gd().g = 100000000;
  tap();
  for (int t = 0; t < 200 && !(b.myhp == 0 && b.mode == 5); ++t) tick();
  ASSERT_EQ(b.myhp, 0);
  ASSERT_EQ(b.mode, 5);
  tap();
  auto p = b.pausesp;
  ASSERT_TRUE(p && p->on);
  EXPECT_FALSE(p->healForSale());
  EXPECT_EQ(p->kaihukuButton->alpha(), 0.5);
  picture("pause_after_the_fall");
  tapCentreOf(*p->kaihukuButton);
  EXPECT_TRUE(p->on);
  EXPECT_FALSE(b.kaihukuNextTurnOn);
  EXPECT_EQ(gd().g, 100000000);
  tapCentreOf(*p->sentousaikaiButton);
  EXPECT_GE(framesUntil(160, 100), 0);
}

}  // namespace

namespace {

// Closed mid-fight, the battle comes back with its enemy, drop, HPs and the zone bonus it
// began with, even though that bonus's last charge went with this very battle.
TEST_F(BattleTurnsTest, AResumedBattleKeepsItsEnemyDropAndZoneBonus) {
  onTheField();
  gd().StageLvBonasData1[map().StageSLV] = 31;  // kind 3 (gold x 2), one use left
  battleBegun();
  auto& b = battle();
  EXPECT_EQ(b.BounasSyu, 3);
  const int32_t row = b.eneSyu, hpm = b.enehpm, gold = b.g;
  b.getItemSyu = 1;
  b.getItemlistnum = 2;
  b.enehp = hpm / 2;
  b.myhp = b.myhpm - 1;
  b.sodataFunc(1);
  relaunchToTitle();
  auto title = game()->title;
  title->end();
  title->gamestart_continue();
  for (int t = 0; t < 100 && map().loading(); ++t) tick();
  auto& r = battle();
  ASSERT_EQ(r.mode, 1050);
  EXPECT_EQ(gd().StageLvBonasData1[map().StageSLV], 0);  // the zone's bonus is used up
  EXPECT_EQ(r.BounasSyu, 3);
  EXPECT_EQ(r.eneSyu, row);
  EXPECT_EQ(r.enehpm, hpm);
  EXPECT_EQ(r.g, gold);
  EXPECT_EQ(r.enehp, hpm / 2);
  EXPECT_EQ(r.myhp, r.myhpm - 1);
  EXPECT_EQ(r.getItemSyu, 1);
  EXPECT_EQ(r.getItemlistnum, 2);
  EXPECT_EQ(r.whichTurn, 0);
  EXPECT_EQ(r.renzokukaisu, 1);
  EXPECT_EQ(r.enehpbarRows[0]->scaleX(), 1);  // gauges at full width at once
  tick();
  tap();
  EXPECT_EQ(r.mode, 1);
}

}  // namespace

namespace {

// A language change rebuilds the two message fields in place, in the new language's font.
TEST_F(BattleTurnsTest, MessageFieldsAreRebuiltForANewLanguage) {
  onTheField();
  auto& b = battle();
  const int index = b.getChildIndex(b.battlebTF.get());
  const auto before = b.battleTF;
  L::LNum = 4;  // Korean: its own font, lines 2 pixels lower, tighter leading
  b.restart_Lange();
  EXPECT_NE(b.battleTF, before);
  EXPECT_EQ(b.getChildIndex(b.battlebTF.get()), index);
  EXPECT_EQ(b.getChildIndex(b.battleTF.get()), index + 1);
  EXPECT_EQ(b.battleTF->y(), 778);
  EXPECT_EQ(b.battlebTF->x(), 36);
  EXPECT_EQ(b.battleTF->defaultTextFormat().font, Tool_Text::FontArray()[5]);
  EXPECT_EQ(b.battleTF->defaultTextFormat().leading, -2);
  EXPECT_EQ(b.battlebTF->defaultTextFormat().color, 0x000000u);
}

}  // namespace

namespace {

// The first battle's pause layer is made ahead with the battle screen; it is the one used
// only if the language has not changed since.
TEST_F(BattleTurnsTest, PauseLayerIsInTheLanguageOfTheBattle) {
  struct Case {
    int32_t lang;
    double labelSize;
  };
  for (const Case c : {Case{0, 42}, Case{5, 30}}) {
    SCOPED_TRACE(c.lang);
    onTheField();
    L::LNum = c.lang;
    map().BattleStertFunc();
    const auto p = battle().pausesp;
    ASSERT_TRUE(p);
    EXPECT_EQ(p->sentousaikaiButton->TF->text(), battletxt::resumeButton());
    EXPECT_EQ(p->kaihukuButton->TF->defaultTextFormat().size, c.labelSize);
    TearDown();
    SetUp();
  }
}

}  // namespace
