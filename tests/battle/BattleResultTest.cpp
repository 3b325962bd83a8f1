// A battle's whole road on the app: from the field through turns, a critical hit and the
// pause layer to the win's count-up with its level-ups and back; and a lost battle.
#include <gtest/gtest.h>

#include "battle/BattlePauseSp.h"
#include "battle/BattleScreen.h"
#include "battle/EfSp.h"
#include "battle/LvUpTextBit.h"
#include "battle/NumTextBitD_DAMAGE.h"
#include "core/Const.h"
#include "core/Item.h"
#include "platform/base/Numbers.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "toolkit/BlButton.h"

using namespace zen;

namespace {

class BattleResultTest : public test::BattleScreen {};

TEST_F(BattleResultTest, AWonBattleCountsGoldAndLevelsAndReturnsToTheField) {
  onTheField();
  auto& d = gd();
  d.g = 1000;
  battleBegun();
  picture("1_intro");
  auto& b = battle();
  // An enemy that takes a few hits and pays a backlog of levels.
  b.enehp = b.enehpm = b.myatk * 3 + 10;
  b.layGauges();
  // Exactly enough for forty levels: the experience held ends at 0.
  d.exp = d.onenextexp / 2;
  b.exp = -d.exp;
  for (int32_t i = 0; i < 40; ++i) b.exp += game()->OneExpTableFunc(d.lv + i);
  b.g = 600;
  b.getItemSyu = 2;  // an accessory drops
  b.getItemlistnum = 4;
  const int32_t had = d.ItemAKUSEKazu[4];
  b.criKakuritu = 0;
  b.renzoKukakuritu = 0;
  const int32_t usedBefore = d.nokoriBattleTimes;
  const int32_t lvBefore = d.lv;
  Random::setSource([] { return 0.5; });
  tap();
  bool sawEnemy = false, sawCritical = false;
  for (int t = 0; t < 400 && b.mode < 100; ++t) {
    if (b.mode == 3 && b.whichTurn == 1) sawEnemy = true;
    if (b.mode == 4 && b.whichTurn == 1 && b.eefi == 5) picture("2_enemy_turn");
    // One critical hit, looked at on its flash.
    if (sawEnemy && !sawCritical && b.mode == 3 && b.whichTurn == 0) {
      b.criKakuritu = 1;
      tick();
      b.criKakuritu = 0;
      sawCritical = b.crih;
      ASSERT_TRUE(sawCritical);
      tick(b.dametiming + 1);
      picture("3_critical");
      tap();
      EXPECT_TRUE(b.pausesp->on);
      picture("4_pause");
      tapCentreOf(*b.pausesp->sentousaikaiButton);
      continue;
    }
    tick();
  }
  EXPECT_TRUE(sawEnemy);
  EXPECT_TRUE(sawCritical);
  ASSERT_EQ(b.mode, 110);
  EXPECT_EQ(store().getInt("enehp"), 0);  // saved as it fell
  const int32_t exitFrames = framesUntil(113);
  EXPECT_GE(exitFrames, 30);
  EXPECT_LE(exitFrames, 34);
  tap();  // ignored during the count-up
  EXPECT_NE(b.mode, 0);
  tick(12);
  EXPECT_GT(b.lvupsitanum, 0);
  EXPECT_TRUE(b.itemBit && b.BattleResultItemEn);
  EXPECT_LT(b.lvupsitanum, 40);  // handed out over several frames
  tick(10);
  picture("5_count_up");
  const int countFrames = framesUntil(120, 200);
  ASSERT_GE(countFrames, 0);
  tick(60);
  picture("6_win_message");
  EXPECT_EQ(d.g, 1600);
  EXPECT_EQ(d.lv, lvBefore + 40);
  EXPECT_EQ(d.exp, 0);
  EXPECT_EQ(d.nokoriBattleTimes, usedBefore);
  EXPECT_NE(b.txt.find("40"), std::string::npos) << b.txt;
  EXPECT_NE(b.txt.find(game()->ItemDataGet(2, 4).name), std::string::npos) << b.txt;
  EXPECT_EQ(b.itemBit->alpha(), 1);
  tap();
  EXPECT_EQ(game()->gamesavedata->winbattle, 1);
  EXPECT_EQ(d.ItemAKUSEKazu[4], had + 1);
  for (int i = 0; i < 60 && map().loading(); ++i) tick();
  EXPECT_FALSE(b.parent());
  EXPECT_FALSE(map().BattleStartOn);
  for (const auto& p : game()->efSp->lvupBit) EXPECT_FALSE(p->ok);
  picture("7_back_on_the_field");
}

TEST_F(BattleResultTest, ALostBattleChargesTwoMorePointsAndCountsADefeat) {
  struct Case { int32_t hard; int32_t extra; };
  for (const Case c : {Case{0, 2}, Case{1, 4}}) {
    SCOPED_TRACE(c.hard);
    onTheField(c.hard);
    auto& d = gd();
    battleBegun();
    auto& b = battle();
    b.eneatk = b.myhpm * 4;
    b.enehp = b.enehpm = 2000000000;
    Random::setSource([] { return 0.99; });
    const int32_t used = d.nokoriBattleTimes;
    const int32_t deaths = d.deadcount;
    const int32_t losses = game()->gamesavedata->losebattle;
    tap();
    ASSERT_GE(framesUntil(160, 400), 0);
    EXPECT_EQ(store().getInt("myhp"), 0);
    ASSERT_GE(framesUntil(170, 100), 0);
    EXPECT_EQ(d.nokoriBattleTimes, used + c.extra);
    EXPECT_EQ(d.deadcount, deaths + 1);
    tick(40);
    if (c.hard == 0) picture("8_lost");
    tap();
    EXPECT_EQ(game()->gamesavedata->losebattle, losses + 1);
    TearDown();
    SetUp();
  }
}

TEST_F(BattleResultTest, ALossWithTheLastPointLeavesNoneAndAnnouncesTheResults) {
  onTheField();
  auto& d = gd();
  d.nokoriBattleTimes = d.MAXnokoriBattleTimes - 2;
  battleBegun();  // spends one: one left
  auto& b = battle();
  b.eneatk = b.myhpm * 4;
  Random::setSource([] { return 0.99; });
  tap();
  ASSERT_GE(framesUntil(170, 600), 0);
  EXPECT_EQ(d.nokoriBattleTimes, d.MAXnokoriBattleTimes);
  EXPECT_NE(b.txt.find("ゲームリザルト"), std::string::npos) << b.txt;
}

}  // namespace

namespace {

// Past level 21,474,836 and with money at the top of its range the count-up still ends.
TEST_F(BattleResultTest, AHardRunsCountUpEndsPastTheThirtyTwoBitLimits) {
  onTheField(1);
  auto& d = gd();
  d.lv = 30000000;
  d.lvUpdata();
  d.exp = 0;
  d.g = 2147483000;
  battleBegun();
  auto& b = battle();
  b.enehp = 1;
  b.exp = d.onenextexp * 3000.5;
  b.g = 2000000000;
  Random::setSource([] { return 0.99; });
  tap();
  ASSERT_GE(framesUntil(113, 400), 0);
  const int frames = framesUntil(120, 400);
  ASSERT_GE(frames, 0);
  EXPECT_LE(frames, 200);  // a few frames past the gold count, with thousands of levels
  EXPECT_GT(b.lvupsitanum, 2000);
  EXPECT_EQ(d.lv, 30000000 + b.lvupsitanum);
  EXPECT_EQ(d.g, 2147483647);
  EXPECT_GE(d.exp, 0);
  EXPECT_LT(d.exp, d.onenextexp);
}

}  // namespace

namespace {

// Above the level cap the experience is used up without a level, a popup or a sound.
TEST_F(BattleResultTest, AtTheLevelCapExperienceIsUsedUpWithoutLevels) {
  onTheField();
  auto& d = gd();
  d.lv = GData::MaxLvNormal + 1;
  d.lvUpdata();
  d.exp = 0;
  battleBegun();
  auto& b = battle();
  b.enehp = 1;
  b.exp = d.onenextexp * 10 + 7;
  Random::setSource([] { return 0.99; });
  tap();
  ASSERT_GE(framesUntil(120, 600), 0);
  EXPECT_EQ(b.lvupsitanum, 0);
  EXPECT_EQ(d.lv, GData::MaxLvNormal + 1);
  EXPECT_EQ(d.exp, 7);
  for (const auto& p : game()->efSp->lvupBit) EXPECT_FALSE(p->ok);
  EXPECT_NE(b.txt.find("残り" + formatNumber(d.onenextexp - 7) + "経験値"), std::string::npos) << b.txt;
}

}  // namespace

namespace {

// On the 1080-high screen the message window and its text sit 30 pixels lower.
TEST_F(BattleResultTest, TheTallScreenMovesTheMessageWindowDown) {
  setScreen(640, 1080);
  onTheField();
  ASSERT_EQ(Const::AppH(), 1080);
  battleBegun();
  EXPECT_EQ(battle().battleTF->y(), 776 + 30);
  EXPECT_EQ(battle().battlebTF->y(), 777 + 30);
  Random::setSource([] { return 0.3; });
  tap();
  tick(40);
  picture("9_tall_screen");
}

}  // namespace
