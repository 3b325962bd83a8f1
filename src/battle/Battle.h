#pragma once
#include <memory>

#include "catalog/EneData.h"
#include "catalog/EneLoadReceiver.h"
#include "platform/display/Sprite.h"

namespace zen {

class Game;

// The battle screen. Until the battle is built it only owns the enemy catalogue with itself
// as the receiver of rows.
class Battle : public Sprite, public EneLoadReceiver {
 public:
  explicit Battle(Game* ga);

  void restart_Lange() {}
  void eneLoad(std::shared_ptr<BitmapData> BitD, double bairitu, int32_t HP, int32_t ATK, double pEXP,
               int32_t G, std::vector<int32_t> Skill, std::optional<EneDrop> Item1,
               std::optional<EneDrop> Item2, std::optional<EneDrop> Item3,
               std::optional<EneDrop> Item1Hard, std::optional<EneDrop> Item2Hard,
               std::optional<EneDrop> Item3Hard) override;

  Game* ga;
  std::unique_ptr<EneData> enedata;
};

}  // namespace zen
