#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "field/ZoneBonusMemory.h"

namespace zen {

class BitmapData;
class GameVar;
class SoData;

// The state of the run in progress, the zone-bonus memory of the field (from the base), and
// the values derived from equipment and hero.
class GData : public ZoneBonusMemory {
 public:
  // What a new run starts with.
  static int32_t StartG;
  static int32_t StartStPt;
  // Level caps: a level-up happens only while the level is at most this.
  static constexpr int32_t MaxLvNormal = 600000;
  static constexpr int32_t MaxLvHard = 50000000;

  explicit GData(GameVar* ga);
  ~GData();
  GData(const GData&) = delete;
  GData& operator=(const GData&) = delete;

  // Stored run state.
  int32_t hardmode = 0;
  bool gameon = false;
  std::optional<std::string> startGameVersion = std::string();
  int32_t heronum = 0;
  int32_t lv = 0;
  double lvC2 = 0;
  int32_t hp = 0, atk = 0, def = 0, speed = 0, luk = 0;
  int32_t stPt = 0;
  int32_t tukattastpt = 0;
  int32_t deadcount = 0;
  int32_t g = 0;
  int32_t sumg = 0;
  double exp = 0;
  double onenextexp = 0;
  int32_t nokoriBattleTimes = 0;
  int32_t BattleTimes = 0;
  int32_t oneBounas1_usecount = 0;
  int32_t oneBounas2_usecount = 0;
  std::vector<int32_t> ItemBUKIKazu, ItemBOUGUKazu, ItemAKUSEKazu;
  std::vector<int32_t> ItemEquip;
  std::vector<int32_t> ItemEquipSet1, ItemEquipSet2, ItemEquipSet3, ItemEquipSet4, ItemEquipSet5;
  int32_t ItemEquipSetNum = 0;
  int32_t ItemEquipSetLockOkNum = 0;
  std::vector<int32_t> bossHanteiV;

  // Derived by EqStUpdate; never stored.
  int32_t ephp = 0, epatk = 0, epdef = 0, epspeed = 0, epluk = 0;
  double ebhp = 0, ebatk = 0, ebdef = 0, ebspeed = 0, ebluk = 0;
  int32_t ehp = 0, eatk = 0, edef = 0, espeed = 0, eluk = 0;
  double expbairitu = 0;
  int32_t GetPlusStPt = 0;
  double crihPlusKakuritu = 0;
  double crihplusdamage = 0;
  double MoveSpeed = 0;
  int32_t MAXnokoriBattleTimes = 0;
  int32_t TimesDamageCrihOn = 0;
  double renzokuPlusKakuritu = 0;
  bool DamegeKaihukuOn0 = false;
  bool DamegeKaihukuOn = false;
  int32_t SokusiKaihiKakuritu = 0;
  double encountBairitu = 0;
  bool sokuencountOn = false;
  double kyarakutaNouryokuUp = 0;
  double speedwariai = 0, lukwariai = 0;
  // Set by SBitLoad_KrakutaPower.
  double KPhp = 0, KPatk = 0, KPdef = 0, KPspeed = 0, KPluk = 0;
  // The hero's 32 x 32 frames: rows 0..8 three frames each, row 9 one.
  std::vector<std::vector<std::shared_ptr<BitmapData>>> SBitDV;

  // 0 loads, 1 stores and writes the store, 2 stores without writing (the caller writes the
  // store once, together with other records).
  void sodataFunc_Status(int32_t syu);
  void sodataFunc_MapCH(int32_t syu);

  void NewGame(int32_t thardmode);
  void EndGame();
  void lvupFunc();
  void lvUpdata();
  // The level, shadow level and experience a loaded run plays with. A run in progress is at
  // level 1 at least: a level key that is missing, of another kind or out of range loads as 0,
  // and the run then takes level 1 with the shadow level of level 1 and no experience held (what
  // it held was towards a level that is lost). A shadow level that is not a number takes the one
  // of the level. A shadow level that is a number and disagrees is kept: that is how a changed
  // save shows on the leaderboard.
  struct RunLevel {
    int32_t lv;
    double lvC2;
    double exp;
  };
  static RunLevel loadedRunLevel(bool gameon, int32_t lv, double lvC2, double exp);

  void EqStUpdate();
  void SBitLoad_KrakutaPower();

  // The shadow level agrees with the level: a level edited in the save fails this.
  bool lvC2Check() const;

 private:
  std::vector<int32_t>* activeSet();
  void fitEquipment(const std::string& key, std::vector<int32_t>& v) const;

  GameVar* ga;
  std::shared_ptr<SoData> sodata_;
};

}  // namespace zen
