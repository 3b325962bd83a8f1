// The damage of each action, life steal, survival and the combo roll.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/BattleDamage.h"
#include "battle/BattleDrawsSupport.h"

using namespace zen;
using namespace zen::battle;
using zen::test::Draws;

namespace {

TEST(BattleDamage, LowHpBonusesByFill) {
  struct Case { double fill, critical, combo; };
  // A limit belongs to the lower band: 0.25 already earns the bonus and 0.26 does not. At 0.15
  // only the critical bonus steps up, while both rise again at 0.10 and 0.05.
  const Case cases[] = {{1, 0, 0}, {0.26, 0, 0}, {0.25, 0.03, 0.08}, {0.15, 0.04, 0.08}, {0.12, 0.04, 0.08},
                        {0.10, 0.045, 0.11}, {0.06, 0.045, 0.11}, {0.05, 0.05, 0.13}, {0, 0.05, 0.13}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(lowHpCriticalBonus(c.fill), c.critical) << c.fill;
    EXPECT_DOUBLE_EQ(lowHpComboBonus(c.fill), c.combo) << c.fill;
  }
}

TEST(BattleDamage, GuardAgainstAHit) {
  struct Case { int32_t point; bool hard; int32_t damage; double draw; int32_t guard; };
  const Case cases[] = {
      {0, false, 1000, 0.5, 0},
      // A score equal to the hit: 32 % to 34 % of it.
      {1000, false, 1000, 0, 320},
      {1000, false, 1000, 0.999, 339},
      // A score of 100 times the hit stays near 45 % of it.
      {100000, false, 1000, 0.5, 455},
      {1000, true, 1000, 0, int32_t((int32_t((3.0 * 1100 + 2000) / 5) * 0.3 + 0) + 20)},
  };
  // The hard row works out as (3 x 1100 + 2000) / 5 = 1060, of which 30 % is 318, plus 20 gives
  // 338, against 320 for the same score on a normal run.
  for (const auto& c : cases) EXPECT_EQ(enemyGuard(c.point, c.hard, c.damage, c.draw), c.guard) << c.point;
}

TEST(BattleDamage, PlayerActions) {
  // The enemy score is left unset here, which the cases count on as 0: no guard is taken off, so
  // the damage shows the critical factor and the spread alone.
  PlayerActionIn in;
  in.criKakuritu = 0.06;
  in.myatk = 1000;
  in.crihplusdamage = 1;
  in.enehpm = 5000;
  struct Case {
    double criKakuritu, fill;
    int32_t turns, forced;
    std::deque<double> draws;
    bool crih;
    int32_t sheet, damage;
  };
  // Draws are used in a fixed order: the critical roll, then the sheet or level, then the guard,
  // then two for the spread. For the level 2 case, 0.99 x 6 x 0.38 = 2.26 is cut to 2, which is
  // sheet 7. In the low-HP case the roll of 0.10 succeeds against 0.06 + 0.05 = 0.11, though the
  // level still starts from 0.06.
  const Case cases[] = {
      // Not critical: sheet by the second draw, no guard (score 0), x 0.88 and the spread's middle.
      {0.06, 1, 0, 0, {0.5, 0.75, 0, 0.5, 0.5}, false, 3, 880},
      {0.06, 1, 0, 0, {0.5, 0.0, 0, 0.0, 0.0}, false, 0, 880 - 88 - 2},
      // Critical by the roll: level = draw x 6 x (0.06 x 3 + 0.2), level 2 factor 2.15.
      // (2156 x 0.88 = 1897, whose spread's middle comes out just below 1897 in doubles.)
      {0.06, 1, 0, 0, {0.06, 0.99, 0, 0.5, 0.5}, true, 7, 1896},
      // The low-HP bonus lifts the roll but not the level.
      {0.06, 0.05, 0, 0, {0.10, 0.0, 0, 0.5, 0.5}, true, 5, int32_t(int32_t(1001 * 1.75 + 4) * 0.88)},
      // Forced while the action count is below TimesDamageCrihOn, whatever the roll.
      {0.06, 1, 2, 3, {0.99, 0.0, 0, 0.5, 0.5}, true, 5, int32_t(int32_t(1001 * 1.75 + 4) * 0.88)},
      {0.06, 1, 3, 3, {0.99, 0.0, 0, 0.5, 0.5}, false, 0, 880},
      // A chance of 0.6: level 6 or more becomes 5.
      {0.6, 1, 0, 0, {0.0, 0.999, 0, 0.5, 0.5}, true, 10, int32_t(int32_t(1001 * 2.75 + 4) * 0.88)},
  };
  for (const auto& c : cases) {
    in.criKakuritu = c.criKakuritu;
    in.fill = c.fill;
    in.TurnEndCount = c.turns;
    in.TimesDamageCrihOn = c.forced;
    Draws d(c.draws);
    const Action a = playerAction(in, d.fn());
    EXPECT_EQ(a.crih, c.crih) << c.draws.front();
    EXPECT_EQ(a.SkNum, c.sheet) << c.draws.front();
    EXPECT_EQ(a.tdame, c.damage) << c.draws.front();
    // Each action must use up its whole list; a draw left over would mean that later rolls read
    // the wrong numbers.
    EXPECT_EQ(d.left(), 0u);
  }
}

TEST(BattleDamage, CriticalLevelShares) {
  struct Case { double chance; double shares[6]; };
  // At a chance of 0.06 the level is the draw x 2.28 cut to a whole number, so levels 0 and 1 each
  // take 1 / 2.28 = 0.44 and level 2 the remaining 0.12. At 0.6 the width is 12: levels 0 to 4
  // take a twelfth each and level 5 collects the other seven.
  const Case cases[] = {{0.06, {0.44, 0.44, 0.12, 0, 0, 0}}, {0.6, {1 / 12., 1 / 12., 1 / 12., 1 / 12., 1 / 12., 7 / 12.}}};
  PlayerActionIn in;
  in.myatk = 100;
  in.crihplusdamage = 1;
  for (const auto& c : cases) {
    in.criKakuritu = c.chance;
    int n[6] = {};
    const int N = 6000;
    for (int i = 0; i < N; ++i) {
      Draws d({0, (i + 0.5) / N});
      // A first draw of 0 makes the hit critical, and the second sweeps evenly over the level.
      // Taking kCriticalSheet0 off the sheet number gives the level, used here as the index.
      ++n[playerAction(in, d.fn()).SkNum - kCriticalSheet0];
    }
    for (int l = 0; l < 6; ++l) EXPECT_NEAR(n[l] / double(N), c.shares[l], 0.01) << c.chance << " level " << l;
  }
}

TEST(BattleDamage, MinimumHitWhenTheGuardSwallowsIt) {
  struct Case { int32_t maxHp; double draw; int32_t hit; };
  // The hit runs from 1 to a tenth of the maximum HP, cut to a whole number: 99 allows 9 at most.
  // A maximum of 1 still gives 1, though its tenth is 0.
  const Case cases[] = {{50, 0, 1}, {50, 0.999, 5}, {99, 0.999, 9}, {100, 0, 1}, {100, 0.999, 10}, {1, 0.999, 1}};
  for (const auto& c : cases) EXPECT_EQ(minimumHit(c.maxHp, c.draw), c.hit) << c.maxHp << " " << c.draw;
  PlayerActionIn in;
  in.myatk = 10;
  in.crihplusdamage = 1;
  in.enePoint = 2000000000;
  in.enehpm = 50;
  // The sixth draw is for the minimum hit, which is rolled because this score's guard takes away
  // the whole attack of 10. With 50 HP, 0.999 gives the top value of 5.
  Draws d({0.5, 0.5, 0.5, 0.5, 0.5, 0.999});
  EXPECT_EQ(playerAction(in, d.fn()).tdame, 5);
}

TEST(BattleDamage, EnemyBaseAgainstDefence) {
  struct Case { int32_t atk, def; double share; };
  // No defence: its attack; 10 x: about 15 %; 100 x: about 0.5 %; 125 x and more: 0 or less.
  const Case cases[] = {{10000, 0, 1.0}, {10000, 100000, 0.15}, {10000, 1000000, 0.005}, {10000, 1250000, 0}};
  for (const auto& c : cases) {
    const double base = enemyBase(c.atk, c.def);
    if (c.share == 0) {
      // Even with the largest extra of 0.0225 x attack and the fixed 2 of the spread, the damage
      // cannot rise above 0, so such a defence always leads to the minimum hit.
      EXPECT_LE(base + 0.0225 * c.atk + 2 + 0.1 * base, 0) << c.def;
    } else {
      EXPECT_NEAR(base / c.atk, c.share, c.share * 0.1 + 0.001) << c.def;
    }
  }
  // At 100 times the attack the extra can still bring the damage above 0, so an ordinary hit
  // remains possible.
  EXPECT_GT(enemyBase(10000, 1000000) + 0.0225 * 10000, 0);
}

TEST(BattleDamage, EnemyActions) {
  struct Case { int32_t atk, def, hpm; std::deque<double> draws; int32_t damage; };
  // An ordinary hit uses three draws; a fourth is taken only when the defence leaves nothing and
  // the minimum hit is rolled. The second row gives 1000 - 100 - 2 + 2.5 + 22.48, cut to 922. With
  // 5000 HP the minimum hit is 1 + 0.5 x 10 = 6, so its upper limit there is 10 and not a tenth of
  // the HP.
  const Case cases[] = {
      // Base 1000, spread's middle, + 1000 x 0.0025 + draw x 22.5.
      {1000, 0, 5000, {0.5, 0.5, 0}, 1002},
      {1000, 0, 5000, {0.0, 0.0, 0.999}, 1000 - 100 - 2 + 24},
      {1000, 1000000, 5000, {0.5, 0.5, 0.0, 0.5}, 6},
      {1000, 1000000, 60, {0.5, 0.5, 0.0, 0.999}, 6},
  };
  for (const auto& c : cases) {
    Draws d(c.draws);
    const Action a = enemyAction(c.atk, c.def, c.hpm, d.fn());
    EXPECT_EQ(a.tdame, c.damage) << c.def;
    EXPECT_FALSE(a.crih);
    EXPECT_EQ(a.SkNum, 0);
    EXPECT_EQ(d.left(), 0u);
  }
  // An attack past 2^31 / 12 computes in doubles: no wrap-around.
  Draws d({0.5, 0.5, 0.5});
  EXPECT_GT(enemyAction(2147483647, 0, 100, d.fn()).tdame, 2000000000);
}

TEST(BattleDamage, LifeSteal) {
  struct Case { int32_t hp, hpm, damage; bool small, large; int32_t after; };
  // The small effect returns 1.5 % of the damage and the large one 4 %: 15 and 40 of 1000. With
  // both set the small one counts and they do not add up. HP stops at its maximum, and in the last
  // row the sum would pass 32 bits before being cut.
  const Case cases[] = {{100, 5000, 1000, true, false, 115}, {100, 5000, 1000, false, true, 140},
                        {100, 5000, 1000, true, true, 115},  {100, 5000, 1000, false, false, 100},
                        {4990, 5000, 1000, false, true, 5000}, {2147483600, 2147483647, 2147483647, false, true, 2147483647}};
  for (const auto& c : cases) EXPECT_EQ(lifeSteal(c.hp, c.hpm, c.damage, c.small, c.large), c.after) << c.damage;
}

TEST(BattleDamage, SurvivalOfAFatalBlow) {
  struct Chance { int32_t counter; double chance; };
  // The chance does not simply grow with the counter: 3 gives 0.74 but 11 only 0.64.
  const Chance chances[] = {{0, 0}, {1, 0.45}, {11, 0.64}, {3, 0.74}, {33, 0.755 + 0.04}, {30, 0.74 + 0.04}};
  for (const auto& c : chances) EXPECT_DOUBLE_EQ(survivalChance(c.counter), c.chance) << c.counter;
  struct Case { int32_t hp, damage, counter; double draw; int32_t after; bool rolls; };
  // The roll happens only when the damage exceeds the HP, the HP is not 1 and the counter gives a
  // chance. Damage equal to the HP kills without a roll. The draw must be below the chance: 0.44
  // leaves 1 HP and 0.45 leaves 0. In the last row, HP minus damage would not fit into 32 bits.
  const Case cases[] = {{500, 400, 1, 0, 100, false}, {500, 500, 1, 0, 0, false}, {500, 501, 1, 0.44, 1, true},
                        {500, 501, 1, 0.45, 0, true},  {1, 5, 1, 0, 0, false},     {500, 501, 0, 0, 0, false},
                        {-2147483647, 2147483647, 1, 0, 1, true}};
  for (const auto& c : cases) {
    Draws d({c.draw});
    EXPECT_EQ(enemyHitLands(c.hp, c.damage, c.counter, d.fn()), c.after) << c.hp << " " << c.damage;
    // An empty list shows that the roll was made, which the HP alone cannot tell: 0 comes both
    // from a failed roll and from none.
    EXPECT_EQ(d.left() == 0, c.rolls) << c.hp << " " << c.damage;
  }
}

TEST(BattleDamage, ComboRoll) {
  struct Case { double chance, fill, draw; bool again; };
  // A draw equal to the chance succeeds. At a fill of 0.2 the bonus of 0.08 lifts 0.3 to 0.38. At
  // 0.01 it would lift 0.75 to 0.88, but the total is held at 0.8, so 0.81 fails.
  const Case cases[] = {{0.3, 1, 0.3, true}, {0.3, 1, 0.31, false}, {0.3, 0.2, 0.38, true}, {0.75, 0.01, 0.8, true},
                        {0.75, 0.01, 0.81, false}};
  for (const auto& c : cases) EXPECT_EQ(comboRoll(c.chance, c.fill, c.draw), c.again) << c.chance << " " << c.draw;
}

}  // namespace
