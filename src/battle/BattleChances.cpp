/*
 * Turns an enemy's row and the player's speed and luck into the values a battle runs on, and rolls
 * the drop. scaleEnemy drives the chain: hard-run scaling first, then the score, then the chances
 * drawn from it, and the bonus last. The score becomes a divisor for speed and luck, so the same
 * player gets lower chances against a stronger enemy. Nothing is kept between calls, and dropRoll
 * gets its random draws and owned counts through the functions passed in.
 */
#include "battle/BattleChances.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"

namespace zen::battle {

double truncHundredths(double v) {
  const double x = std::round(v * 100 * 1e7) / 1e7;
  return std::trunc(x) / 100;
}

int32_t enePoint(int32_t hp, int32_t atk, double exp, int32_t g, int32_t S, int32_t tables) {
  int32_t P = toInt(hp / 15.0 + atk / 2.0 + exp / 475000.0 + g / 50.0);
  // The row's own score weighs two fifths and the suitable level three fifths: 201 with S at 91
  // gives (402 + 273) / 5 = 135.
  P = toInt((2.0 * P + 3.0 * S) / 5);
  if (S >= 20000) P = toInt(P * 1.05);
  // The table steps build on each other, all additions before the factors. One table turns 135
  // into 140 and then 147; three tables go through all six steps.
  if (tables >= 1) P = toInt(P + 5.0);
  if (tables >= 2) P = toInt(P + 10.0);
  if (tables >= 3) P = toInt(P + 15.0);
  if (tables >= 1) P = toInt(P * 1.05);
  if (tables >= 2) P = toInt(P * 1.075);
  if (tables >= 3) P = toInt(P * 1.1);
  return P;
}

// Meets the score at the top of the three lower bands (500, 1000, 2000) and is larger inside them.
// Above 2000 it falls behind: 4500 gives 17500 / 5 = 3500.
int32_t strengthDivisor(int32_t P) {
  const double p = P;
  if (P <= 500) return toInt((4 * p + 1000) / 6);
  if (P <= 1000) return toInt((4 * p + 2000) / 6);
  if (P <= 2000) return toInt((4 * p + 4000) / 6);
  return toInt((3 * p + 4000) / 5);
}

// Each test sees the value left by the one before, so high values are squeezed repeatedly: 7
// becomes 3, then 2.333, and is cut to 2.33. The formulas meet at 1 and 2, so there is no jump.
double dropFactorOf(double v) {
  if (v > 1) v = (v + 2) / 3;
  if (v > 2) v = (v + 4) / 3;
  if (v > 3) v = 3;
  return truncHundredths(v);
}

double goldFactorOf(double v) {
  if (v > 2) v = (v + 2) / 2;
  if (v > 2.5) v = (v + 2.5) / 2;
  if (v > 3) v = (v + 6) / 3;
  if (v > 3.5) v = (v + 10.5) / 4;
  if (v > 4) v = 4;
  v = truncHundredths(v);
  // Small gains snap to two steps: 1.17 becomes 1.1 and 1.04 becomes 1.
  if (v < 1.2) v = v >= 1.05 ? 1.1 : 1;
  return v;
}

Chances chancesOf(int32_t P, int32_t speed, int32_t luck, double sw, double lw) {
  // A score of 0 or less never occurs from a catalogue row; the divisor stays positive.
  const double D = std::max(1, strengthDivisor(P));
  const double s = speed / D, l = luck / D, L = luck;
  Chances c;
  // sw counts inside the cap and again outside it, so it still helps once the cap is reached: s =
  // 1 and sw = 0.1 give 0.5 + 0.024, cut to 0.52.
  c.combo = truncHundredths(std::min(0.52 * s + 0.06 + 0.24 * sw, 0.5) + 0.24 * sw);
  c.critical = truncHundredths(std::min(0.07 * s + 0.22 * l + 0.06 + 0.11 * sw + 0.14 * lw, 0.35) + 0.11 * sw +
                               0.14 * lw);
  // Uses luck itself, not its ratio to the divisor, and stops growing at the scale: luck 1000
  // gives 0.5 for scale 2000.
  auto part = [&](double scale) { return std::min(L / scale, 1.0); };
  c.drop = dropFactorOf(0.6 * l + 0.3 + 0.14 * part(2000) + 0.14 * part(25000) + 0.3 * part(300000) +
                        0.3 * part(500000) + 0.1 * part(1000000));
  c.gold = goldFactorOf(0.77 * l + 1 + 0.55 * part(10000) + 0.55 * part(50000) + 1.1 * part(200000));
  return c;
}

EnemyOut scaleEnemy(const EnemyIn& in) {
  EnemyOut o;
  int32_t hp = in.HP, atk = in.ATK, g = in.G;
  if (in.hard) {
    hp = toInt(hp * 11.0);
    atk = toInt(atk * 11.0);
    g = toInt(g * 5.0);
  }
  // Outside the -2 case pEXP is a surcharge in fiftieths: 1000 for one level, times 2, with pEXP
  // 25 gives 3000.
  double exp = in.tekiseiLvBai != -2 ? in.oneLevelExp * in.tekiseiLvBai * (1 + in.pEXP / 50) : in.pEXP;
  if (in.hard) {
    exp *= 10;
    if (in.BossSyu < 32) exp *= 2;
  }
  // Scored before the EXP multiplier, the gold factor and the bonus, so none of these makes the
  // enemy count as stronger.
  o.enePoint = enePoint(hp, atk, exp, g, in.suitableLv, in.tables);
  Chances c = chancesOf(o.enePoint, in.speed, in.luck, in.speedShare, in.luckShare);
  exp *= in.expbairitu;
  g = toInt(g * c.gold);
  c.combo = truncHundredths(std::min(c.combo + in.renzokuPlus, 0.7));
  c.critical = truncHundredths(std::min(c.critical + in.crihPlus, 0.6));
  int32_t cur = hp;
  switch (in.BounasSyu) {
    // Only the current HP is halved, not the maximum: 101 starts at 51 of 101.
    case 0: cur = toInt(hp * 0.5 + 0.5); break;
    case 1: atk = toInt(atk * 0.5 + 0.5); break;
    case 2:
      // The lower bound lifts weak chances: a combo of 0.3 comes to 0.405 and is raised to 0.45.
      // The upper bound lies above the 0.7 applied earlier.
      c.combo = truncHundredths(std::clamp(c.combo * 1.1 + 0.075, 0.45, 0.72));
      c.critical = truncHundredths(std::clamp(c.critical * 1.05 + 0.075, 0.2, 0.6));
      break;
    case 3: g = toInt(g * 2.0); break;
    case 4: g = toInt(g * 3.0); break;
    case 5: g = toInt(g * 4.0); break;
    case 6: g = toInt(g * 7.0); break;
    case 7: exp *= 1.5; break;
    case 8: exp *= 2; break;
    default: break;
  }
  o.enehp = cur;
  o.enehpm = hp;
  o.eneatk = atk;
  o.g = g;
  o.exp = std::floor(exp);
  o.chances = c;
  return o;
}

std::array<std::optional<EneDrop>, 3> dropTables(bool hard, const std::array<std::optional<EneDrop>, 3>& normal,
                                                 const std::array<std::optional<EneDrop>, 3>& hardTables) {
  return hard && hardTables[0] ? hardTables : normal;
}

// The highest filled slot sets the count, so the tables must be filled from the first without
// gaps; dropRoll dereferences the slot it picks.
int32_t tableCount(const std::array<std::optional<EneDrop>, 3>& t) {
  return t[2] ? 3 : t[1] ? 2 : t[0] ? 1 : 0;
}

DropResult dropRoll(const std::array<std::optional<EneDrop>, 3>& tables, double f, const OwnedCount& owned,
                    const Draw& draw) {
  DropResult r;
  const int32_t n = tableCount(tables);
  if (n == 0) return r;
  // A larger factor favours later tables. With three tables and f = 1, a draw of 0.8 gives 3.04
  // and picks the third; at f = 3 the value can pass 5, hence the limit to n.
  const int32_t t = std::min(n, toInt(draw() * n * 0.85 * (f + 1) / 2 + 1));
  const EneDrop& d = *tables[std::max(t, 1) - 1];
  double p = d.chance * f;
  const int32_t have = owned(d.kind, d.id);
  // No draw is as low as -1, so an item held up to its limit cannot drop. The second draw is taken
  // all the same.
  if ((d.kind == 0 || d.kind == 1) && have == 1) p = -1;
  if (d.kind == 2 && have >= 3) p = -1;
  if (draw() <= p) {
    r.kind = d.kind;
    r.id = d.id;
  }
  return r;
}

}  // namespace zen::battle
