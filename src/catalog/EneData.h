#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalog/EneLoadReceiver.h"
#include "catalog/EneRow.h"
#include "field/StageMapVar.h"

namespace zen {

class BitmapData;
class Game;
class GameVar;

// What eneload reads and marks outside the catalogue: the field's zone records
// (StageLvData[block - 1][zone][0] is the suitable level), the cross-run record's found-marks
// of bosses, and the run's mode (1 a hard run).
struct EneLoadState {
  const std::vector<std::vector<StageMapVar::ZoneRecord>>* StageLvData = nullptr;
  std::vector<int32_t>* HakkenbossV = nullptr;
  int32_t hardmode = 0;
};

// The enemy catalogue: turns one encounter (boss number, or block and zone) into one enemy row
// and hands it to the battle.
class EneData {
 public:
  explicit EneData(EneLoadReceiver* battlevar);

  // -1 before a row is chosen; -2 when the row's pEXP is the EXP itself; else the zone's EXP
  // multiplier. The battle reads it while eneLoad runs.
  int32_t tekiseiLvBai = -1;

  // Chooses one row and hands it to the battle exactly once; returns the row's index within
  // its zone list (for a boss or special row: eneSyu unchanged). eneSyu forces an index, -1
  // draws one. A boss number or forced index that the catalogue does not hold (a damaged save)
  // is traced and replaced by a fresh draw for the block and zone; a block or zone that does
  // not exist is traced and hands nothing over (result -1).
  int32_t eneload(const EneLoadState& state, int32_t BossSyu, int32_t map, int32_t lv,
                  int32_t eneSyu);
  // The same through the hub: the found-marks of the cross-run record, the run's mode from the
  // run state, and the zone records of the field (the hub's stagemap).
  int32_t eneload(Game* ga, int32_t BossSyu, int32_t map, int32_t lv, int32_t eneSyu);
  int32_t eneload(GameVar* ga, const StageMapVar* stagemap, int32_t BossSyu, int32_t map,
                  int32_t lv, int32_t eneSyu);

  // Makes the bitmap for a picture class name, by default a fresh bitmap of the generated
  // enemy picture: the battle owns and frees it. Replaceable, e.g. to record names in tests.
  std::function<std::shared_ptr<BitmapData>(const std::string& picture)> pictureMaker;

  // Gold of the money bosses 40 to 42 at suitable level L.
  static int32_t moneyBossGold(int32_t BossSyu, int32_t hardmode, int32_t L);
  // The row a boss number has in this run mode, or nullptr when it has none.
  static const EneRow* bossRow(int32_t BossSyu, int32_t hardmode);

 private:
  EneLoadReceiver* battlevar_;

  void eneLoad(const EneRow& row, int32_t G);
};

}  // namespace zen
