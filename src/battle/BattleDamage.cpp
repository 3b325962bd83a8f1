/*
 * Works out single battle actions: the critical roll, the damage after defence, and the HP left
 * afterwards. playerAction sends its attack through enemyGuard and spread, while enemyAction
 * starts from enemyBase; both fall back on minimumHit when nothing is left. lifeSteal and
 * enemyHitLands turn a damage figure into new HP. Results depend only on the arguments and the
 * draws, so the order in which draws are taken is part of the rules.
 */
#include "battle/BattleDamage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/base/Numbers.h"

namespace zen::battle {

// Upper edges belong to their band: a fill of 0.25 still earns 0.03, and 0.05 earns the full 0.05.
double lowHpCriticalBonus(double fill) {
  if (fill > 0.25) return 0;
  if (fill <= 0.05) return 0.05;
  if (fill <= 0.10) return 0.045;
  if (fill <= 0.15) return 0.04;
  return 0.03;
}

double lowHpComboBonus(double fill) {
  if (fill > 0.25) return 0;
  if (fill <= 0.05) return 0.13;
  if (fill <= 0.10) return 0.11;
  return 0.08;
}

int32_t enemyGuard(int32_t point, bool hard, int32_t damage, double draw) {
  const double dmg = damage;
  int32_t e = point;
  if (hard) e = toInt(e * 1.1);
  // Pulls a score above the damage towards it, and the next steps let only a sliver past 32
  // percent of the damage. Score 2000 against damage 1000 gives 1600, then 480, then about 321.
  if (e > damage) e = toInt((3.0 * e + 2 * dmg) / 5);
  e = toInt(e * 0.3);
  if (e >= dmg * 0.32) e = toInt((e + dmg * 0.32 * 99) / 100);
  e = toInt(e + draw * point * 0.02 + point * 0.02);
  if (e >= dmg * 0.44) e = toInt((e + dmg * 0.44 * 199) / 200);
  return e;
}

int32_t spread(int32_t damage, int32_t guard, double draw1, double draw2) {
  int32_t d = toInt(double(damage) - guard);
  d = toInt(d * 0.88);
  // Varies the hit by a tenth either way and up to 2 points more: 880 ranges from 790 to just
  // under 970.
  return toInt(d + draw1 * d * 0.2 - d * 0.1 + draw2 * 4 - 2);
}

int32_t minimumHit(int32_t targetMaxHp, double draw) {
  if (targetMaxHp < 100) return toInt(draw * targetMaxHp * 0.09 + 1);
  return toInt(draw * 10 + 1);
}

Action playerAction(const PlayerActionIn& in, const Draw& draw) {
  Action a;
  double c = in.criKakuritu;
  if (in.fill <= 0.25) c = std::min(c + lowHpCriticalBonus(in.fill), 0.7);
  // The draw comes first, so it is used up even in the early turns where the critical is certain.
  a.crih = draw() <= c || in.TurnEndCount < in.TimesDamageCrihOn;
  int32_t dmg = 0;
  if (!a.crih) {
    dmg = in.myatk;
    a.SkNum = std::clamp(toInt(draw() * 4), 0, 3);
  } else {
    // The level follows the plain chance, without the low-HP bonus: 0.3 gives k = 1.1, a draw of
    // 0.5 gives level 3, and the factor is 2.35.
    const double k = in.criKakuritu * 3 + 0.2;
    int32_t level = toInt(draw() * 6 * k);
    if (level >= 6) level = 5;
    level = std::max(level, 0);
    a.SkNum = kCriticalSheet0 + level;
    dmg = toInt((double(in.myatk) + 1) * (1.75 + level / 5.0) * in.crihplusdamage + 4);
  }
  const int32_t e = enemyGuard(in.enePoint, in.hard, dmg, draw());
  // Drawn into named values because C++ does not fix the order in which call arguments are
  // evaluated.
  const double d1 = draw();
  const double d2 = draw();
  dmg = spread(dmg, e, d1, d2);
  if (dmg <= 0) dmg = minimumHit(in.enehpm, draw());
  a.tdame = dmg;
  return a;
}

int32_t enemyBase(int32_t A, int32_t def) {
  const double a = A;
  int32_t d = toInt((2 * a + 12 * (a - def * 0.5)) / 14);
  int32_t f = toInt(a * 0.5);
  // Each floor is soft, pulling a low result only part of the way up. Attack 140 against defence
  // 280 gives 20, and the floor of 70 lifts it to 45, which clears the remaining floors.
  if (d < f) d = toInt((double(f) + d) / 2);
  f = toInt(a * 0.3);
  if (d < f) d = toInt((3.0 * f + d) / 4);
  f = toInt(a * 0.2);
  if (d < f) d = toInt((5.0 * f + d) / 6);
  f = toInt(a * 0.1);
  if (d < f) d = toInt((7.0 * f + d) / 8);
  return d;
}

Action enemyAction(int32_t A, int32_t mydef, int32_t myhpm, const Draw& draw) {
  Action a;
  int32_t d = enemyBase(A, mydef);
  const double d1 = draw();
  const double d2 = draw();
  d = toInt(d + d1 * d * 0.2 - d * 0.1 + d2 * 4 - 2);
  // Adds 0.25 to 2.5 percent of the full attack whatever the defence: 2.5 to 25 points for an
  // attack of 1000.
  d = toInt(d + draw() * A * 0.0225 + A * 0.0025);
  if (d <= 0) d = minimumHit(myhpm, draw());
  a.tdame = d;
  return a;
}

int32_t lifeSteal(int32_t hp, int32_t hpm, int32_t damage, bool small, bool large) {
  double gain = 0;
  if (small) {
    // The added 1 means even a hit of 0 restores something; 1000 damage restores 15. small wins if
    // both flags are set.
    gain = std::trunc(damage * 0.0148 + 1);
  } else if (large) {
    gain = std::trunc(damage * 0.039 + 1);
  } else {
    return hp;
  }
  return toInt(std::min<double>(double(hp) + gain, hpm));
}

double survivalChance(int32_t counter) {
  static constexpr double first[7] = {0, 0.45, 0.62, 0.74, 0.745, 0.75, 0.755};
  static constexpr double second[4] = {0, 0.02, 0.03, 0.04};
  if (counter <= 0) return 0;
  // The ones and tens digits count separately: 12 gives a = 2 and b = 1, so 0.74 + 0.02 = 0.76.
  const int32_t a = counter % 10, b = std::min(counter / 10, 3);
  return first[std::min(a + b, 6)] + second[b];
}

int32_t enemyHitLands(int32_t hp, int32_t damage, int32_t counter, const Draw& draw) {
  const int32_t h = hp;
  const int64_t after = int64_t(hp) - damage;
  if (after >= 0) return int32_t(after);
  // Survival needs damage beyond the remaining HP: a hit that lands exactly on 0 has already
  // returned. A player at 1 HP gets no second rescue.
  if (h != 1 && counter >= 1 && draw() < survivalChance(counter)) return 1;
  return 0;
}

bool comboRoll(double c, double fill, double draw) {
  // Low HP raises the chance up to 0.8: 0.5 at a fill of 0.08 becomes 0.61.
  if (fill <= 0.25) c = std::min(c + lowHpComboBonus(fill), 0.8);
  return draw <= c;
}

}  // namespace zen::battle
