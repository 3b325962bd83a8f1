#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/KeyValueStore.h"

namespace zen {

class GameVar;
class SoData;

// The record kept across runs: player id and name, the best run, lifetime counters, what
// carries over to the next run, bosses and blocks found, base ability level and character
// experience, daily bonus use and the hard-play recovery clock.
class GameSaveData {
 public:
  static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
  // Character-experience thresholds of levels 1..23.
  static const std::vector<int32_t> kyaraExpTable;
  // Experience grows only below the threshold of this level.
  static constexpr int32_t SeigenKyaraLv = 16;
  // An equipment set before anything was bought: weapon 0, armour 0, slot 2 open.
  static const std::vector<int32_t> StarterEquip;

  explicit GameSaveData(GameVar* ga);
  ~GameSaveData();
  GameSaveData(const GameSaveData&) = delete;
  GameSaveData& operator=(const GameSaveData&) = delete;

  double playerid = NaN;
  std::optional<std::string> playername;
  int32_t playTimes = 0;
  int32_t hardlefttimes = 0;
  double hardtime = NaN;
  int32_t Highlv = 0;
  std::optional<std::string> shp, satk, sdef, sspeed, sluk;
  std::optional<std::string> shpn, satkn, sdefn, sspeedn, slukn;
  std::optional<std::string> sehpn, seatkn, sedefn, sespeedn, selukn;
  std::vector<int32_t> HighItemEquip;
  int32_t HighCombo = 0;
  int32_t HighDamage = 0;
  int32_t winbattle = 0;
  int32_t losebattle = 0;
  int32_t newgamecount = 0;
  int32_t gameovercount = 0;
  std::vector<int32_t> gameovercountV;  // key gameovercountTime
  int32_t kyarakutalv = 0;
  std::vector<int32_t> kyarakutaKozinExp;  // key kyarakutaKozinLv
  std::vector<int32_t> gameItemEquip;
  std::vector<int32_t> gameItemBUKIKazu, gameItemBOUGUKazu, gameItemAKUSEKazu;
  int32_t gameItemEquipSetNum = 0;
  int32_t gameItemEquipSetLockOkNum = 0;
  std::vector<int32_t> gameItemEquipSet1, gameItemEquipSet2, gameItemEquipSet3, gameItemEquipSet4,
      gameItemEquipSet5;
  std::vector<int32_t> HakkenbossV, WinbossV, HakkenmapV;
  int32_t gameBounas1_usecount = 0;
  std::optional<StoreDate> gameBounas1_date;
  int32_t gameBounas2_usecount = 0;
  std::optional<StoreDate> gameBounas2_date;
  int32_t gameBounas2_sumusecount = 0;
  int32_t sentousyuuryougoSettei = 0;
  int32_t apurihyouka = 0;
  int32_t apurihyouka2 = 0;
  int32_t tweetcount = 0;
  int32_t linecount = 0;

  // 0 loads every field, 1 stores them and writes the store, 2 stores them without writing
  // (the caller writes the store once, together with other records).
  void sodataFunc(int32_t syu);
  void sodataPlayerIdSetFunc();
  void sodataNameHozon();

  static int32_t getkyaraLv(int32_t kyaraExp);
  int32_t getCurrentKyaraLv() const;
  bool okKyaraLvUp() const;
  void addExpKyarakutaKozinExp(int32_t addExp);

 private:
  int32_t currentHero() const;

  GameVar* ga;
  std::shared_ptr<SoData> sodata_;
};

}  // namespace zen
