#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ItemLists.h"

namespace zen {

class BitmapData;
class GData;
class GameSaveData;
class L;
class SoData;

// The data side of the hub: the item lists with their look-ups, the experience table, the
// accessory-slot prices, the touch state and the long-lived parts that the run state and the
// cross-run record reach through the hub.
class GameVar : public ItemLists {
 public:
  static constexpr int32_t ExpTableSize = 125000;

  GameVar();
  virtual ~GameVar();
  GameVar(const GameVar&) = delete;
  GameVar& operator=(const GameVar&) = delete;

  std::shared_ptr<SoData> sodata;
  std::shared_ptr<L> lan;
  std::shared_ptr<GameSaveData> gamesavedata;
  std::shared_ptr<GData> gdata;

  // The running application version, digit.digit.digit.
  std::string appVar = ZEN_APP_VERSION;

  // Price in G of unlocking accessory slot s (2..7) at index s - 2.
  std::vector<int32_t> AKUSESlotLockMONEY;

  bool mousedown = false;
  int32_t mousedownX = -1;
  int32_t mousedownY = -1;

  // Builds the experience table and the slot prices (once, while loading).
  void OneExpTableSet();
  // Experience needed from level lv to lv + 1.
  double OneExpTableFunc(int32_t lv) const;

  // Empties the four lists, lets `itemload` fill them in the current language, then rebuilds
  // the hard-mode look-up of the accessories.
  void ItemListLoad(const std::function<void()>& itemload);
  // The item of kind syu (0 weapon, 1 armour, 2 accessory) whose listnum matches; an empty
  // item (and a trace line) when there is none.
  Item ItemDataGet(int32_t syu, int32_t listnum) const;
  // True when at least one of the three accessories is a hard-mode item.
  bool zyoiHardCheck(int32_t z1, int32_t z2, int32_t z3) const;

  // The three sprite sheets of one hero (32-pixel cells), held only while a caller cuts
  // frames from them.
  std::shared_ptr<BitmapData> tHeroBitD0, tHeroBitD2, tHeroBitD5;
  // Loads sheets 0, 2 and 5 of hero num (0..15); another number changes nothing.
  void HeroBitDSet(int32_t num);
  // The asset names of those sheets of every hero, hero by hero.
  static std::vector<std::string> heroSheetNames();
  // Disposes the three sheets and empties the fields.
  void tHeroBitDDel();

 private:
  std::vector<double> OneExpTable;
  std::vector<int32_t> ItemuAKUSESikibetuBangoHardCheck;
};

}  // namespace zen
