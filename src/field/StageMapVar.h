#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "field/StageMapVar_world.h"
#include "platform/display/Sprite.h"

namespace zen {

class BitmapData;
class Game;

// Base of the field screen, and the field's own layer: the world tables (the 100 x 30 grid
// of cells, block origins, zone grids and zone records) built once at start-up and never
// changed afterwards, except for the load state of the cells. The field screen derives
// from it.
class StageMapVar : public Sprite {
 public:
  // [block, origin column, origin row, column in block, row in block, width, height,
  //  load state, spare]; nine zeros for a cell outside every block.
  using CellRecord = std::array<int32_t, 9>;
  // [suitable level, label x %, label y %]
  using ZoneRecord = std::array<int32_t, 3>;

  static constexpr int32_t MapTimes = 68;
  static constexpr int32_t GridRows = 100;
  static constexpr int32_t GridColumns = 30;

  explicit StageMapVar(Game* ga);
  ~StageMapVar() override = default;
  StageMapVar(const StageMapVar&) = delete;
  StageMapVar& operator=(const StageMapVar&) = delete;

  // Per block (index block - 1), per zone: the zone's suitable level and label point. Read by
  // the battle and the enemy catalogue as StageLvData[block - 1][zone][0].
  std::vector<std::vector<ZoneRecord>> StageLvData;

  // Checked look-ups for numbers that come from outside the tables (a saved position, a
  // saved block): outside the world they trace and answer a neutral value.
  static bool isBlock(int32_t num) { return num >= 1 && num <= MapTimes; }
  const CellRecord& cellRecord(int32_t row, int32_t column) const;  // nine zeros outside
  int32_t suitableLevel(int32_t block, int32_t zone) const;         // 0 outside
  int32_t zoneCount(int32_t block) const;                           // 0 outside

 protected:
  Game* ga;
  std::vector<std::vector<CellRecord>> StageMapData;      // [row][column]
  // The cell pictures of the world grid, [row][column]; a cell without a picture holds a
  // 1 x 1 placeholder, never nothing.
  std::vector<std::vector<std::shared_ptr<BitmapData>>> StageMapBitD;
  std::vector<std::array<int32_t, 2>> StageMapPointData;  // [block] = {column, row}
  std::vector<std::string> BonasTxt;                      // filled per run, by kind
  std::vector<std::vector<std::vector<int32_t>>> StageLvMap;  // [block - 1][row][column]

  // Builds every table from the given block rows, reporting faults on the trace. Format runs
  // it on the game's own world; tests run it on small faulty worlds.
  void FormatTables(const std::vector<WorldBlockRow>& rows);

 private:
  void Format();
  void StageMapDataSetFunc(int32_t num, int32_t x, int32_t y, int32_t w, int32_t h);
};

}  // namespace zen
