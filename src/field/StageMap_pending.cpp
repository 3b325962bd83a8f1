// Placeholders for entry points of the walking, encounter, bonus and flow code that the
// loader calls, so that it links while those are being written. Each is weak: the real
// definition replaces it. Delete an entry here once its real one exists.
#include "field/StageMap.h"

#define ZEN_PENDING __attribute__((weak))

namespace zen {

ZEN_PENDING void StageMap::MapEEF(Event&) {}
ZEN_PENDING void StageMap::BattleReStertFunc() {}
ZEN_PENDING void StageMap::MapEEFStartChecks() {}
ZEN_PENDING void StageMap::StageSLVGetSetting(int32_t) {}
ZEN_PENDING void StageMap::MenuMouseDown(MouseEvent&) {}
ZEN_PENDING void StageMap::KyouseiEnkauntoMouseDown(MouseEvent&) {}
ZEN_PENDING void StageMap::BounasukaMMD(MouseEvent&) {}
ZEN_PENDING void StageMap::kikenFormat() {}
ZEN_PENDING void StageMap::kikenInitStart() {}
ZEN_PENDING void StageMap::kikenInitEnd() {}
ZEN_PENDING void StageMap::loadStepBattleEnd() {}

}  // namespace zen
