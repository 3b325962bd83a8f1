#pragma once
#include <cstdint>

namespace zen::battle {

// How many level-ups the count-up hands out in one frame, from the backlog L (levels still to
// gain at the current requirement), the levels gained so far and the current level.
struct Pace {
  double L = 0;
  int32_t k = 0;
  int64_t n = 1;     // passes this frame, at most 100 x level (in 64 bits: levels pass 2^31 / 100)
  double p = 0;      // share of the backlog handed out, for the gold step
};
Pace paceOf(double held, double toHandOut, double requirement, int32_t done, int32_t lv);

// One frame of the gold count: the money with its fraction after the frame.
struct GoldCount {
  double herogNumber = 0;
  int32_t money = 0;
  int32_t getG = 0;
};
GoldCount goldStep(double herogNumber, int32_t gold, int32_t mySumG, double p);
// Money after the win: money plus gold, held at the largest 32-bit value.
int32_t moneyAfterWin(int32_t money, int32_t gold);

// Battle points given back after a won area boss; 0 for any other boss number.
int32_t bossRefund(int32_t BossSyu);
// Battle points used after a lost battle (the point spent at its start already counted).
int32_t lossPoints(int32_t used, int32_t maxPoints, bool hard);

}  // namespace zen::battle
