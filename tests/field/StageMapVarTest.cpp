/*
 * Checks the world tables that StageMapVar builds: which block owns each grid cell, where each
 * block starts, and which zones and levels it has. Read-only tests share one const instance from
 * world(), while tests of construction or of faulty rows build their own World. Diagnostics are
 * observed by putting a capturing sink on Trace, so a test can require silence for good data and a
 * particular message for bad data. Block numbers index StageMapPointData directly, but StageLvMap
 * and StageLvData at the number minus one.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "field/StageMapVar.h"
#include "platform/base/Trace.h"
#include "platform/display/BitmapData.h"

using namespace zen;

namespace {

// Captures trace lines for the life of the object.
struct TraceCapture {
  std::vector<std::string> lines;
  // The sink holds a raw pointer to this object, so the object must stay where it was made and the
  // destructor must unset the sink before lines is destroyed. Only one capture can be active at a
  // time: a second one replaces the first one's sink and leaves none behind.
  TraceCapture() {
    Trace::setSink([this](const std::string& s) { lines.push_back(s); });
  }
  ~TraceCapture() { Trace::setSink({}); }
  // Matches any part of a line, so a test can give just the stable piece of a message.
  bool any(const std::string& part) const {
    for (const auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
};

// Opens the protected tables to the tests.
struct World : StageMapVar {
  World() : StageMapVar(nullptr) {}
  using StageMapVar::FormatTables;
  using StageMapVar::StageLvMap;
  using StageMapVar::StageMapBitD;
  using StageMapVar::StageMapData;
  using StageMapVar::StageMapPointData;
};

// Built on first use and then shared by the tests, hence const. A test that needs to alter tables
// makes its own World.
const World& world() {
  static World w;
  return w;
}

}  // namespace

TEST(StageMapVar, BuildsTheGameWorldWithoutDiagnostics) {
  TraceCapture trace;
  World w;
  // The streamed message is evaluated only when the expectation fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(trace.lines.empty()) << trace.lines.front();
}

// A cell record holds the block, the block's first column and row, the cell's column and row
// within the block, and the block's width and height in cells. For grid row 25, column 12 it is 8,
// 10, 24, 2, 1, 4, 3: column 10 + 2 = 12 and row 24 + 1 = 25.
TEST(StageMapVar, EveryBlockCoversItsRectangleAndNothingElse) {
  const World& w = world();
  std::map<int32_t, int32_t> cellsOf;
  for (int32_t row = 0; row < StageMapVar::GridRows; ++row) {
    for (int32_t col = 0; col < StageMapVar::GridColumns; ++col) {
      const auto& c = w.StageMapData[row][col];
      if (c[0] == 0) {
        // A cell outside every block must be zero in all its fields, not just in the block number.
        EXPECT_EQ(c, StageMapVar::CellRecord{}) << col << "," << row;
        continue;
      }
      ++cellsOf[c[0]];
      EXPECT_EQ(c[1], w.StageMapPointData[c[0]][0]);
      EXPECT_EQ(c[2], w.StageMapPointData[c[0]][1]);
      EXPECT_EQ(col, c[1] + c[3]);
      EXPECT_EQ(row, c[2] + c[4]);
      EXPECT_TRUE(c[3] >= 0 && c[3] < c[5] && c[4] >= 0 && c[4] < c[6]);
      EXPECT_EQ(c[7], 0);
      EXPECT_EQ(c[8], 0);
    }
  }
  ASSERT_EQ(cellsOf.size(), 68u);
  // A cell taken twice would leave its first block short of cells.
  for (const auto& r : worldBlockRows()) EXPECT_EQ(cellsOf[r.block], r.width * r.height) << r.block;
  EXPECT_EQ(w.StageMapPointData[0], (std::array<int32_t, 2>{0, 0}));
}

TEST(StageMapVar, EveryCellStartsWithABlackPlaceholder) {
  const World& w = world();
  ASSERT_EQ(w.StageMapBitD.size(), 100u);
  std::set<const BitmapData*> distinct;
  for (const auto& row : w.StageMapBitD) {
    ASSERT_EQ(row.size(), 30u);
    for (const auto& cell : row) {
      ASSERT_TRUE(cell);
      EXPECT_EQ(cell->width(), 1);
      EXPECT_EQ(cell->height(), 1);
      EXPECT_EQ(cell->getPixel32(0, 0), 0xFF000000u);
      distinct.insert(cell.get());
    }
  }
  // One placeholder stands in every cell: never drawn into, and never disposed when a cell
  // gets a picture of its own or lets one go (the field's tests release cells around it).
  EXPECT_EQ(distinct.size(), 1u);
}

// With the outermost rows and columns empty, any cell of a block has a neighbour inside the grid
// on all four sides.
TEST(StageMapVar, BlocksKeepAnEmptyBorderToTheGridEdge) {
  const World& w = world();
  for (int32_t row = 0; row < StageMapVar::GridRows; ++row) {
    EXPECT_EQ(w.StageMapData[row][0][0], 0);
    EXPECT_EQ(w.StageMapData[row][StageMapVar::GridColumns - 1][0], 0);
  }
  for (int32_t col = 0; col < StageMapVar::GridColumns; ++col) {
    EXPECT_EQ(w.StageMapData[0][col][0], 0);
    EXPECT_EQ(w.StageMapData[StageMapVar::GridRows - 1][col][0], 0);
  }
}

TEST(StageMapVar, ZoneGridsAndZoneRecordsAgree) {
  const World& w = world();
  int32_t records = 0;
  for (int32_t n = 1; n <= StageMapVar::MapTimes; ++n) {
    const auto& grid = w.StageLvMap[n - 1];
    const auto& zones = w.StageLvData[n - 1];
    records += static_cast<int32_t>(zones.size());
    // These two assertions also guarantee that the set of used zones is not empty, which reading
    // its last element below depends on.
    ASSERT_GE(grid.size(), 2u) << n;
    ASSERT_GE(grid[0].size(), 2u) << n;
    std::set<int32_t> used;
    for (const auto& row : grid) {
      EXPECT_EQ(row.size(), grid[0].size()) << n;
      used.insert(row.begin(), row.end());
    }
    EXPECT_LE(zones.size(), 10u) << n;
    // The set is sorted, so its last element is the highest zone number in the grid, and it must
    // have a record.
    EXPECT_LT(*used.rbegin(), static_cast<int32_t>(zones.size())) << n;
    // Outside blocks 17 to 56 the zone numbers run from 0 without gaps and each record is used:
    // block 1 has six records, so its grid uses 0 to 5. Blocks 17 to 55 all carry the same ten
    // lattice records, whatever their grids use.
    if (n < 17 || n > 56) {
      EXPECT_EQ(static_cast<int32_t>(used.size()), *used.rbegin() + 1) << n;
      EXPECT_EQ(used.size(), zones.size()) << n;
    }
  }
  // The 39 lattice blocks account for 390 of these, the other blocks for 128.
  EXPECT_EQ(records, 518);
}

TEST(StageMapVar, SampleCellsAndZones) {
  const World& w = world();
  EXPECT_EQ(w.StageMapData[0][0][0], 0);
  EXPECT_EQ(w.StageMapData[25][12], (StageMapVar::CellRecord{8, 10, 24, 2, 1, 4, 3, 0, 0}));
  // Under block 15 (columns 10 to 13, rows 33 to 35).
  EXPECT_EQ(w.StageMapData[36][10][0], 0);
  EXPECT_EQ(w.StageMapData[36][11][0], 16);
  EXPECT_EQ(w.StageMapData[36][12][0], 16);
  EXPECT_EQ(w.StageMapData[36][13][0], 59);
  EXPECT_EQ(w.StageMapData[36][14][0], 59);
  // The start of a new run: column 1, row 2 of block 1.
  EXPECT_EQ(w.StageMapData[12][11][0], 1);

  for (int32_t room : {13, 14}) {
    EXPECT_EQ(w.StageLvData[room - 1], (std::vector<StageMapVar::ZoneRecord>{{0, -100, -100}}));
  }
  // Indexes 5 and 6 are blocks 6 and 7: the same zone layout with different levels.
  EXPECT_EQ(w.StageLvMap[5], w.StageLvMap[6]);
  EXPECT_EQ(w.StageLvData[5].front()[0], 2400);
  EXPECT_EQ(w.StageLvData[5].back()[0], 5200);
  EXPECT_EQ(w.StageLvData[6].front()[0], 7000);
  EXPECT_EQ(w.StageLvData[6].back()[0], 5200);
  EXPECT_EQ(w.StageLvData[64][1], (StageMapVar::ZoneRecord{75000, -100, -100}));
  EXPECT_EQ(w.StageLvData[63][1], (StageMapVar::ZoneRecord{50000, 80, 83}));
  EXPECT_EQ(w.StageLvData[0][0][0], 1);
  EXPECT_EQ(w.StageLvData[67][2][0], 93333);
}

TEST(StageMapVar, Block57IsALatinSquareOfOneLevel) {
  const World& w = world();
  const auto& grid = w.StageLvMap[56];
  ASSERT_EQ(grid.size(), 7u);
  for (std::size_t i = 0; i < 7; ++i) {
    std::set<int32_t> row(grid[i].begin(), grid[i].end()), col;
    // A set drops repeats, so seven different values from seven cells mean that no zone occurs
    // twice in the column.
    for (std::size_t j = 0; j < 7; ++j) col.insert(grid[j][i]);
    EXPECT_EQ(row, (std::set<int32_t>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(col, row);
  }
  ASSERT_EQ(w.StageLvData[56].size(), 7u);
  for (const auto& z : w.StageLvData[56]) EXPECT_EQ(z, (StageMapVar::ZoneRecord{37777, -100, -100}));
}

TEST(StageMapVar, LatticeBlocksReportAllTenLatticeZones) {
  const World& w = world();
  for (int32_t n = 17; n <= 55; ++n) {
    ASSERT_EQ(w.StageLvData[n - 1], latticeZoneRecords()) << n;
    EXPECT_EQ(w.StageLvMap[n - 1].size(), 2u);
  }
  EXPECT_EQ(latticeZoneRecords().size(), 10u);
  EXPECT_EQ(latticeZoneRecords()[7][0], 25555);
  EXPECT_NE(w.StageLvData[55], latticeZoneRecords());  // block 56 has its own
}

TEST(StageMapVar, FaultyTablesAreReportedAndBuiltAnyway) {
  TraceCapture trace;
  World w;
  // Drops whatever construction traced, so the lines checked below come from the faulty rows
  // alone.
  trace.lines.clear();
  w.FormatTables({
      {1, 2, 2, 2, 2, "01 10", false, {{5, 0, 0}, {6, 0, 0}}},
      {2, 3, 3, 2, 2, "00 00", false, {{7, 0, 0}}},                       // overlaps block 1
      {3, 8, 8, 1, 1, "012 01", false, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}},  // ragged grid
      {4, 10, 10, 1, 1, "00 01", false, {{1, 0, 0}}},                     // one zone short
      {5, 12, 12, 1, 1, "00 00", false, std::vector<StageMapVar::ZoneRecord>(11, {1, 0, 0})},
      {6, 29, 99, 2, 2, "00 00", false, {{1, 0, 0}}},  // runs off the grid
  });
  // Block 1 covers columns and rows 2 to 3 and block 2 covers 3 to 4, so they meet at column 3,
  // row 3, which is block 2's own cell 0, 0.
  EXPECT_TRUE(trace.any("エラー:StageMapDataSetFunc(),pointxyが被ってる 2 0 0"));
  EXPECT_EQ(w.StageMapData[3][3][0], 2);  // the later block takes the cell
  EXPECT_TRUE(trace.any("StageLvMapの縦と横の数が合わない:2 3"));
  EXPECT_TRUE(trace.any("StageLvMapとStageLvDataのLVの数が合わない 4"));
  EXPECT_TRUE(trace.any("StageLvMapとStageLvDataのLVの数が合わない 5"));
  // Of this 2 by 2 block only the first cell lies on the 30 by 100 grid. It is still written, and
  // the block keeps its starting point.
  EXPECT_EQ(w.StageMapData[99][29][0], 6);
  EXPECT_EQ(w.StageMapPointData[6], (std::array<int32_t, 2>{29, 99}));
}

TEST(StageMapVar, CheckedLookUpsRejectNumbersOutsideTheWorld) {
  // Fetched before the capture starts, so that building the shared world cannot add lines to it.
  const World& w = world();
  TraceCapture trace;
  EXPECT_EQ(w.cellRecord(25, 12)[0], 8);
  EXPECT_EQ(w.suitableLevel(68, 2), 93333);
  EXPECT_EQ(w.zoneCount(1), 6);
  EXPECT_TRUE(trace.lines.empty());

  struct Cell { int32_t row, col; };
  // One step past each edge of the grid, then the lowest 32-bit value, written as a subtraction
  // because 2147483648 does not fit an int.
  for (const Cell c : {Cell{-1, 5}, Cell{100, 5}, Cell{5, -1}, Cell{5, 30}, Cell{-2147483647 - 1, 0}}) {
    trace.lines.clear();
    EXPECT_EQ(w.cellRecord(c.row, c.col), StageMapVar::CellRecord{});
    EXPECT_TRUE(trace.any("エラー:")) << c.row << "," << c.col;
  }
  struct Zone { int32_t block, zone; };
  // Block 1 has zones 0 to 5 and block 13 only zone 0, so 6 and 1 are the first numbers past their
  // ends.
  for (const Zone z : {Zone{0, 0}, Zone{69, 0}, Zone{1, 6}, Zone{1, -1}, Zone{13, 1}}) {
    // Cleared on each pass, or an earlier error would satisfy the check for a look-up that
    // reported nothing.
    trace.lines.clear();
    EXPECT_EQ(w.suitableLevel(z.block, z.zone), 0);
    EXPECT_TRUE(trace.any("エラー:")) << z.block << "," << z.zone;
  }
  for (int32_t b : {0, -1, 69}) EXPECT_EQ(w.zoneCount(b), 0);
}
