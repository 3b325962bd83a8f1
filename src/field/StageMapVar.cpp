/*
 * Turns the world's block rows into the field's lookup tables at construction. One pass fills the
 * zone grids and records, a second stamps each block's rectangle onto the cell grid, and a last
 * one compares grids with records. A fault is traced and the build carries on. The checked
 * look-ups read the finished tables and answer zero outside them. Cells without a picture point to
 * shared placeholders, which disposal has to leave alone.
 */
#include "field/StageMapVar.h"

#include <algorithm>
#include <sstream>

#include "platform/base/Trace.h"
#include "platform/display/BitmapData.h"
#include "platform/render/Renderer.h"

namespace zen {

namespace {

// Whitespace ends a row and each character is one cell: "001 012" gives {0,0,1} and {0,1,2}. A
// character that is no digit becomes zone 0, and null text gives an empty grid.
std::vector<std::vector<int32_t>> parseZoneGrid(const char* text) {
  std::vector<std::vector<int32_t>> grid;
  std::istringstream in(text ? text : "");
  std::string row;
  while (in >> row) {
    std::vector<int32_t> cells;
    for (char c : row) cells.push_back(c >= '0' && c <= '9' ? c - '0' : 0);
    grid.push_back(std::move(cells));
  }
  return grid;
}

std::string joined(std::initializer_list<int32_t> values) {
  std::string s;
  for (int32_t v : values) s += " " + std::to_string(v);
  return s;
}

}  // namespace

StageMapVar::~StageMapVar() = default;

StageMapVar::StageMapVar(Game* ga) : ga(ga) { Format(); }

const std::shared_ptr<BitmapData>& StageMapVar::blankCell(bool letGo) {
  static const auto never = std::make_shared<BitmapData>(1, 1, false, 0xFF000000);
  static const auto released = std::make_shared<BitmapData>(1, 1, false, 0xFF101010);
  return letGo ? released : never;
}

void StageMapVar::disposeCell(const std::shared_ptr<BitmapData>& cell) {
  // Compares pointers, not pixels: disposing a placeholder would hit every other cell that shares
  // it.
  if (cell && cell != blankCell(false) && cell != blankCell(true)) cell->dispose();
}

void StageMapVar::Format() {
  StageMapBitD.assign(GridRows, std::vector<std::shared_ptr<BitmapData>>(GridColumns, blankCell(false)));
  FormatTables(worldBlockRows());
}

void StageMapVar::FormatTables(const std::vector<WorldBlockRow>& rows) {
  // Indexed by the block number itself, hence the extra entry; index 0 stays unused. The StageLv
  // tables use block - 1.
  StageMapPointData.assign(MapTimes + 1, {0, 0});
  StageMapData.assign(GridRows, std::vector<CellRecord>(GridColumns, CellRecord{}));
  StageLvMap.assign(MapTimes, {});
  StageLvData.assign(MapTimes, {});

  for (const WorldBlockRow& r : rows) {
    if (!isBlock(r.block)) continue;
    StageLvMap[r.block - 1] = parseZoneGrid(r.zoneGrid);
    StageLvData[r.block - 1] = r.lattice ? latticeZoneRecords() : r.zones;
  }
  for (const WorldBlockRow& r : rows) {
    if (isBlock(r.block)) StageMapDataSetFunc(r.block, r.column, r.row, r.width, r.height);
  }

  for (int32_t n = 1; n <= MapTimes; ++n) {
    const auto& grid = StageLvMap[n - 1];
    // Starting at -1 makes an empty grid expect zero records; a grid whose highest digit is 3
    // expects four.
    int32_t highest = -1;
    bool ragged = false;
    for (const auto& row : grid) {
      if (row.size() != grid[0].size()) ragged = true;
      for (int32_t z : row) highest = std::max(highest, z);
    }
    if (ragged) Trace::line("StageLvMapの縦と横の数が合わない:2" + joined({n}));
    // The lattice blocks deliberately carry zones their small grids never use.
    if (n >= 17 && n <= 56) continue;
    const auto count = static_cast<int32_t>(StageLvData[n - 1].size());
    if (count != highest + 1) {
      Trace::line("StageLvMapとStageLvDataのLVの数が合わない" + joined({n}));
    } else if (count >= 11) {
      Trace::line("LVの数が11を超えている" + joined({n}));
    }
  }
}

void StageMapVar::StageMapDataSetFunc(int32_t num, int32_t x, int32_t y, int32_t w, int32_t h) {
  // Has no range check of its own: num must be 1..68, which FormatTables tests before calling.
  StageMapPointData[num] = {x, y};
  for (int32_t iy = 0; iy < h; ++iy) {
    for (int32_t ix = 0; ix < w; ++ix) {
      const int32_t row = y + iy;
      const int32_t column = x + ix;
      if (row < 0 || row >= GridRows || column < 0 || column >= GridColumns) {
        Trace::line("エラー:StageMapDataSetFunc(),範囲外" + joined({num, ix, iy}));
        // Drops this cell only; the part of the block inside the grid is still placed.
        continue;
      }
      CellRecord& cell = StageMapData[row][column];
      // A non-zero block number means the cell is taken. After the trace, the later row overwrites
      // it.
      if (cell[0] != 0) Trace::line("エラー:StageMapDataSetFunc(),pointxyが被ってる" + joined({num, ix, iy}));
      cell = {num, x, y, ix, iy, w, h, 0, 0};
    }
  }
}

const StageMapVar::CellRecord& StageMapVar::cellRecord(int32_t row, int32_t column) const {
  // Static because the function returns a reference, which must outlive the call.
  static const CellRecord outside{};
  if (row < 0 || row >= GridRows || column < 0 || column >= GridColumns) {
    Trace::line("エラー:StageMapData:Not_cell" + joined({column, row}));
    return outside;
  }
  return StageMapData[row][column];
}

int32_t StageMapVar::suitableLevel(int32_t block, int32_t zone) const {
  // isBlock comes first so that block - 1 is a valid index when the size is read.
  if (!isBlock(block) || zone < 0 || zone >= static_cast<int32_t>(StageLvData[block - 1].size())) {
    Trace::line("エラー:StageLvData:Not_num" + joined({block, zone}));
    return 0;
  }
  return StageLvData[block - 1][zone][0];
}

int32_t StageMapVar::zoneCount(int32_t block) const {
  if (!isBlock(block)) {
    Trace::line("エラー:StageLvData:Not_num" + joined({block}));
    return 0;
  }
  return static_cast<int32_t>(StageLvData[block - 1].size());
}

}  // namespace zen
