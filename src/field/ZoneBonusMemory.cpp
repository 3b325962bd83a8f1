#include "field/ZoneBonusMemory.h"

#include <string>
#include <utility>

#include "platform/base/Trace.h"
#include "platform/store/KeyValueStore.h"

namespace zen {

namespace {

bool validRecord(int32_t r) {
  return r == 0 || (r > 0 && ZoneBonusMemory::kind(r) < ZoneBonusMemory::Kinds && ZoneBonusMemory::uses(r) >= 1);
}

bool validSlotBlock(int32_t b) { return b == -1 || (b >= 1 && b <= 68); }

// Place by place from the stored vector; a place that is missing or not a value the field can
// hold takes the default, so a damaged save cannot name a block or a kind that does not exist.
void loadVector(const KeyValueStore& so, const std::string& key, std::vector<int32_t>& field,
                int32_t fallback, bool (*valid)(int32_t)) {
  const auto stored = so.getIntVector(key);
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (!stored || i >= stored->size()) {
      field[i] = fallback;
      continue;
    }
    const int32_t v = (*stored)[i];
    if (!valid(v)) {
      Trace::line("エラー:" + key + ":Not_num " + std::to_string(v));
      field[i] = fallback;
    } else {
      field[i] = v;
    }
  }
}

}  // namespace

int32_t ZoneBonusMemory::useOne(int32_t record) {
  if (uses(record) < 1) return record;
  const int32_t after = record - 1;
  return uses(after) == 0 ? 0 : after;
}

void ZoneBonusMemory::newRun() {
  BonasDataMapNum.assign(Slots, -1);
  BonasDataMapNum[0] = 1;
  StageLvBonasData1.assign(Zones, 0);
  StageLvBonasData1[0] = 25;
}

void ZoneBonusMemory::rotate(int32_t loadedBlock) {
  auto& m = BonasDataMapNum;
  // The block may come from a saved position; a number that names no block must not take
  // a slot (nor match an empty one).
  if (!(loadedBlock >= 1 && loadedBlock <= 68)) {
    Trace::line("エラー:BonasDataMapNum:Not_num " + std::to_string(loadedBlock));
    return;
  }
  if (m[0] == loadedBlock) return;
  if (m[2] == loadedBlock) {
    m = {loadedBlock, m[0], m[1]};
    std::swap(StageLvBonasData1, StageLvBonasData3);  // 1 <- old 3, 3 <- old 1
    std::swap(StageLvBonasData2, StageLvBonasData3);  // 2 <- old 1, 3 <- old 2
  } else if (m[1] == loadedBlock) {
    std::swap(m[0], m[1]);
    std::swap(StageLvBonasData1, StageLvBonasData2);
  } else {
    m = {loadedBlock, m[0], m[1]};
    StageLvBonasData3 = std::move(StageLvBonasData2);
    StageLvBonasData2 = std::move(StageLvBonasData1);
    StageLvBonasData1.assign(Zones, 0);
  }
}

void ZoneBonusMemory::sodataFunc_MapCH(int32_t syu, KeyValueStore& so) {
  if (syu == 0) {
    loadVector(so, "BonasDataMapNum", BonasDataMapNum, -1, validSlotBlock);
    loadVector(so, "StageLvBonasData1", StageLvBonasData1, 0, validRecord);
    loadVector(so, "StageLvBonasData2", StageLvBonasData2, 0, validRecord);
    loadVector(so, "StageLvBonasData3", StageLvBonasData3, 0, validRecord);
  } else if (syu == 1) {
    so.set("BonasDataMapNum", BonasDataMapNum);
    so.set("StageLvBonasData1", StageLvBonasData1);
    so.set("StageLvBonasData2", StageLvBonasData2);
    so.set("StageLvBonasData3", StageLvBonasData3);
    so.flush();
  }
}

}  // namespace zen
