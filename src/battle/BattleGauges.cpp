/*
 * Moves the HP displays and the typed messages on by one frame per call, as plain arithmetic on
 * values the caller keeps. The enemy's HP is cut into stacked gauges whose bounds come from two
 * tables. gaugeLayout builds the starting set from the maximum HP; gaugeStep then drains the top
 * gauge and passes on to the one below. gaugeStep works from the top and span left in the set, so
 * the layout has to come first.
 */
#include "battle/BattleGauges.h"

#include <algorithm>

#include "platform/base/Numbers.h"

namespace zen::battle {

HpShown hpStep(HpShown s, int32_t hp, int32_t hpm) {
  const double r = hpm > 0 ? double(hp) / hpm : 0;
  if (s.number > hp) {
    // Closes 40 % of the distance plus 1, so the number can't stall short of hp: from 100 towards
    // 50 it goes to 79.
    s.number = std::max(hp, toInt(s.number - ((double(s.number) - hp) * 0.4 + 1)));
  } else if (s.number < hp && r != 1) {
    s.number = std::min(hp, toInt(s.number + ((double(hp) - s.number) * 0.4 + 1)));
  }
  if (s.fill > r) {
    s.fill = std::max(r, s.fill - ((s.fill - r) * 0.3 + 0.01));
  } else if (r == 1) {
    s.fill = std::min(1.0, s.fill + (1 - s.fill) * 0.25 + 0.02);
    // At full HP the number is taken from the bar, not stepped on its own, so both arrive
    // together.
    s.number = toInt(hp * s.fill);
  } else {
    s.fill = r;
  }
  return s;
}

int64_t gaugeCapacity(int32_t i) {
  // A gauge's start plus its capacity is the next gauge's start (400000 + 600000 = 1000000), so
  // the two tables must change together.
  static constexpr int64_t cap[kGauges] = {1000,     2000 - 1000, 2000,      2000,      4000,
                                           10000,    30000,       50000,     100000,    200000,
                                           600000,   2000000,     3000000,   4000000,   10000000,
                                           30000000, 50000000,    100000000, 300000000, -1};
  return cap[std::clamp(i, 0, kGauges - 1)];
}

int64_t gaugeStart(int32_t i) {
  static constexpr int64_t start[kGauges] = {0,        1000,     2000,      4000,      6000,
                                             10000,    20000,    50000,     100000,    200000,
                                             400000,   1000000,  3000000,   6000000,   10000000,
                                             20000000, 50000000, 100000000, 200000000, 500000000};
  return start[std::clamp(i, 0, kGauges - 1)];
}

namespace {
bool rowFirst(int32_t i) { return i % 5 == 0; }
}  // namespace

GaugeSet gaugeLayout(int32_t M, double y0) {
  GaugeSet g;
  for (int32_t i = 0; i < kGauges; ++i) {
    const int64_t start = gaugeStart(i);
    if (M <= start) continue;
    g.shown[i] = true;
    // A row's first gauge starts full and stands for all the HP above its start: 15000 HP gives
    // gauge 5 a span of 5000. Other gauges keep their capacity: with 5000 HP gauge 3 is on top at
    // 1000 / 2000 = 0.5.
    if (rowFirst(i) || i == kGauges - 1) {
      g.fill[i] = 1;
      g.span = int64_t(M) - start;
    } else {
      g.fill[i] = std::min(1.0, double(int64_t(M) - start) / gaugeCapacity(i));
      g.span = gaugeCapacity(i);
    }
    g.top = i;
  }
  // Keeps the span usable as a divisor when no gauge is shown.
  if (M <= 0) g.span = 1;
  g.shownFill = g.fill[g.top];
  g.rows = 1;
  for (int32_t r = 1; r < 4; ++r)
    if (g.shown[r * 5]) g.rows = r + 1;
  const double gap = g.rows == 4 ? 20 : 30;
  for (int32_t r = 0; r < g.rows; ++r) g.rowY[r] = y0 - gap * (g.rows - 1 - r);
  return g;
}

void gaugeStep(GaugeSet& g, int32_t enehp, int32_t M) {
  const double divisor = g.top == kGauges - 1 ? double(M) - 500000000.0 : double(g.span);
  const double r = divisor > 0 ? (double(enehp) - gaugeStart(g.top)) / divisor : 0;
  // r falls below 0 once the HP is under this gauge's start, which lets the fill reach 0 and the
  // gauge be given up.
  if (g.shownFill > r) g.shownFill = std::max(r, g.shownFill - ((g.shownFill - r) * 0.3 + 0.01));
  if (g.shownFill <= 0) {
    g.shown[g.top] = false;
    g.fill[g.top] = 0;
    if (g.top > 0) {
      // One call gives up one gauge at most; a large hit goes on from a full gauge on the next
      // call.
      --g.top;
      g.shownFill = 1;
      g.span = gaugeCapacity(g.top);
    }
  }
  g.fill[g.top] = g.shown[g.top] ? g.shownFill : 0;
}

int32_t typeStep(int32_t count, int32_t length) {
  // The count runs on to length + 5, so a caller must not use it unchecked as a text position.
  if (count >= length + 5) return count;
  ++count;
  if (length - count > 50) ++count;
  if (length - count > 30) ++count;
  if (length - count > 10) ++count;
  return count;
}

}  // namespace zen::battle
