/*
 * Gives the battle's frame timings, the intro's movements and the places of the hit numbers, all
 * computed from the arguments alone. Random draws are passed in, so the same input gives the same
 * place.
 */
#include "battle/BattleTiming.h"

#include <cmath>

#include "platform/base/Numbers.h"

namespace zen::battle {

int32_t damageFrame(int32_t n) {
  int32_t d = toInt(0.8 * n - 4);
  // Sheets of more than 5 frames land no earlier than frame 5: n 9 gives 3.2 and is raised to 5,
  // while n 25 gives 16.
  if (d < 5 && n > 5) d = 5;
  return d;
}

// Reaches the full 640 on f 7: (1 + 1) / 2 * 640.
double introWipeWidth(int32_t f) { return (f * f / 49.0 + f / 7.0) / 2 * 640; }

DropIn introEnemyStep(double y, int32_t f, double rest) {
  DropIn r{y, false};
  if (f < 6) return r;
  if (f <= 12) {
    r.y += (rest * 1.3 - r.y) / 5;
  } else if (f <= 16) {
    r.y += (rest * 0.7 - r.y) / 5;
  } else {
    r.y += (rest - r.y) / 5;
    // The extra pixel finishes an approach that a fifth of the distance would only slow down.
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

int32_t healCost(int32_t gold, int32_t hpm) { return toInt(gold / 2.0 + hpm / 2.0 + 3000); }

// The number lands between x - W / 4 - 40 and x + W / 4.
int32_t damageNumberX(int32_t x, double W, double draw) { return toInt(x - 20 + draw * (W / 2 + 40) - W / 4 - 20); }

int32_t damageNumberY(int32_t y, bool critical, double draw) {
  return critical ? toInt(y - draw * 15 - 15) : toInt(y - draw * 15 - 30);
}

int32_t comboNumberX(double draw) { return toInt(320 + draw * 40 + 60); }

int32_t comboNumberY(double eneY, double H, double draw) { return toInt(eneY + draw * (H / 2 + 60) - H / 4 - 30); }

}  // namespace zen::battle
