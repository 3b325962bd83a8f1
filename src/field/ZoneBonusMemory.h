#pragma once
#include <cstdint>
#include <vector>

namespace zen {

class KeyValueStore;

// The zone bonuses of the block the hero is in and of the two blocks visited before it. A
// zone's record is kind x 10 + uses left (uses 1..9, kind 0..16), 0 for no bonus; a record
// never keeps a kind with no uses.
class ZoneBonusMemory {
 public:
  static constexpr int32_t Slots = 3;
  static constexpr int32_t Zones = 10;
  static constexpr int32_t Kinds = 17;

  // Block of each slot: 0 the current block, 1 and 2 the ones before it; -1 none.
  std::vector<int32_t> BonasDataMapNum = std::vector<int32_t>(Slots, -1);
  std::vector<int32_t> StageLvBonasData1 = std::vector<int32_t>(Zones, 0);
  std::vector<int32_t> StageLvBonasData2 = std::vector<int32_t>(Zones, 0);
  std::vector<int32_t> StageLvBonasData3 = std::vector<int32_t>(Zones, 0);

  static int32_t kind(int32_t record) { return record / 10; }
  static int32_t uses(int32_t record) { return record % 10; }
  // The record after one use: one use fewer, and 0 once the last use is gone.
  static int32_t useOne(int32_t record);

  // A new run starts in block 1 with a combo-and-critical bonus of 5 uses on zone 0. The
  // records of slots 1 and 2 are left as they are; they belong to no block.
  void newRun();
  // At the start of every block load: brings the loaded block's records into slot 0, keeping
  // the last two blocks. Reloading the current block changes nothing.
  void rotate(int32_t loadedBlock);

  // 0 loads from the store (missing or unusable values fall back to -1 and 0), 1 stores and
  // flushes.
  void sodataFunc_MapCH(int32_t syu, KeyValueStore& so);
};

}  // namespace zen
