#pragma once
#include <array>
#include <cstdint>

namespace zen::battle {

// The player's HP display: the number and the bar's fill trail the real HP.
struct HpShown {
  int32_t number = 0;
  double fill = 1;
};
HpShown hpStep(HpShown shown, int32_t hp, int32_t hpm);

// The enemy's twenty stacked gauges, numbered 0 to 19 here (row = index / 5).
inline constexpr int32_t kGauges = 20;
struct GaugeSet {
  std::array<bool, kGauges> shown{};
  std::array<double, kGauges> fill{};
  int32_t top = 0;          // the gauge that drains
  int64_t span = 0;         // the HP its full width stands for
  double shownFill = 0;     // its displayed fill
  int32_t rows = 1;         // rows shown, 1 to 4
  std::array<double, 4> rowY{};
};
// Capacity (-1: the rest) and start of each gauge.
int64_t gaugeCapacity(int32_t i);
int64_t gaugeStart(int32_t i);
GaugeSet gaugeLayout(int32_t maxHp, double restingY = 300);
// One frame of draining towards the enemy's HP.
void gaugeStep(GaugeSet& g, int32_t enehp, int32_t maxHp);

// Message typing: the characters shown after one more frame of a message of `length`.
int32_t typeStep(int32_t count, int32_t length);

}  // namespace zen::battle
