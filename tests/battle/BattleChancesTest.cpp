// The enemy set-up's numbers: score, divisor, chances and factors, scaling, drop roll.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <memory>

#include "battle/BattleChances.h"

using namespace zen;
using namespace zen::battle;

namespace {

// Turns a list into a source of draws, handed out front to back and then 0 once the list is used
// up. The list is held by a shared pointer, so copies of the returned function go on from the same
// place instead of starting over.
Draw drawsOf(std::deque<double> v) {
  return [q = std::make_shared<std::deque<double>>(std::move(v))] {
    if (q->empty()) return 0.0;
    double x = q->front();
    q->pop_front();
    return x;
  };
}

TEST(BattleChances, TruncatesTheDecimalValueToHundredths) {
  struct Case { double v, expect; };
  // Truncation must follow the decimal value and not the stored double: 0.29 x 100 comes out just
  // below 29, and a plain floor would give 0.28. Nothing is rounded up either, so 1.199 gives
  // 1.19.
  const Case cases[] = {{(1.3 + 2) / 3, 1.1}, {0.29 * 1, 0.29}, {0.5 + 0.06 + 0.24 * 0.5, 0.68}, {1.199, 1.19},
                        {0.0699999, 0.06}, {3, 3}, {0, 0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(truncHundredths(c.v), c.expect) << c.v;
}

TEST(BattleChances, StrengthDivisorByScore) {
  struct Case { int32_t P, D; };
  // The pairs stand on both sides of the band limits. The divisor jumps from 500 to 667 just past
  // a score of 500 and from 1000 to 1334 just past 1000, but stays at 2000 when the score passes
  // 2000.
  const Case cases[] = {{0, 166}, {500, 500}, {501, 667}, {1000, 1000}, {1001, 1334}, {2000, 2000}, {2001, 2000},
                        {100000, 60800}};
  for (const auto& c : cases) EXPECT_EQ(strengthDivisor(c.P), c.D) << c.P;
}

TEST(BattleChances, EnemyScore) {
  // 1500/15 + 100/2 + 950000/475000 + 500/50 = 162; (324 + 30) / 5 = 70.
  EXPECT_EQ(enePoint(1500, 100, 950000, 500, 10, 0), 70);
  // Tables add 5, 10 and 15, then multiply by 1.05, 1.075 and 1.1 with a truncation after each.
  EXPECT_EQ(enePoint(1500, 100, 950000, 500, 10, 1), int(75 * 1.05));
  // 70 + 5 + 10 + 15 = 100, then 105, 112.875 cut to 112, and 123.2 cut to 123. Truncating only at
  // the end could give another score.
  EXPECT_EQ(enePoint(1500, 100, 950000, 500, 10, 3), int(int(int(100 * 1.05) * 1.075) * 1.1));
  // From a suitable level of 20,000 the score gains 5 %.
  EXPECT_EQ(enePoint(0, 0, 0, 0, 20000, 0), 12600);
  // One level below the limit there is no gain: 19999 x 3 / 5 = 11999.4, cut to 11999, while 20000
  // gives 12000 x 1.05 = 12600.
  EXPECT_EQ(enePoint(0, 0, 0, 0, 19999, 0), 11999);
  // Hard-run sizes stay in range.
  EXPECT_EQ(enePoint(2147483647, 2147483647, 1e30, 2147483647, 0, 0), 858993458);
}

TEST(BattleChances, ChancesAndFactors) {
  struct Case { int32_t P, speed, luck; double sw, lw; double combo, critical, drop, gold; };
  // The first row shows the values left without speed or luck. A score of 500 has the divisor 500,
  // so a speed of 500 is a ratio of 1. Speed lifts the critical chance as well, from 0.06 to 0.24
  // without any luck, whereas luck leaves the combo chance at 0.06. The last row reaches the
  // highest drop and gold factors, 3 and 4.
  const Case cases[] = {
      {100, 0, 0, 0, 0, 0.06, 0.06, 0.3, 1},
      // s = 1: 0.52 + 0.06 capped at 0.5, then the share once more.
      {500, 500, 0, 0.5, 0, 0.62, 0.24, 0.3, 1},
      {500, 0, 500, 0, 0, 0.06, 0.28, 0.93, 1.8},
      {500, 0, 50000, 0, 1, 0.06, 0.35 + 0.14, 3, 4},
  };
  for (const auto& c : cases) {
    const Chances ch = chancesOf(c.P, c.speed, c.luck, c.sw, c.lw);
    EXPECT_DOUBLE_EQ(ch.combo, c.combo) << c.P << " " << c.speed;
    EXPECT_DOUBLE_EQ(ch.critical, c.critical) << c.P << " " << c.luck;
    EXPECT_DOUBLE_EQ(ch.drop, c.drop) << c.luck;
    EXPECT_DOUBLE_EQ(ch.gold, c.gold) << c.luck;
  }
}

TEST(BattleChances, FactorSteps) {
  struct Case { double v, drop, gold; };
  // From 1.04 to 2.5 the drop factor equals (v + 2) / 3 cut to hundredths: 1.19 gives 1.0633 and
  // so 1.06. Larger values climb more slowly, up to 3 for drops and 4 for gold. At 0.3 the drop
  // factor stays 0.3 while gold does not fall below 1.
  const Case cases[] = {{1.3, 1.1, 1.3}, {1.19, 1.06, 1.1}, {1.04, 1.01, 1}, {1.2, 1.06, 1.2}, {2.5, 1.5, 2.25},
                        {9, 2.55, 3.33}, {100, 3, 4}, {0.3, 0.3, 1}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(dropFactorOf(c.v), c.drop) << c.v;
    EXPECT_DOUBLE_EQ(goldFactorOf(c.v), c.gold) << c.v;
  }
}

// The row the scaling tests start from and then change one field at a time. HP and attack are odd
// on purpose of the halving cases, where 1001 becomes 501 and 201 becomes 101, so a half is
// rounded up.
EnemyIn zoneRow() {
  EnemyIn in;
  in.HP = 1001;
  in.ATK = 201;
  in.G = 100;
  in.pEXP = 10;
  in.tekiseiLvBai = 44;
  in.oneLevelExp = 50;
  in.suitableLv = 10;
  in.tables = 1;
  return in;
}

TEST(BattleChances, ScalingByModeAndZoneBonus) {
  const EnemyOut plain = scaleEnemy(zoneRow());
  EXPECT_EQ(plain.enehp, 1001);
  EXPECT_EQ(plain.enehpm, 1001);
  // 50 x 44 x 1.2 = 2640, the EXP that the cases below multiply.
  EXPECT_DOUBLE_EQ(plain.exp, std::floor(50 * 44 * 1.2));
  EXPECT_EQ(plain.g, 100);
  struct Case { int32_t kind; int32_t hp, atk, g; double exp; };
  // Kind 0 halves the current HP, 1 halves the attack, 3 doubles the gold and 6 multiplies it by
  // 7, while 7 and 8 give 1.5 and 2 times the EXP. Kind 9 changes none of these values. Kind 2
  // acts on the chances and is tried in the caps test.
  const Case cases[] = {{0, 501, 201, 100, 2640}, {1, 1001, 101, 100, 2640}, {3, 1001, 201, 200, 2640},
                        {6, 1001, 201, 700, 2640}, {7, 1001, 201, 100, 3960}, {8, 1001, 201, 100, 5280},
                        {9, 1001, 201, 100, 2640}};
  for (const auto& c : cases) {
    EnemyIn in = zoneRow();
    in.BounasSyu = c.kind;
    const EnemyOut o = scaleEnemy(in);
    EXPECT_EQ(o.enehp, c.hp) << c.kind;
    // The maximum stays at 1001 even for kind 0, so that enemy starts with its HP about half full.
    EXPECT_EQ(o.enehpm, 1001) << c.kind;
    EXPECT_EQ(o.eneatk, c.atk) << c.kind;
    EXPECT_EQ(o.g, c.g) << c.kind;
    EXPECT_DOUBLE_EQ(o.exp, c.exp) << c.kind;
  }
  // Hard runs: x 11, x 5 gold, EXP x 20 below boss 32 and x 10 from it.
  EnemyIn hard = zoneRow();
  hard.hard = true;
  EXPECT_DOUBLE_EQ(scaleEnemy(hard).exp, 2640 * 20);
  EXPECT_EQ(scaleEnemy(hard).enehpm, 11011);
  EXPECT_EQ(scaleEnemy(hard).g, 500);
  hard.BossSyu = 32;
  // With a negative value here the EXP comes from pEXP instead of the level product: 1000 x 10 =
  // 10000.
  hard.tekiseiLvBai = -2;
  hard.pEXP = 1000;
  EXPECT_DOUBLE_EQ(scaleEnemy(hard).exp, 10000);
  // Past 2^31 the sizes saturate instead of wrapping.
  hard.HP = 400000000;
  // Gold would be 2,000,000,000 x 5 x 7 and HP 400,000,000 x 11, both far beyond 32 bits.
  hard.G = 2000000000;
  hard.BounasSyu = 6;
  const EnemyOut big = scaleEnemy(hard);
  EXPECT_EQ(big.enehpm, 2147483647);
  EXPECT_EQ(big.g, 2147483647);
}

TEST(BattleChances, ChanceCapsAfterBonuses) {
  EnemyIn in = zoneRow();
  in.speed = 100000;
  in.luck = 100000;
  in.speedShare = 1;
  in.luckShare = 1;
  in.renzokuPlus = 0.5;
  in.crihPlus = 0.5;
  EnemyOut o = scaleEnemy(in);
  // Speed, luck, full shares and the extra 0.5 would go well past these limits, so the caps have
  // to be applied after the additions.
  EXPECT_DOUBLE_EQ(o.chances.combo, 0.7);
  EXPECT_DOUBLE_EQ(o.chances.critical, 0.6);
  // Kind 2 moves a capped combo chance only from 0.7 to 0.72 and leaves the critical one at 0.6.
  // The weak row below gains far more, reaching 0.45 and 0.2.
  in.BounasSyu = 2;
  o = scaleEnemy(in);
  EXPECT_DOUBLE_EQ(o.chances.combo, 0.72);
  EXPECT_DOUBLE_EQ(o.chances.critical, 0.6);
  EnemyIn weak = zoneRow();
  weak.BounasSyu = 2;
  o = scaleEnemy(weak);
  EXPECT_DOUBLE_EQ(o.chances.combo, 0.45);
  EXPECT_DOUBLE_EQ(o.chances.critical, 0.2);
}

TEST(BattleChances, HardTablesReplaceAllThree) {
  const std::array<std::optional<EneDrop>, 3> normal{EneDrop{0, 1, 0.1}, EneDrop{1, 2, 0.1}, std::nullopt};
  const std::array<std::optional<EneDrop>, 3> hard{EneDrop{2, 60, 0.2}, std::nullopt, std::nullopt};
  // The single hard table replaces the whole normal set, so the count is 1 and normal tables do
  // not fill its empty places. With no hard table at all, as in the last line, the normal set is
  // used even on a hard run.
  EXPECT_EQ(tableCount(dropTables(true, normal, hard)), 1);
  EXPECT_EQ(tableCount(dropTables(false, normal, hard)), 2);
  EXPECT_EQ(tableCount(dropTables(true, normal, {})), 2);
}

TEST(BattleChances, DropRoll) {
  const std::array<std::optional<EneDrop>, 3> three{EneDrop{0, 5, 0.5}, EneDrop{1, 7, 0.5}, EneDrop{2, 9, 0.5}};
  const auto none = [](int32_t, int32_t) { return 0; };
  struct Case { double factor, r1, r2; int32_t kind, id; };
  // The first draw picks the table and the second decides whether it drops. At factor 1 a chance
  // of 0.5 still succeeds on a draw of exactly 0.5 and fails on 0.51, which gives kind and id -1.
  const Case cases[] = {
      {0.3, 0.0, 0.0, 0, 5},    {0.3, 0.99, 0.0, 1, 7},  // table 3 is out of reach at 0.3
      {3, 0.99, 0.0, 2, 9},     {3, 0.1, 0.0, 0, 5},     {3, 0.3, 0.0, 1, 7},     {1, 0.99, 0.51, -1, -1}, {1, 0.99, 0.5, 2, 9},
  };
  for (const auto& c : cases) {
    const DropResult r = dropRoll(three, c.factor, none, drawsOf({c.r1, c.r2}));
    EXPECT_EQ(r.kind, c.kind) << c.factor << " " << c.r1;
    EXPECT_EQ(r.id, c.id) << c.factor << " " << c.r1;
  }
  // Owned weapons and armours never drop; accessories until three are owned.
  struct Own { int32_t kind, have; bool drops; };
  // The rows expect kind 0 to be refused at a count of 1 but to drop at a count of 2; kind 2 drops
  // at 2 and is refused at 3.
  const Own owns[] = {{0, 1, false}, {0, 2, true}, {1, 1, false}, {2, 2, true}, {2, 3, false}};
  for (const auto& o : owns) {
    const std::array<std::optional<EneDrop>, 3> one{EneDrop{o.kind, 3, 1.0}, std::nullopt, std::nullopt};
    // A chance of 1, factor 3 and a second draw of 0 leave the owned count as the only thing that
    // can stop the drop.
    const DropResult r = dropRoll(one, 3, [&](int32_t, int32_t) { return o.have; }, drawsOf({0.9, 0.0}));
    EXPECT_EQ(r.kind != -1, o.drops) << o.kind << " " << o.have;
  }
  EXPECT_EQ(dropRoll({}, 3, none, drawsOf({0, 0})).kind, -1);
}

// The table shares the drop roll gives by drop factor, over an even sweep of the first draw.
TEST(BattleChances, TableSharesByDropFactor) {
  const std::array<std::optional<EneDrop>, 3> three{EneDrop{0, 5, 1}, EneDrop{1, 7, 1}, EneDrop{2, 9, 1}};
  struct Case { double factor; double s1, s2, s3; };
  const Case cases[] = {{0.3, 0.60, 0.40, 0}, {1, 0.39, 0.39, 0.22}, {3, 0.20, 0.20, 0.61}};
  for (const auto& c : cases) {
    int n[3] = {0, 0, 0};
    const int N = 10000;
    for (int i = 0; i < N; ++i) {
      // Takes the middle of each of 10000 equal steps as the first draw, so the shares are the
      // same on every run. Chances of 1 with a second draw of 0 make each roll drop, which keeps
      // the kind valid as an index into n.
      const DropResult r = dropRoll(three, c.factor, [](int32_t, int32_t) { return 0; }, drawsOf({(i + 0.5) / N, 0}));
      ++n[r.kind];
    }
    EXPECT_NEAR(n[0] / double(N), c.s1, 0.01) << c.factor;
    EXPECT_NEAR(n[1] / double(N), c.s2, 0.01) << c.factor;
    EXPECT_NEAR(n[2] / double(N), c.s3, 0.01) << c.factor;
  }
}

}  // namespace
