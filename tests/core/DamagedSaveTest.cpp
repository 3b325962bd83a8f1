#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "CoreHub.h"
#include "core/SaveFields.h"
#include "core/SaveKeyTable.h"
#include "core/SaveRangeTable.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "support/DamagedSave.h"

namespace zen {
namespace {

using test::Device;
using test::Extreme;
using test::Hub;

// Every number, vector and text that the record and the run state keep has its range beside
// the key table, or is one whose owner checks it where it is read.
TEST(SaveRangeTable, EveryKeptValueHasARange) {
  const std::set<std::string> checkedElsewhere = {
      "playerid",                                                     // made anew when not a number
      "gameBounas1_date", "gameBounas2_date",                         // dates: their own bounds
      "BonasDataMapNum", "StageLvBonasData1", "StageLvBonasData2",  // the zone-bonus record's rules
      "StageLvBonasData3", "mapnx", "mapny", "mapnx2", "mapny2",      // the field's own position check
      "ItemEquip", "ItemEquipSet1", "ItemEquipSet2", "ItemEquipSet3", "ItemEquipSet4",
      "ItemEquipSet5", "HighItemEquip", "gameItemEquip", "gameItemEquipSet1", "gameItemEquipSet2",
      "gameItemEquipSet3", "gameItemEquipSet4", "gameItemEquipSet5",  // equipment: ids by kind
      "myhp", "enehp"};                                               // the battle's own
  for (const auto& k : saveKeyTable()) {
    if (k.type == SaveKey::Type::Bool || checkedElsewhere.count(k.key)) continue;
    EXPECT_NE(findSaveRange(k.key), nullptr) << k.key;
  }
  for (const auto& r : saveRangeTable()) {
    EXPECT_NE(findSaveKey(r.key), nullptr) << r.key;
    EXPECT_LE(r.lo, r.hi) << r.key;
  }
}

class DamagedSaveTest : public ::testing::TestWithParam<Extreme> {
 protected:
  void SetUp() override { Clock::setFixed(1798380000123.0); }
  void TearDown() override { Clock::useSystem(); }
  Device dev;
};

bool inRange(const std::string& key, const StoreValue& v) {
  const SaveRange* r = findSaveRange(key);
  if (!r) return true;
  auto within = [&](double x) { return std::isfinite(x) && x >= r->lo && x <= r->hi; };
  if (auto* i = std::get_if<int32_t>(&v)) return within(*i);
  if (auto* d = std::get_if<double>(&v)) return within(*d) || (std::isnan(*d) && std::isnan(r->fallback));
  if (auto* t = std::get_if<std::string>(&v)) return double(t->size()) <= r->hi;
  if (auto* vec = std::get_if<std::vector<int32_t>>(&v)) {
    for (int32_t x : *vec)
      if (!within(x)) return false;
  }
  return true;
}

// A save whose every key holds the same kind of damage loads into values that play can have:
// the run levels up, its sums and counters step without overflowing (the sanitizer build stops
// on signed overflow), and what it writes back lies inside every key's range.
TEST_P(DamagedSaveTest, LoadsIntoPlayableValues) {
  {
    Hub hub(dev);
    hub.loadRecords();
    hub.gd().NewGame(0);
    hub.gd().sodataFunc_Status(1);
  }
  auto main = dev.store("sodata");
  test::damageEveryKey(*main, GetParam());
  main->flush();
  dev.relaunch();

  test::TraceCapture trace;
  Hub hub(dev);
  hub.loadRecords();
  auto& d = hub.gd();
  auto& r = hub.rec();
  EXPECT_TRUE(d.gameon);
  EXPECT_TRUE(std::isfinite(d.exp));
  EXPECT_TRUE(std::isfinite(d.lvC2));
  EXPECT_LE(d.lv, d.hardmode == 1 ? GData::MaxLvHard + 1 : GData::MaxLvNormal + 1);
  for (int32_t place : {0, 1}) {
    const auto& list = place == 0 ? hub.ga.ItemuBUKI : hub.ga.ItemuBOUGU;
    // Equipment that is not stored as a vector loads as ten -2, as in a store without a run.
    EXPECT_GE(d.ItemEquip[place], -2);
    EXPECT_NE(d.ItemEquip[place], -1);
    EXPECT_LT(d.ItemEquip[place], int32_t(list.size()));
  }
  for (int32_t place = 2; place < 10; ++place) {
    EXPECT_GE(d.ItemEquip[place], -2);
    EXPECT_LT(d.ItemEquip[place], int32_t(hub.ga.ItemuAKUSE.size()));
  }

  r.sodataFunc(1);
  d.sodataFunc_Status(1);
  d.sodataFunc_MapCH(1);
  for (const auto& [key, value] : dev.store("sodata")->flushed) {
    const SaveKey* k = findSaveKey(key);
    const std::string owner = k ? k->owner : "";
    // The name is written only by the name entry; what matters is what the record holds.
    if ((owner == "GameSaveData" || owner == "GData") && key != "playername") {
      EXPECT_TRUE(inRange(key, value)) << key;
    }
  }
  EXPECT_TRUE(!r.playername || r.playername->size() <= 256);

  // What the core and the screens do with the loaded values at once: under the sanitizers a
  // signed overflow in any of these stops the test.
  d.EqStUpdate();
  const int32_t lvBefore = d.lv;
  d.exp = d.onenextexp;
  d.lvupFunc();
  EXPECT_TRUE(d.lv == lvBefore + 1 || lvBefore > GData::MaxLvNormal) << lvBefore;
  EXPECT_TRUE(std::isfinite(hub.ga.OneExpTableFunc(d.lv + 5)));
  const int32_t left = d.MAXnokoriBattleTimes - d.nokoriBattleTimes;
  EXPECT_GE(left, -1000 + 10);
  const int32_t likes = 5 * (r.tweetcount + r.linecount + r.apurihyouka);
  EXPECT_GE(likes, 0);
  addSaturating(r.playTimes, 1);
  addSaturating(r.winbattle, 1);
  addSaturating(d.BattleTimes, 1);
  addSaturating(d.g, 2147483647.0);
  EXPECT_EQ(d.g, 2147483647);
  r.addExpKyarakutaKozinExp(d.lv);
  EXPECT_GE(r.kyarakutaKozinExp[d.heronum], 0);

  // Each mend is told to the developer, never to the player.
  if (GetParam() != Extreme::Minimum) {
    EXPECT_FALSE(trace.lines.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKey, DamagedSaveTest, ::testing::ValuesIn(test::allExtremes()),
                         [](const auto& info) {
                           std::string n = test::extremeName(info.param);
                           std::erase(n, ' ');
                           return n;
                         });

struct EquipCase {
  std::vector<int32_t> stored, loaded;
};

// Equipment ids by kind: a weapon and an armour that no row has become the first of their kind;
// an accessory id no row has leaves its slot open; a place below -2 is locked.
TEST(SaveFieldsEquipment, IdsFitTheirKind) {
  const EquipCase cases[] = {
      {{0, 0, -1, -2, -2, -2, -2, -2, -2, -2}, {0, 0, -1, -2, -2, -2, -2, -2, -2, -2}},
      {{78, 33, 69, 0, -1, -2, -2, -2, -2, -2}, {78, 33, 69, 0, -1, -2, -2, -2, -2, -2}},
      {{79, 34, 70, 2147483647, -3, -2147483647 - 1, 5, 5, 70, -9},
       {0, 0, -1, -1, -2, -2, 5, 5, -1, -2}},
      {{-1, -2, -1, -1, -1, -1, -1, -1, -1, -1}, {0, 0, -1, -1, -1, -1, -1, -1, -1, -1}},
  };
  for (const auto& c : cases) {
    auto v = c.stored;
    SaveFields::fitEquipment("ItemEquip", v, 79, 34, 70);
    EXPECT_EQ(v, c.loaded);
  }
}

// Loads of single numbers: inside the range the value stays; a count that ran over is held at
// the range's end; an index out of range, a NaN or an infinity takes the key's default.
TEST(SaveFieldsRanges, NumbersLoadInsideTheirRange) {
  struct Case {
    const char* key;
    StoreValue stored;
    double loaded;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {"playTimes", int32_t{41}, 41},           {"playTimes", int32_t{2147483647}, 2000000000},
      {"playTimes", int32_t{-5}, 0},            {"playTimes", inf, -7},
      {"g", 3.9e9, 2000000000},                 {"tweetcount", int32_t{2147483647}, 100000000},
      {"nokoriBattleTimes", int32_t{-2147483647 - 1}, -7}, {"nokoriBattleTimes", int32_t{-100}, -100},
      {"sX", int32_t{-2147483647 - 1}, -7},     {"sY", int32_t{2147483647}, -7},
      {"sX", 624.9, 624},                       {"lv", int32_t{2147483647}, -7},         {"lv", int32_t{50000001}, 50000001},
  };
  for (const auto& c : cases) {
    MemoryStore so("sodata");
    so.set(c.key, c.stored);
    EXPECT_EQ(SaveFields::loadInt(so, c.key, -7), c.loaded) << c.key;
  }
  struct RealCase {
    const char* key;
    double stored, loaded;
  };
  const RealCase reals[] = {{"exp", 12.5, 12.5}, {"exp", -1, 0},      {"exp", inf, 0},
                            {"exp", std::nan(""), 0}, {"lvC2", -inf, 0}, {"lvC2", 5205, 5205}};
  for (const auto& c : reals) {
    MemoryStore so("sodata");
    so.set(c.key, c.stored);
    EXPECT_EQ(SaveFields::loadNumber(so, c.key), c.loaded) << c.key << " " << c.stored;
  }
  MemoryStore so("sodata");
  so.set("playername", std::string(300, 'a'));
  EXPECT_EQ(SaveFields::loadText(so, "playername"), std::nullopt);
  so.set("playername", std::string("名無し"));
  EXPECT_EQ(SaveFields::loadText(so, "playername"), "名無し");
}

// A main store that lost the player's id (a flipped bit renamed the key) takes the player back
// from the backup instead of making a new player, and the backup keeps it.
TEST(SoDataIdentity, ALostPlayerIdComesBackFromTheBackup) {
  Device dev;
  double id;
  {
    Hub hub(dev);
    hub.loadRecords();
    id = hub.rec().playerid;
    hub.rec().playername = "Rin";
    hub.rec().sodataNameHozon();
    hub.ga.sodata->soBackUpFlush();
  }
  auto main = dev.store("sodata");
  main->remove("playerid");
  main->set("plbyerid", id);
  main->flush();
  dev.relaunch();
  Hub hub(dev);
  hub.loadRecords();
  EXPECT_EQ(hub.rec().playerid, id);
  EXPECT_EQ(hub.rec().playername, "Rin");
  EXPECT_EQ(hub.ga.sodata->backup().getNumber("playerid"), id);
}

}  // namespace
}  // namespace zen
