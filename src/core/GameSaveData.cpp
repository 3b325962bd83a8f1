/*
 * Loads and stores the record that outlives a run, and works out hero levels from it. The
 * constructor sizes the vectors, settles the player id, loads the other fields through
 * sodataFunc(0) and then updates the version marks in the store. After that the public fields are
 * changed in memory and reach the store through sodataFunc(1) or sodataFunc(2). The item lists in
 * ga must be filled before construction, because they size the owned-item counts. The date helpers
 * serve only to build a new player id.
 */
#include "core/GameSaveData.h"

#include <cmath>
#include <string>

#include "core/GData.h"
#include "core/GameVar.h"
#include "core/SaveFields.h"
#include "core/SoData.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"

namespace zen {

// Must stay in ascending order: getkyaraLv scans from the end and takes the first threshold
// reached. Index i holds the threshold of level i + 1.
const std::vector<int32_t> GameSaveData::kyaraExpTable = {
    10000,    100000,   700000,   1800000,  3600000,   6000000,   10000000,  14000000,
    18000000, 22000000, 28000000, 34000000, 40000000,  50000000,  65000000,  80000000,
    100000000, 120000000, 140000000, 170000000, 200000000, 250000000, 300000000};

// Covers the same ten slots as gameItemEquip. Here -1 marks the open slot, while -2 is also the
// filler for an equipment list with nothing stored.
const std::vector<int32_t> GameSaveData::StarterEquip = {0, 0, -1, -2, -2, -2, -2, -2, -2, -2};

namespace {

// Sizes kyarakutaKozinExp and bounds currentHero, so the two have to change together.
constexpr int32_t kHeroes = 16;
constexpr double kDayMs = 86400000.0;

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
  // Years are counted from March, which puts the leap day at the very end; January and February
  // belong to the year before.
  y -= m <= 2;
  // Integer division truncates toward zero, so subtracting 399 first makes negative years round
  // down to the right 400-year era.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Day of the March-based year: 1 March gives 0 and 1 January gives 306.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era has 146097 days, and 719468 is the count from 1 March of year 0 to 1970-01-01. For
  // 1970-01-01 the era is 4 and doe is 135080, so 584388 + 135080 - 719468 = 0.
  return era * 146097 + doe - 719468;
}

// Undoes daysFromCivil step by step. Day 0 becomes 719468, era 4, doe 135080, yoe 369, doy 306 and
// mp 10, which gives 1 January 1970.
void civilFromDays(int64_t z, int64_t& y, int64_t& m, int64_t& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Takes out the leap days passed so far, so that dividing by 365 cannot run into the next year.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Month number with March as 0; 10 and 11 are January and February, for which the last line adds
  // the year back.
  const int64_t mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp + (mp < 10 ? 3 : -9);
  y = yoe + era * 400 + (m <= 2);
}

bool isLeap(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The moment `ms` moved into one of the years 1970..1972 by its UTC year, keeping month, day
// and time of day; 29 February lands on 1 March when the target year has none.
double foldIntoFirstYears(double ms) {
  // Floor, not truncation, keeps the time of day from 0 up to one day even for moments before
  // 1970.
  const double days = std::floor(ms / kDayMs);
  const double ofDay = ms - days * kDayMs;
  int64_t y, m, d;
  civilFromDays(int64_t(days), y, m, d);
  // The second remainder keeps the result at 0 to 2 for negative years too. 2024 leaves 2 and maps
  // to 1972, a leap year; 2028 leaves 0 and maps to 1970, so its 29 February moves to 1 March.
  const int64_t ty = 1970 + ((y % 3) + 3) % 3;
  if (m == 2 && d == 29 && !isLeap(ty)) {
    m = 3;
    d = 1;
  }
  return double(daysFromCivil(ty, m, d)) * kDayMs + ofDay;
}

}  // namespace

// Game::load2 fills the item lists before Game::load3 makes this record; with empty lists the
// three count vectors would get size 0.
GameSaveData::GameSaveData(GameVar* ga) : ga(ga), sodata_(ga->sodata) {
  HakkenbossV.assign(200, 0);
  WinbossV.assign(200, 0);
  HakkenmapV.assign(69, 0);
  HighItemEquip.assign(10, -2);
  gameItemEquip.assign(10, -2);
  gameItemBUKIKazu.assign(ga->ItemuBUKI.size(), 0);
  gameItemBOUGUKazu.assign(ga->ItemuBOUGU.size(), 0);
  gameItemAKUSEKazu.assign(ga->ItemuAKUSE.size(), 0);
  for (auto* s : {&gameItemEquipSet1, &gameItemEquipSet2, &gameItemEquipSet3, &gameItemEquipSet4,
                  &gameItemEquipSet5})
    *s = StarterEquip;
  gameovercountV.assign(50, 0);
  kyarakutaKozinExp.assign(kHeroes, 0);

  sodataPlayerIdSetFunc();
  // Has to follow the sizing above, since the lengths of the item counts bound the equipment
  // checks, and to precede the version step below, which edits the loaded counts.
  sodataFunc(0);

  auto& so = *sodata_->so;
  // A version text too long to be one counts as none.
  const auto mvar = SaveFields::loadText(so, "mvar");
  // 1.3.3 handed out accessories 59 to 63 that later versions take back from the record.
  if (mvar && *mvar == "1.3.3")
    for (int32_t i = 59; i <= 63; ++i)
      if (i < int32_t(gameItemAKUSEKazu.size())) gameItemAKUSEKazu[i] = 0;
  // Text comparison, as versions always have one-digit parts.
  if (!mvar || ga->appVar > *mvar) so.set("mvar", ga->appVar);
  // Written only when absent, so it keeps the first version recorded, whereas mvar moves up with
  // each newer one.
  if (!SaveFields::loadText(so, "fvar")) so.set("fvar", ga->appVar);
}

GameSaveData::~GameSaveData() {
  // storeVector was handed this pointer along with the vectors, and the shared SoData can outlive
  // the record.
  if (sodata_) sodata_->releaseVectors(this);
}

// Keeps a stored finite id and reads its name. Otherwise it makes a new id with an empty name and
// flushes at once, so the next launch finds the same id.
void GameSaveData::sodataPlayerIdSetFunc() {
  auto& so = *sodata_->so;
  const auto stored = so.getNumber("playerid");
  if (stored && std::isfinite(*stored)) {
    playerid = *stored;
    playername = SaveFields::loadText(so, "playername");
    return;
  }
  // Folding keeps the time below 1096 days, about 9.5e10 ms. Times 10000 that stays under 2^53, so
  // the double holds every digit of the id; a present-day millisecond count would not fit.
  const double t = foldIntoFirstYears(std::floor(Clock::nowMs()));
  // The cap at 9999 keeps the random part within the last four digits, so it cannot carry into the
  // time.
  const int32_t r = std::min(toInt(Random::next() * 10000), 9999);
  playerid = t * 10000 + r;
  playername = "";
  so.set("playerid", playerid);
  so.set("playername", *playername);
  sodata_->flush();
}

// A changed name is saved through here, as sodataFunc handles neither playerid nor playername.
void GameSaveData::sodataNameHozon() {
  SaveFields::storeText(*sodata_->so, "playername", playername);
  sodata_->flush();
}

// The key tables serve both loading and storing, so a field added to one is covered both ways.
// Fields outside the tables need a line in each branch. Any syu other than 0, 1 or 2 does nothing.
void GameSaveData::sodataFunc(int32_t syu) {
  auto& so = *sodata_->so;
  using F = SaveFields;
  struct IntKey { const char* key; int32_t* field; };
  struct TextKey { const char* key; std::optional<std::string>* field; };
  const TextKey texts[] = {{"shp", &shp},     {"satk", &satk},     {"sdef", &sdef},     {"sspeed", &sspeed},
                           {"sluk", &sluk},   {"shpn", &shpn},     {"satkn", &satkn},   {"sdefn", &sdefn},
                           {"sspeedn", &sspeedn}, {"slukn", &slukn}, {"sehpn", &sehpn}, {"seatkn", &seatkn},
                           {"sedefn", &sedefn}, {"sespeedn", &sespeedn}, {"selukn", &selukn}};
  const IntKey counters[] = {{"HighCombo", &HighCombo},   {"HighDamage", &HighDamage},
                             {"winbattle", &winbattle},   {"losebattle", &losebattle},
                             {"newgamecount", &newgamecount}, {"gameovercount", &gameovercount}};
  const IntKey laterInts[] = {{"gameBounas2_sumusecount", &gameBounas2_sumusecount},
                              {"apurihyouka", &apurihyouka},
                              {"apurihyouka2", &apurihyouka2},
                              {"tweetcount", &tweetcount},
                              {"linecount", &linecount}};
  // The filler d also picks the check after loading: -2 marks an equipment list, 0 a plain list of
  // numbers.
  struct VecKey { const char* key; std::vector<int32_t>* field; int32_t d = 0; };
  const VecKey sets[] = {{"gameItemEquipSet1", &gameItemEquipSet1}, {"gameItemEquipSet2", &gameItemEquipSet2},
                         {"gameItemEquipSet3", &gameItemEquipSet3}, {"gameItemEquipSet4", &gameItemEquipSet4},
                         {"gameItemEquipSet5", &gameItemEquipSet5}};
  const VecKey vecsBefore[] = {{"HighItemEquip", &HighItemEquip, -2}, {"gameItemEquip", &gameItemEquip, -2},
                               {"gameItemBUKIKazu", &gameItemBUKIKazu}, {"gameItemBOUGUKazu", &gameItemBOUGUKazu},
                               {"gameItemAKUSEKazu", &gameItemAKUSEKazu}};
  // Two keys differ from their fields, and kyarakutaKozinLv holds experience, not levels. Renaming
  // a key would cut off what existing saves hold under it.
  const VecKey vecsAfter[] = {{"gameovercountTime", &gameovercountV}, {"kyarakutaKozinLv", &kyarakutaKozinExp},
                              {"HakkenbossV", &HakkenbossV}, {"WinbossV", &WinbossV}, {"HakkenmapV", &HakkenmapV}};

  if (syu == 0) {
    hardtime = F::loadNumber(so, "hardtime");
    hardlefttimes = F::loadIntIn(so, "hardlefttimes", 0, 10);
    playTimes = F::loadInt(so, "playTimes");
    Highlv = F::loadInt(so, "Highlv");
    for (const auto& t : texts) *t.field = F::loadText(so, t.key);
    for (const auto& c : counters) *c.field = F::loadInt(so, c.key);
    kyarakutalv = F::loadIntIn(so, "kyarakutalv", 0, 16);
    gameBounas1_usecount = F::loadInt(so, "gameBounas1_usecount");
    gameBounas2_usecount = F::loadInt(so, "gameBounas2_usecount");
    gameBounas1_date = F::loadDate(so, "gameBounas1_date");
    gameBounas2_date = F::loadDate(so, "gameBounas2_date");
    sentousyuuryougoSettei = F::loadIntIn(so, "sentousyuuryougoSettei", 0, 2);
    for (const auto& c : laterInts) *c.field = F::loadInt(so, c.key);
    gameItemEquipSetLockOkNum = F::loadIntIn(so, "gameItemEquipSetLockOkNum", 0, 4);
    gameItemEquipSetNum = F::loadIntIn(so, "gameItemEquipSetNum", 0, 4);
    // Taken before the loop loads into these vectors, while their lengths still equal the item
    // lists they were sized from.
    const int32_t weapons = int32_t(gameItemBUKIKazu.size()), armours = int32_t(gameItemBOUGUKazu.size()),
                  accessories = int32_t(gameItemAKUSEKazu.size());
    for (const auto& v : vecsBefore) {
      const auto stored = so.getIntVector(v.key);
      SoData::soDataLoad_VecterInt(stored, *v.field, v.d);
      if (v.d == -2) {
        // The best run's and the carried equipment; absent they stay all -2.
        if (stored) F::fitEquipment(v.key, *v.field, weapons, armours, accessories);
      } else {
        F::fitVector(v.key, *v.field);
      }
    }
    // Unlike the two lists above, a set is fitted even when nothing was stored, because it then
    // starts from StarterEquip.
    for (const auto& s : sets) {
      SoData::soDataLoad_VecterInt2(so.getIntVector(s.key), *s.field, StarterEquip);
      F::fitEquipment(s.key, *s.field, weapons, armours, accessories);
    }
    for (const auto& v : vecsAfter) {
      SoData::soDataLoad_VecterInt(so.getIntVector(v.key), *v.field, v.d);
      F::fitVector(v.key, *v.field);
    }
  } else if (syu == 1 || syu == 2) {
    so.set("hardtime", hardtime);
    so.set("hardlefttimes", hardlefttimes);
    so.set("playTimes", playTimes);
    so.set("Highlv", Highlv);
    for (const auto& t : texts) F::storeText(so, t.key, *t.field);
    for (const auto& c : counters) so.set(c.key, *c.field);
    so.set("kyarakutalv", kyarakutalv);
    so.set("gameBounas1_usecount", gameBounas1_usecount);
    so.set("gameBounas2_usecount", gameBounas2_usecount);
    F::storeDate(so, "gameBounas1_date", gameBounas1_date);
    F::storeDate(so, "gameBounas2_date", gameBounas2_date);
    so.set("sentousyuuryougoSettei", sentousyuuryougoSettei);
    for (const auto& c : laterInts) so.set(c.key, *c.field);
    so.set("gameItemEquipSetLockOkNum", gameItemEquipSetLockOkNum);
    so.set("gameItemEquipSetNum", gameItemEquipSetNum);
    for (const auto& v : vecsBefore) sodata_->storeVector(v.key, *v.field, this);
    for (const auto& s : sets) sodata_->storeVector(s.key, *s.field, this);
    for (const auto& v : vecsAfter) sodata_->storeVector(v.key, *v.field, this);
    if (syu == 1) sodata_->flush();
  }
}

// Returns the highest level whose threshold is reached: 750000 passes 700000 at index 2 and gives
// 3, while anything below 10000 gives 0.
int32_t GameSaveData::getkyaraLv(int32_t kyaraExp) {
  for (int32_t i = int32_t(kyaraExpTable.size()) - 1; i >= 0; --i)
    if (kyaraExp >= kyaraExpTable[i]) return i + 1;
  return 0;
}

// Falls back to hero 0 when the number is out of range or gdata is not there yet; Game::load3
// makes gdata after this record.
int32_t GameSaveData::currentHero() const {
  const int32_t h = ga->gdata ? ga->gdata->heronum : 0;
  return (h >= 0 && h < kHeroes) ? h : 0;
}

int32_t GameSaveData::getCurrentKyaraLv() const { return getkyaraLv(kyarakutaKozinExp[currentHero()]); }

// The limit is entry 15 of the table, 80000000.
bool GameSaveData::okKyaraLvUp() const {
  return kyarakutaKozinExp[currentHero()] < kyaraExpTable[SeigenKyaraLv - 1];
}

// The limit is tested only before adding, so one large gain can end above it; later gains are then
// ignored.
void GameSaveData::addExpKyarakutaKozinExp(int32_t addExp) {
  if (!okKyaraLvUp()) return;
  int32_t& e = kyarakutaKozinExp[currentHero()];
  addSaturating(e, addExp);
}

}  // namespace zen
