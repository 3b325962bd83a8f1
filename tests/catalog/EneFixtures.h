#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalog/EneData.h"
#include "catalog/EneLoadReceiver.h"
#include "field/StageMapVar.h"

namespace zen::enetest {

// The field's zone records, built as the game builds them.
inline const std::vector<std::vector<StageMapVar::ZoneRecord>>& worldLvData() {
  static const StageMapVar world(nullptr);
  return world.StageLvData;
}

// Zones per block 1..68.
inline std::vector<int32_t> zoneCounts() {
  std::vector<int32_t> n;
  for (const auto& zones : worldLvData()) n.push_back(int32_t(zones.size()));
  return n;
}

// One hand-off as the battle received it.
struct Handed {
  std::shared_ptr<BitmapData> BitD;
  std::string picture;
  double bairitu = 0;
  int32_t HP = 0, ATK = 0;
  double pEXP = 0;
  int32_t G = 0;
  std::vector<int32_t> Skill;
  std::optional<EneDrop> item[3], hard[3];
  int32_t tekiseiLvBaiDuringCall = 0;
};

// Stands in for the battle: records every row handed over and what it saw of the catalogue.
class RecordingBattle : public EneLoadReceiver {
 public:
  EneData* enedata = nullptr;
  std::string nextPicture;  // set by the picture maker just before the hand-off
  std::vector<Handed> calls;

  void eneLoad(std::shared_ptr<BitmapData> BitD, double bairitu, int32_t HP, int32_t ATK, double pEXP,
               int32_t G, std::vector<int32_t> Skill, std::optional<EneDrop> Item1,
               std::optional<EneDrop> Item2, std::optional<EneDrop> Item3,
               std::optional<EneDrop> Item1Hard, std::optional<EneDrop> Item2Hard,
               std::optional<EneDrop> Item3Hard) override {
    Handed h{std::move(BitD), nextPicture, bairitu, HP, ATK, pEXP, G, std::move(Skill),
             {Item1, Item2, Item3}, {Item1Hard, Item2Hard, Item3Hard},
             enedata ? enedata->tekiseiLvBai : 0};
    calls.push_back(std::move(h));
  }
};

}  // namespace zen::enetest
