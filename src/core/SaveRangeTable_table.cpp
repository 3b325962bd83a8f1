#include <limits>

#include "core/SaveRangeTable.h"

namespace zen {

namespace {

using O = SaveRange::Out;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Counters over all runs and within one run: far above anything a player reaches, and far
// enough below the int limit that adding a battle's worth never wraps.
constexpr double kCount = 2000000000;
// The top level of a hard run, and the most status points its levels can give (6 a level).
constexpr double kLvTop = 50000001;
constexpr double kStat = 400000000;
// The experience still to gain within a level, with room for one battle's haul on top.
constexpr double kExp = 1e18;
// Dates as the clock can hold them: milliseconds within 275,000 years of 1970.
constexpr double kDateMs = 8.64e15;

}  // namespace

const std::vector<SaveRange>& saveRangeTable() {
  static const std::vector<SaveRange> kTable = {
      {"ok", 0, 1, O::Default},

      {"mvar", 0, 32, O::Default},
      {"fvar", 0, 32, O::Default},
      {"playername", 0, 256, O::Default},
      {"hardtime", -kDateMs, kDateMs, O::Default, kNaN},
      {"hardlefttimes", 0, 10, O::Default},
      {"playTimes", 0, kCount, O::Clamp},
      {"Highlv", 0, kLvTop, O::Clamp},
      {"shp", 0, 64, O::Default},
      {"satk", 0, 64, O::Default},
      {"sdef", 0, 64, O::Default},
      {"sspeed", 0, 64, O::Default},
      {"sluk", 0, 64, O::Default},
      {"shpn", 0, 64, O::Default},
      {"satkn", 0, 64, O::Default},
      {"sdefn", 0, 64, O::Default},
      {"sspeedn", 0, 64, O::Default},
      {"slukn", 0, 64, O::Default},
      {"sehpn", 0, 64, O::Default},
      {"seatkn", 0, 64, O::Default},
      {"sedefn", 0, 64, O::Default},
      {"sespeedn", 0, 64, O::Default},
      {"selukn", 0, 64, O::Default},
      {"HighCombo", 0, kCount, O::Clamp},
      {"HighDamage", 0, 2147483647, O::Clamp},
      {"winbattle", 0, kCount, O::Clamp},
      {"losebattle", 0, kCount, O::Clamp},
      {"newgamecount", 0, kCount, O::Clamp},
      {"gameovercount", 0, kCount, O::Clamp},
      {"kyarakutalv", 0, 16, O::Default},
      {"gameBounas1_usecount", 0, kCount, O::Clamp},
      {"gameBounas2_usecount", 0, kCount, O::Clamp},
      // One use a day at most; the money it pays grows with the square of the uses.
      {"gameBounas2_sumusecount", 0, 100000, O::Clamp},
      {"sentousyuuryougoSettei", 0, 2, O::Default},
      // Shares and reviews are summed and multiplied at every launch.
      {"apurihyouka", 0, 100000000, O::Clamp},
      {"apurihyouka2", 0, 100000000, O::Clamp},
      {"tweetcount", 0, 100000000, O::Clamp},
      {"linecount", 0, 100000000, O::Clamp},
      {"gameItemEquipSetLockOkNum", 0, 4, O::Default},
      {"gameItemEquipSetNum", 0, 4, O::Default},
      {"gameItemBUKIKazu", 0, kCount, O::Clamp},
      {"gameItemBOUGUKazu", 0, kCount, O::Clamp},
      {"gameItemAKUSEKazu", 0, kCount, O::Clamp},
      {"gameovercountTime", 0, kCount, O::Clamp},
      // Below 80,000,000 a hero takes at most one hard run's level more.
      {"kyarakutaKozinLv", 0, 80000000 + kLvTop, O::Clamp},
      {"HakkenbossV", 0, 1, O::Clamp},
      {"WinbossV", 0, 1, O::Clamp},
      {"HakkenmapV", 0, 1, O::Clamp},

      {"startGameVersion", 0, 32, O::Default},
      {"hardmode", 0, 1, O::Default},
      // An index into the experience table: out of range it takes the default.
      {"lv", 0, kLvTop, O::Default},
      // The shadow level is (lv + 1733) x 3; a value it cannot take fails its check but stays a number.
      {"lvC2", 0, 3 * (kLvTop + 1733), O::Default, 0},
      {"hp", 0, kStat, O::Clamp},
      {"atk", 0, kStat, O::Clamp},
      {"def", 0, kStat, O::Clamp},
      {"speed", 0, kStat, O::Clamp},
      {"luk", 0, kStat, O::Clamp},
      {"stPt", 0, kStat, O::Clamp},
      {"tukattastpt", 0, kStat, O::Clamp},
      {"deadcount", 0, kCount, O::Clamp},
      {"g", 0, kCount, O::Clamp},
      {"sumg", 0, kCount, O::Clamp},
      {"exp", 0, kExp, O::Default, 0},
      // Points used: at most a run's battles and what accessories add, a little below 0 when
      // battles gave some back. Out of range the run's points start afresh.
      {"nokoriBattleTimes", -100, 1000, O::Default},
      {"BattleTimes", 0, kCount, O::Clamp},
      {"oneBounas1_usecount", 0, kCount, O::Clamp},
      {"oneBounas2_usecount", 0, kCount, O::Clamp},
      {"ItemEquipSetLockOkNum", 0, 4, O::Default},
      {"ItemEquipSetNum", 0, 4, O::Default},
      {"ItemBUKIKazu", 0, kCount, O::Clamp},
      {"ItemBOUGUKazu", 0, kCount, O::Clamp},
      {"ItemAKUSEKazu", 0, kCount, O::Clamp},
      {"bossHanteiV", 0, 1, O::Clamp},
      {"heronum", 0, 15, O::Default},

      // The hero stands on the 640 x 960 screen the field walks on, clear of its edges; the
      // field checks the rest of a position against its cell when it continues a run.
      {"MapNum", 1, 68, O::Default},
      {"MapNum2", 1, 68, O::Default},
      {"sX", 16, 624, O::Default},
      {"sY", 16, 944, O::Default},
      {"sX2", 16, 624, O::Default},
      {"sY2", 16, 944, O::Default},
      {"backSpx", -100000, 100000, O::Default, kNaN},
      {"backSpy", -100000, 100000, O::Default, kNaN},
      {"backSpx2", -100000, 100000, O::Default, kNaN},
      {"backSpy2", -100000, 100000, O::Default, kNaN},
      {"encount", -1, 1000000, O::Default, 0},

      {"whichTurn", 0, 1, O::Default},
      {"TurnEndCount", 0, kCount, O::Clamp},
      {"getItemSyu", -1, 2, O::Default},
      {"getItemlistnum", -1, 78, O::Default},
      {"Battle_eneSyu", -1, 494, O::Default},
      {"Battle_BossSyu", -1, 199, O::Default},
      {"Battle_BounasSyu", -1, 16, O::Default},  // the zone bonus's kind, -1 none

      {"langeNum", 0, 6, O::Default},
      {"dataV", 0, 1, O::Clamp},
  };
  return kTable;
}

const SaveRange* findSaveRange(const std::string& key) {
  for (const auto& r : saveRangeTable())
    if (key == r.key) return &r;
  return nullptr;
}

}  // namespace zen
