/*
 * Resolves an encounter to one catalogue row and passes it to the battle. The hub overloads gather
 * an EneLoadState and call the main eneload, which checks the zone, then takes either a boss row
 * or a row of the zone's list. Both paths set tekiseiLvBai before the private eneLoad calls the
 * receiver, because the battle reads it during that call.
 */
#include "catalog/EneData.h"

#include <string>

#include "assets/AssetRegistry.h"
#include "catalog/EneTables.h"
#include "catalog/Kakuritu.h"
#include "core/GData.h"
#include "core/Game.h"
#include "core/GameSaveData.h"
#include "core/GameVar.h"
#include "field/StageMap.h"
#include "platform/base/Numbers.h"
#include "platform/base/Trace.h"
#include "platform/display/BitmapData.h"

namespace zen {

namespace {

std::optional<EneDrop> slot(const std::vector<EneDrop>& drops, std::size_t i) {
  if (i < drops.size()) return drops[i];
  return std::nullopt;
}

}  // namespace

EneData::EneData(EneLoadReceiver* battlevar) : battlevar_(battlevar) {
  // An unknown picture name gives a null bitmap, and the row is still handed over with it.
  pictureMaker = [](const std::string& name) -> std::shared_ptr<BitmapData> {
    registerAllAssets();
    const std::optional<Image> img = AssetRegistry::instance().picture(name);
    return img ? BitmapData::fromImage(*img) : nullptr;
  };
}

int32_t EneData::eneload(Game* ga, int32_t BossSyu, int32_t map, int32_t lv, int32_t eneSyu) {
  return eneload(ga, ga ? static_cast<const StageMapVar*>(ga->stagemap.get()) : nullptr, BossSyu,
                 map, lv, eneSyu);
}

// Missing parts keep the defaults of EneLoadState: no stagemap ends in -1, no save record means no
// found-mark, and no gdata counts as a normal run.
int32_t EneData::eneload(GameVar* ga, const StageMapVar* stagemap, int32_t BossSyu, int32_t map,
                         int32_t lv, int32_t eneSyu) {
  EneLoadState state;
  if (stagemap) state.StageLvData = &stagemap->StageLvData;
  if (ga && ga->gamesavedata) state.HakkenbossV = &ga->gamesavedata->HakkenbossV;
  if (ga && ga->gdata) state.hardmode = ga->gdata->hardmode;
  return eneload(state, BossSyu, map, lv, eneSyu);
}

// Numbers from 32 up are looked up among the specials, where run 2 fits both modes; 0 to 31 among
// the map bosses, whatever the mode; negative ones have no row.
const EneRow* EneData::bossRow(int32_t BossSyu, int32_t hardmode) {
  if (BossSyu >= 32) {
    const int32_t run = hardmode == 1 ? 1 : 0;
    for (const EneSpecial& s : eneSpecialTable()) {
      if (s.BossSyu == BossSyu && (s.run == run || s.run == 2)) return &s.row;
    }
    return nullptr;
  }
  if (BossSyu >= 0) {
    for (const EneMapBoss& b : eneMapBossTable()) {
      if (b.BossSyu == BossSyu) return &b.row;
    }
  }
  return nullptr;
}

int32_t EneData::moneyBossGold(int32_t BossSyu, int32_t hardmode, int32_t L) {
  // Each step flattens the growth and works on the result of the one before. The pieces meet at
  // their limits, since 7500, 10000 and 15000 map to themselves. For L = 20000, m becomes 15000,
  // then 11000, and the last step is skipped; boss 40 in a normal run then gives 15000 + 5 * 11000
  // = 70000.
  int32_t m = L;
  if (m > 7500) m = toInt((3.0 * m + 15000) / 5);
  if (m > 10000) m = toInt((m + 40000.0) / 5);
  if (m > 15000) m = toInt((m + 60000.0) / 5);
  const bool hard = hardmode == 1;
  switch (BossSyu) {
    case 40: return hard ? toInt(50000 + 8.0 * m) : toInt(15000 + 5.0 * m);
    case 41: return hard ? toInt(100000 + 11.0 * m) : toInt(30000 + 7.5 * m);
    case 42: return hard ? toInt(200000 + 14.0 * m) : toInt(77777 + 10.0 * m);
    default: return 0;
  }
}

int32_t EneData::eneload(const EneLoadState& state, int32_t BossSyu, int32_t map, int32_t lv,
                         int32_t eneSyu) {
  // Reset first, so a failed call does not leave the multiplier of an earlier battle.
  tekiseiLvBai = -1;

  // The suitable level of the zone the battle began in; every branch needs the zone to exist.
  const EneZoneTable& zones = eneZoneTable();
  const auto* lvData = state.StageLvData;
  // Blocks count from 1 and zones from 0. The field's records and the catalogue are separate
  // tables, so both sizes are checked before either is indexed.
  if (!lvData || map < 1 || map > int32_t(lvData->size()) || map > int32_t(zones.blocks.size()) ||
      lv < 0 || lv >= int32_t((*lvData)[map - 1].size()) ||
      lv >= int32_t(zones.blocks[map - 1].size())) {
    Trace::line("エラー:eneload(),ブロックかゾーンがない map:" + std::to_string(map) +
                " lv:" + std::to_string(lv));
    return -1;
  }
  const int32_t L = (*lvData)[map - 1][lv][0];

  // A boss number comes back from the save on a resumed battle; one without a row in this run
  // mode would leave the battle without an enemy, so the zone draws a fresh one instead.
  const EneRow* boss = nullptr;
  if (BossSyu != -1) {
    boss = bossRow(BossSyu, state.hardmode);
    if (!boss) {
      Trace::line("エラー:eneload(),BossSyuの敵がいない BossSyu:" + std::to_string(BossSyu) +
                  " map:" + std::to_string(map) + " lv:" + std::to_string(lv));
      // Clearing BossSyu skips the found-mark below; clearing eneSyu makes the zone draw instead
      // of taking the index that came with the bad number.
      BossSyu = -1;
      eneSyu = -1;
    }
  }

  // Runs after the row check, so a number without a row is not marked. The list is not grown: a
  // boss beyond its end is fought without a mark.
  if (BossSyu >= 0 && state.HakkenbossV && BossSyu < int32_t(state.HakkenbossV->size())) {
    (*state.HakkenbossV)[BossSyu] = 1;
  }

  if (boss) {
    tekiseiLvBai = -2;
    // For 40 to 42 the gold follows the zone's suitable level L, and the row's own G is ignored.
    const int32_t G = (BossSyu >= 40 && BossSyu <= 42)
                          ? moneyBossGold(BossSyu, state.hardmode, L)
                          : boss->G;
    eneLoad(*boss, G);
    return eneSyu;
  }

  const EneZoneList& list = zones.blocks[map - 1][lv][state.hardmode == 1 ? 1 : 0];
  const EneRowGroup& group = zones.groups[list.group];
  tekiseiLvBai = group.tekiseiLvBai;
  int32_t index = 0;
  // Without a draw the index stays 0 and a forced eneSyu has no effect.
  if (list.draw) {
    if (eneSyu == -1) {
      index = kakuritu(list.weights);
    } else if (eneSyu >= 0 && eneSyu < int32_t(group.rows.size())) {
      index = eneSyu;
    } else {
      Trace::line("エラー:eneload(),eneSyuが範囲外 eneSyu:" + std::to_string(eneSyu) +
                  " map:" + std::to_string(map) + " lv:" + std::to_string(lv));
      index = kakuritu(list.weights);
    }
  }
  const EneRow& row = group.rows[index];
  eneLoad(row, row.G);
  return index;
}

void EneData::eneLoad(const EneRow& row, int32_t G) {
  // Without a receiver nothing is handed over, yet eneload still returns its index.
  if (!battlevar_) return;
  std::shared_ptr<BitmapData> BitD = pictureMaker ? pictureMaker(row.picture) : nullptr;
  battlevar_->eneLoad(std::move(BitD), row.bairitu, row.HP, row.ATK, row.pEXP, G, {0},
                      slot(row.Items, 0), slot(row.Items, 1), slot(row.Items, 2),
                      slot(row.ItemsHard, 0), slot(row.ItemsHard, 1), slot(row.ItemsHard, 2));
}

}  // namespace zen
