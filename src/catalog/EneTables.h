#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "catalog/EneRow.h"

namespace zen {

// A run of rows with the EXP multiplier they are read with: a zone's own list, or a level
// group that several zones call with weights of their own.
struct EneRowGroup {
  std::string name;           // for diagnostics: "1-0", "15-1_2", "17-8", "map47500", ...
  int32_t tekiseiLvBai = -2;  // -2: each row's pEXP is the EXP itself
  std::vector<EneRow> rows;
};

// What one zone draws from in one run mode: a group of the table and the weights of this call.
struct EneZoneList {
  int32_t group = 0;             // index into EneZoneTable::groups
  std::vector<int32_t> weights;  // one per row of the group; empty when draw is false
  bool draw = true;              // false: the single row is handed over without a draw
};

// The ordinary encounters: blocks[block - 1][zone][mode], mode 0 a normal run, 1 a hard run.
struct EneZoneTable {
  std::vector<EneRowGroup> groups;
  std::vector<std::vector<std::array<EneZoneList, 2>>> blocks;
};

// A special enemy lured by a zone bonus (boss numbers 32 to 90).
struct EneSpecial {
  int32_t BossSyu = 0;
  int32_t run = 0;  // 0 normal run, 1 hard run, 2 both
  EneRow row;
};

// A map boss (boss numbers 0 to 24), one row for both run modes.
struct EneMapBoss {
  int32_t BossSyu = 0;
  int32_t block = 0;  // the block its mark is drawn on
  EneRow row;
};

const EneZoneTable& eneZoneTable();                // EneData_zones.cpp
const std::vector<EneSpecial>& eneSpecialTable();  // EneData_bonusEnemies.cpp
const std::vector<EneMapBoss>& eneMapBossTable();  // EneData_bosses.cpp

}  // namespace zen
