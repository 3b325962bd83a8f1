#pragma once
#include <cstdint>

namespace zen::battle {

// The frame of an action on which its damage lands, for a sheet of n frames.
int32_t damageFrame(int32_t n);
// The intro's wipe width on frame f (0 to 7).
double introWipeWidth(int32_t f);
// The enemy's drop-in on intro frame f from y: its new y, and whether it has settled on 300.
struct DropIn {
  double y = 0;
  bool settled = false;
};
DropIn introEnemyStep(double y, int32_t f, double restY = 300);
// The first gauge row's width after intro frame f (from frame 8).
double introGaugeWidth(double width, int32_t f);
// The enemy's bobbing line.
double bobY(int32_t counter, double restY = 300);
// The paid full heal's cost.
int32_t healCost(int32_t gold, int32_t hpm);

// The hit numbers' places, from the base point and the enemy picture's displayed size.
int32_t damageNumberX(int32_t x, double W, double draw);
int32_t damageNumberY(int32_t y, bool critical, double draw);
int32_t comboNumberX(double draw);
int32_t comboNumberY(double eneY, double H, double draw);

}  // namespace zen::battle
