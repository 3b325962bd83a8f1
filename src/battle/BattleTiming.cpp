/*
 * Works out the battle's timings, turn order, intro motion, heal price and number positions from
 * the arguments alone. No state is held here: the caller counts the frames, feeds the last y or
 * width back into the intro steps, and supplies the random draws.
 */
#include "battle/BattleTiming.h"

#include <cmath>

#include "battle/BattleDamage.h"
#include "platform/base/Numbers.h"

namespace zen::battle {

int32_t damageFrame(int32_t n) {
  int32_t d = toInt(0.8 * n - 4);
  // A sheet of 20 frames hits on frame 12; one of 9 gives about 3 and is raised to 5. With five
  // frames or fewer the raw value stays, as frame 5 would lie past the end, so it can be zero or
  // negative.
  if (d < 5 && n > 5) d = 5;
  return d;
}

bool comboNumberDue(int32_t combo, int32_t c, int32_t dametiming) { return combo >= 2 && c == dametiming / 2; }

TurnEnd turnEnd(int32_t whichTurn, int32_t enehp, int32_t myhp, bool booked, double renzoKukakuritu, double fill,
                const Draw& draw) {
  TurnEnd t;
  if (whichTurn == 0) {
    if (enehp <= 0) {
      t.mode = 110;
      t.save = true;
    } else if (comboRoll(renzoKukakuritu, fill, draw())) {
      t.comboUp = true;
    } else {
      t.whichTurn = 1;
      t.comboReset = true;
      t.save = true;
    }
    return t;
  }
  if (myhp <= 0) {
    t.whichTurn = 1;
    t.mode = 160;
    t.save = true;
  } else if (booked) {
    // Not written as the heal begins: the used booking reaches the save with the next pass
    // of the turn.
    t.mode = 6;
    t.healTaken = true;
  } else {
    t.save = true;
  }
  return t;
}

int32_t resumeMode(int32_t enehp, int32_t myhp) { return enehp <= 0 || myhp <= 0 ? 5 : 1; }

double introWipeWidth(int32_t f) { return (f * f / 49.0 + f / 7.0) / 2 * 640; }

DropIn introEnemyStep(double y, int32_t f, double rest) {
  DropIn r{y, false};
  if (f < 6) return r;
  // The target swings from 1.3 to 0.7 times rest before rest itself: 390, 210, then 300 by
  // default. Each frame covers a fifth of the remaining gap.
  if (f <= 12) {
    r.y += (rest * 1.3 - r.y) / 5;
  } else if (f <= 16) {
    r.y += (rest * 0.7 - r.y) / 5;
  } else {
    r.y += (rest - r.y) / 5;
    r.y += r.y < rest ? 1 : r.y > rest ? -1 : 0;
  }
  if (std::abs(r.y - rest) <= 2) {
    r.y = rest;
    r.settled = true;
  }
  return r;
}

double introGaugeWidth(double width, int32_t f) {
  if (f < 8) return width;
  return std::min(400.0, width + 10 + f * f / 3.0);
}

double bobY(int32_t counter, double rest) { return rest + 2.5 * std::sin(counter / 3.0); }

// Half the held gold is part of the price, so it is affordable only from about hpm + 6000 gold:
// with hpm 200, 6200 gold pays 3100 + 100 + 3000 = 6200.
int32_t healCost(int32_t gold, int32_t hpm) { return toInt(gold / 2.0 + hpm / 2.0 + 3000); }

bool healForSale(int32_t cost, int32_t gold, bool booked, int32_t hp) { return !booked && gold >= cost && hp > 0; }

int32_t damageNumberX(int32_t x, double W, double draw) { return toInt(x - 20 + draw * (W / 2 + 40) - W / 4 - 20); }

int32_t damageNumberY(int32_t y, bool critical, double draw) {
  return critical ? toInt(y - draw * 15 - 15) : toInt(y - draw * 15 - 30);
}

int32_t comboNumberX(double draw) { return toInt(320 + draw * 40 + 60); }

int32_t comboNumberY(double eneY, double H, double draw) { return toInt(eneY + draw * (H / 2 + 60) - H / 4 - 30); }

}  // namespace zen::battle
