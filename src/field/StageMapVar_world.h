#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace zen {

// One map block as the world is laid out: where it sits on the 100 x 30 grid, how big it is
// in cells, its zone grid (rows of zone digits, top row first, separated by spaces) and its
// zones as [suitable level, label x %, label y %]. Lattice blocks carry no zones of their own
// and all use the shared lattice set.
struct WorldBlockRow {
  int32_t block;
  int32_t column;
  int32_t row;
  int32_t width;
  int32_t height;
  const char* zoneGrid;
  bool lattice;
  std::vector<std::array<int32_t, 3>> zones;
};

// The 68 blocks in number order.
const std::vector<WorldBlockRow>& worldBlockRows();
// The ten zones shared by the lattice blocks 17 to 55.
const std::vector<std::array<int32_t, 3>>& latticeZoneRecords();

}  // namespace zen
