#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "catalog/EneRow.h"

namespace zen {

class BitmapData;

// The side of the battle that receives the chosen enemy row from EneData, once per eneload.
// BattleVar implements it. Absent drop slots come as nullopt; slots are filled from the first
// on without gaps.
class EneLoadReceiver {
 public:
  virtual ~EneLoadReceiver() = default;
  virtual void eneLoad(std::shared_ptr<BitmapData> BitD, double bairitu, int32_t HP, int32_t ATK,
                       double pEXP, int32_t G, std::vector<int32_t> Skill,
                       std::optional<EneDrop> Item1, std::optional<EneDrop> Item2,
                       std::optional<EneDrop> Item3, std::optional<EneDrop> Item1Hard,
                       std::optional<EneDrop> Item2Hard, std::optional<EneDrop> Item3Hard) = 0;
};

}  // namespace zen
