#include "battle/BattleResultRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/Numbers.h"

namespace zen::battle {

Pace paceOf(double held, double toHandOut, double R, int32_t done, int32_t lv) {
  Pace p;
  p.L = toHandOut > 0 && R > 0 ? std::trunc((held + toHandOut) / R) : 0;
  p.k = std::min(40, toInt(0.5 * std::pow(p.L, 0.48)));
  const double n = std::trunc(1 + (1.22 * p.L + 0.3 * done) / (76 + p.k));
  const int64_t cap = int64_t(100) * std::max<int64_t>(lv, 1);
  p.n = n >= double(cap) ? cap : std::max<int64_t>(1, int64_t(n));
  p.p = std::min(1.0, (done + 1.0) / (p.L + 1));
  return p;
}

GoldCount goldStep(double herogNumber, int32_t gold, int32_t mySumG, double p) {
  GoldCount c;
  c.herogNumber = herogNumber + gold / (120 - 60 * p);
  c.money = std::min(mySumG, toInt(c.herogNumber));
  c.getG = toInt(double(mySumG) - c.money);
  return c;
}

int32_t moneyAfterWin(int32_t money, int32_t gold) { return toInt(double(money) + gold); }

int32_t bossRefund(int32_t BossSyu) {
  static constexpr int32_t points[25] = {3, 7, 4, 3, 3, 3, 4, 4, 4, 4, 3, 3, 5,
                                         3, 2, 2, 2, 2, 2, 4, 6, 4, 5, 4, 4};
  return BossSyu >= 0 && BossSyu <= 24 ? points[BossSyu] : 0;
}

int32_t lossPoints(int32_t used, int32_t maxPoints, bool hard) {
  const int32_t after = toInt(double(used) + (hard ? 4 : 2));
  return after >= maxPoints ? maxPoints : after;
}

}  // namespace zen::battle
