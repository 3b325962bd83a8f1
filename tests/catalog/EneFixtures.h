#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalog/EneData.h"
#include "catalog/EneLoadReceiver.h"

namespace zen::enetest {

// Zones per block 1..68, as the field's zone records give them.
inline std::vector<int32_t> zoneCounts() {
  std::vector<int32_t> n = {6, 6, 7, 5, 7, 10, 10, 7, 8, 4, 6, 3, 1, 1, 7, 1};
  for (int b = 17; b <= 55; ++b) n.push_back(10);
  for (int32_t c : {5, 7, 1, 1, 1, 4, 4, 3, 4, 2, 2, 2, 3}) n.push_back(c);
  return n;
}

// Zone records with every suitable level set to `level`; tests set the ones they read.
inline std::vector<std::vector<std::vector<int32_t>>> lvData(int32_t level = 100) {
  std::vector<std::vector<std::vector<int32_t>>> d;
  for (int32_t n : zoneCounts()) d.emplace_back(n, std::vector<int32_t>{level, 50, 50});
  return d;
}

// One hand-off as the battle received it.
struct Handed {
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

  void eneLoad(std::shared_ptr<BitmapData>, double bairitu, int32_t HP, int32_t ATK, double pEXP,
               int32_t G, std::vector<int32_t> Skill, std::optional<EneDrop> Item1,
               std::optional<EneDrop> Item2, std::optional<EneDrop> Item3,
               std::optional<EneDrop> Item1Hard, std::optional<EneDrop> Item2Hard,
               std::optional<EneDrop> Item3Hard) override {
    Handed h{nextPicture, bairitu, HP, ATK, pEXP, G, std::move(Skill),
             {Item1, Item2, Item3}, {Item1Hard, Item2Hard, Item3Hard},
             enedata ? enedata->tekiseiLvBai : 0};
    calls.push_back(std::move(h));
  }
};

}  // namespace zen::enetest
