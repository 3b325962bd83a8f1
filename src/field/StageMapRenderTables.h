#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/display/ColorTransform.h"

namespace zen {

// A boss mark drawn on a block while its boss is not beaten.
struct BossMarkRow {
  int32_t block;
  int32_t boss;
  const char* picture;
  double x, y;       // centre in block-picture pixels
  double scale;      // of the boss picture
  double ringFactor; // ring size against the boss's drawn width
  std::optional<ColorTransform> ringTint;
};

// The weather of a block: its fog kind, the tints of the two layers and their clock speeds.
struct FogRow {
  int32_t kind;
  std::optional<ColorTransform> tint1, tint2;
  int32_t speed1, speed2;
};

const std::vector<BossMarkRow>& bossMarkRows();
// The fog of block num (1..68); nullptr outside.
const FogRow* fogRow(int32_t num);

}  // namespace zen
