#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalog/EneData.h"
#include "catalog/EneLoadReceiver.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace zen {

class EfSp;
class Game;
class MovieClip;

// The battle's numbers: the player's battle stats, the enemy of this battle scaled, scored
// and with its chances and drop decided, and the effect frames. The base of Battle.
class BattleVar : public Sprite, public EneLoadReceiver {
 public:
  explicit BattleVar(Game* ga);
  ~BattleVar() override;

  // Called by the field before startFormat. SaveSyu 1 a new battle, 0 the saved one resumed.
  void eneDataLoad(int32_t BounasSyu, int32_t map, int32_t lv, int32_t SaveSyu, int32_t BossSyu = -1);
  void eneLoad(std::shared_ptr<BitmapData> BitD, double bairitu, int32_t HP, int32_t ATK, double pEXP, int32_t G,
               std::vector<int32_t> Skill, std::optional<EneDrop> Item1, std::optional<EneDrop> Item2,
               std::optional<EneDrop> Item3, std::optional<EneDrop> Item1Hard, std::optional<EneDrop> Item2Hard,
               std::optional<EneDrop> Item3Hard) override;
  void eneDataUnLoad();

  // Hit numbers and the critical flash; the combo number.
  void DamegeMcFunc(int32_t dame, bool crih, int32_t x, int32_t y);
  void renzokuFunc();

  Game* ga;
  std::shared_ptr<EfSp> efSp;
  std::shared_ptr<Bitmap> eneBit;
  std::shared_ptr<BitmapData> eneBitD;
  double eneBitDbairitu = 1;
  int32_t enehp = 0, enehpm = 0, eneatk = 0;
  double exp = 0;
  int32_t g = 0;
  int32_t getItemSyu = -1, getItemlistnum = -1;
  int32_t enePoint = 0;
  std::shared_ptr<Bitmap> SBit;
  std::vector<std::vector<std::shared_ptr<BitmapData>>> SBitDV;
  int32_t myhp = 0, myhpm = 0, myatk = 0, mydef = 0, myspeed = 0, myluk = 0;
  double renzoKukakuritu = 0, criKakuritu = 0, itemKakuritu = 0, gUpBairitu = 1;
  int32_t BossSyu = -1;
  std::vector<int32_t> eneSkill;
  std::shared_ptr<Bitmap> efBit;
  std::vector<std::vector<std::shared_ptr<BitmapData>>> MyefBitDV;
  std::vector<std::vector<std::shared_ptr<BitmapData>>> EneefBitDV;
  std::shared_ptr<MovieClip> critical;
  int32_t renzokukaisu = 1;
  std::unique_ptr<EneData> enedata;

  // The row index the catalogue picked within the zone's list (-1 for a boss), and the
  // encounter as the battle began.
  int32_t eneSyu = -1;
  int32_t BounasSyu = -1, map = 1, lv = 0;
  // The enemy row handed over for this battle (false: the catalogue found none).
  bool eneLoaded = false;
  // A saved battle whose stored values could not be used: it ends without a fight.
  bool savedStateBad = false;

  // The effect sheets the battle cuts when it is made, by asset name.
  static std::vector<std::string> effectSheetNames();
  // Cuts the player's effect frames, shared by every battle, now rather than when the first
  // battle screen is made: the first sheets up to the given count, or all (start-up spreads
  // them over frames of their own; the battle cuts what is left).
  static void cutPlayerEffects(std::size_t sheets = kPlayerEffectSheets);
  static constexpr std::size_t kPlayerEffectSheets = 11;

 protected:
  void myStatusSet();
  void MyefBitLoad();
  // The owned count of an item, -1 outside the lists.
  int32_t ownedCount(int32_t kind, int32_t id) const;
  // Whether an item of this kind and id exists.
  bool itemExists(int32_t kind, int32_t id) const;
};

}  // namespace zen
