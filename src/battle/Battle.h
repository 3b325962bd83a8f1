#pragma once
#include <memory>

#include "catalog/EneData.h"
#include "catalog/EneLoadReceiver.h"
#include "platform/display/Sprite.h"

namespace zen {

class Bitmap;
class Event;
class Game;
class MouseEvent;
class TextField;

// The battle screen. Until its turns are built it resolves a battle in one exchange of
// blows: the player's battle stats against the enemy row the catalogue chose, shown over the
// field's snapshot; a touch begins it and a touch on the result returns to the field.
class Battle : public Sprite, public EneLoadReceiver {
 public:
  explicit Battle(Game* ga);

  void restart_Lange() {}
  // Records the encounter and has the catalogue choose the enemy; a new battle (SaveSyu 1)
  // writes the boss number and the row to the save, a resumed one (0) reads them back.
  void eneDataLoad(int32_t BounasSyu, int32_t map, int32_t lv, int32_t SaveSyu, int32_t BossSyu = -1);
  void eneLoad(std::shared_ptr<BitmapData> BitD, double bairitu, int32_t HP, int32_t ATK, double pEXP,
               int32_t G, std::vector<int32_t> Skill, std::optional<EneDrop> Item1,
               std::optional<EneDrop> Item2, std::optional<EneDrop> Item3,
               std::optional<EneDrop> Item1Hard, std::optional<EneDrop> Item2Hard,
               std::optional<EneDrop> Item3Hard) override;
  void startFormat();
  void start_new();
  void start_continue();
  void BattleEnd2();
  void sodataFunc(int32_t syu);

  // Whether the player wins against the loaded enemy with the current stats.
  bool playerWins() const;

  Game* ga;
  std::unique_ptr<EneData> enedata;

  // The encounter.
  int32_t BounasSyu = -1, map = 1, lv = 0, BossSyu = -1, eneSyu = -1;
  // The player's battle stats and the enemy's.
  int32_t myhp = 0, myatk = 0, mydef = 0, myspeed = 0, myluk = 0;
  int32_t enehp = 0, eneatk = 0, eneG = 0;
  double eneExp = 0;
  // 0 waiting for the touch that begins, 1 showing the result.
  int32_t whichTurn = 0;
  int32_t mysibou = 0;

 private:
  void MMD(MouseEvent& e);
  void MMU(MouseEvent& e);
  void resolve();
  void finish();
  void stopTouches();

  std::shared_ptr<BitmapData> eneBitD_;
  double eneScale_ = 1;
  std::shared_ptr<Bitmap> eneBit_;
  std::shared_ptr<TextField> log_;
  bool pressed_ = false;
};

}  // namespace zen
