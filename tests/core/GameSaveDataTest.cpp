/*
 * Checks the lasting player record, hub.rec(), which outlives single runs and shares the sodata
 * store with them. A Hub built on a Device loads the record in loadRecords, where a missing player
 * id is made, damaged values are repaired and old saves are migrated; sodataFunc(1) stores the
 * record again. Tests of persistence relaunch the device and load through a second Hub, while
 * tests of damaged or older saves fill the store before the first Hub exists. Clock and random
 * source are both fixed, because the player id is built from them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CoreHub.h"
#include "platform/base/Random.h"

namespace zen {
namespace {

using test::Device;
using test::Hub;

class GameSaveDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Clock::setFixed(1798380000123.0);  // 2026-12-27 14:00:00.123 UTC
    Random::setSource([] { return 0.4321; });
  }
  void TearDown() override {
    Clock::useSystem();
    // Both sources are set through static calls, so they are put back here to keep the fixed
    // values out of later tests.
    Random::reset();
  }
  Device dev;
};

TEST_F(GameSaveDataTest, FirstStartMakesPlayerIdAndWritesItAtOnce) {
  Hub hub(dev);
  hub.loadRecords();
  auto main = dev.store("sodata");
  // Year 2026 folds to 1971, same day and time; the random part is 4321.
  EXPECT_EQ(hub.rec().playerid, 62690400123.0 * 10000 + 4321);
  // The id is 626904001234321. Below 2 to the power 53, about 9.0e15, a double holds every whole
  // number exactly, so the last four digits are not lost to rounding.
  EXPECT_LT(hub.rec().playerid, 1e15);
  EXPECT_EQ(hub.rec().playername, std::string());
  // The new id and the empty name reach the device in one flush, without waiting for a later save.
  EXPECT_EQ(main->flushCount, 1);
  EXPECT_EQ(std::get<double>(main->flushed.at("playerid")), hub.rec().playerid);
  EXPECT_EQ(std::get<std::string>(main->flushed.at("playername")), "");
  EXPECT_TRUE(hub.ga.sodata->ok);
  // The version keys are set in memory; the hub's store at the end of loading writes them.
  EXPECT_EQ(main->getString("mvar"), "1.3.5");
  EXPECT_EQ(main->getString("fvar"), "1.3.5");
  EXPECT_FALSE(main->flushed.count("mvar"));

  // The next launch reads the id back instead of making one.
  dev.relaunch();
  // A different random value makes a wrongly repeated creation visible: a new id would end in 9000
  // instead of 4321.
  Random::setSource([] { return 0.9; });
  Hub again(dev);
  again.loadRecords();
  EXPECT_EQ(again.rec().playerid, 62690400123.0 * 10000 + 4321);
}

TEST_F(GameSaveDataTest, PlayerIdYearFold) {
  // The years used in these tests all fit 1970 plus the remainder of the year divided by 3: 2024
  // leaves 2 and gives 1972, 2025 leaves 0 and gives 1970. A 29 February that the target year
  // lacks runs over into 1 March.
  const struct { double now, folded; } kCases[] = {
      {1961670896789.0, 36678896789.0},  // 2032-02-29 -> 1971 has no 29 February: 1 March
      {1835481599000.0, 5183999000.0},   // 2028-02-29 23:59:59 -> 1970-03-01 23:59:59
      {1709208000000.0, 68212800000.0},  // 2024-02-29 -> 1972-02-29, a leap year too
      {1735689600000.0, 0.0},            // 2025-01-01 00:00 -> the epoch itself
  };
  for (const auto& c : kCases) {
    // Each case needs an empty device, since an id that is already stored would be read back
    // instead of made.
    Device d;
    Clock::setFixed(c.now);
    // 0.99999 times 10000 is 9999.9 and must be cut to 9999. Rounding up to 10000 would spill into
    // the digits of the time stamp.
    Random::setSource([] { return 0.99999; });
    Hub hub(d);
    hub.loadRecords();
    EXPECT_EQ(hub.rec().playerid, c.folded * 10000 + 9999) << c.now;
  }
}

TEST_F(GameSaveDataTest, EveryKeyRoundTripsWithItsType) {
  {
    Hub hub(dev);
    hub.loadRecords();
    auto& r = hub.rec();
    // The half millisecond shows that the value is kept as a double; storing it as a whole number
    // would lose the fraction.
    r.hardtime = 1700000000000.5;
    r.hardlefttimes = 3;
    r.playTimes = 12;
    r.Highlv = 654321;
    r.shp = "1234(+56)";
    r.satk = "2";
    r.sdef = "3";
    r.sspeed = "4";
    r.sluk = "5";
    r.shpn = "1234";
    // An empty text and an absent one are different states. slukn is set to empty here while sdefn
    // is left unset, and both must come back as they were.
    r.slukn = "";
    r.sehpn = "56";
    r.HighCombo = 17;
    r.HighDamage = 2000000000;
    r.winbattle = 100;
    r.losebattle = 9;
    r.newgamecount = 8;
    r.gameovercount = 7;
    r.kyarakutalv = 16;
    r.gameBounas1_usecount = 2;
    r.gameBounas2_usecount = 1;
    r.gameBounas1_date = StoreDate{1.7e12};
    r.gameBounas2_sumusecount = 44;
    r.sentousyuuryougoSettei = 2;
    r.apurihyouka = 1;
    r.apurihyouka2 = 2;
    r.tweetcount = 3;
    r.linecount = 4;
    r.gameItemEquipSetLockOkNum = 4;
    r.gameItemEquipSetNum = 3;
    r.HighItemEquip = {5, 6, 7, 8, -1, -1, -2, -2, -2, -2};
    r.gameItemEquip = {1, 2, 3, -1, -2, -2, -2, -2, -2, -2};
    // The indexes 78, 33 and 69, like 15, 199 and 68 further down, are the last ones of their
    // vectors, so a length that is too small on storing or loading would lose them.
    r.gameItemBUKIKazu[78] = 1;
    r.gameItemBOUGUKazu[33] = 1;
    r.gameItemAKUSEKazu[69] = 3;
    r.gameItemEquipSet5 = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    r.gameovercountV[0] = 7;
    r.kyarakutaKozinExp[15] = 123456;
    r.HakkenbossV[199] = 1;
    r.WinbossV[124] = 1;
    r.HakkenmapV[68] = 1;
    r.sodataFunc(1);

    const auto& s = hub.so();
    // The typed getters show the type under which each key was stored, which matters because
    // loading drops a value of the wrong type: a text under Highlv loads as 0.
    EXPECT_TRUE(s.getDate("gameBounas1_date"));
    EXPECT_TRUE(s.getInt("kyarakutalv"));
    EXPECT_TRUE(s.getString("shp"));
    EXPECT_TRUE(s.getIntVector("gameovercountTime"));
    EXPECT_TRUE(s.getIntVector("kyarakutaKozinLv"));
    EXPECT_FALSE(s.has("gameBounas2_date"));  // absent stays absent
    EXPECT_FALSE(s.has("sdefn"));
  }
  dev.relaunch();
  Hub hub(dev);
  hub.loadRecords();
  const auto& r = hub.rec();
  EXPECT_EQ(r.hardtime, 1700000000000.5);
  EXPECT_EQ(r.hardlefttimes, 3);
  EXPECT_EQ(r.playTimes, 12);
  EXPECT_EQ(r.Highlv, 654321);
  EXPECT_EQ(r.shp, "1234(+56)");
  EXPECT_EQ(r.sluk, "5");
  EXPECT_EQ(r.shpn, "1234");
  EXPECT_EQ(r.slukn, "");  // an empty text is kept, not absent
  EXPECT_EQ(r.sehpn, "56");
  EXPECT_EQ(r.sdefn, std::nullopt);
  EXPECT_EQ(r.HighCombo, 17);
  EXPECT_EQ(r.HighDamage, 2000000000);
  EXPECT_EQ(r.winbattle, 100);
  EXPECT_EQ(r.losebattle, 9);
  EXPECT_EQ(r.newgamecount, 8);
  EXPECT_EQ(r.gameovercount, 7);
  EXPECT_EQ(r.kyarakutalv, 16);
  EXPECT_EQ(r.gameBounas1_usecount, 2);
  EXPECT_EQ(r.gameBounas2_usecount, 1);
  EXPECT_EQ(r.gameBounas1_date, StoreDate{1.7e12});
  EXPECT_EQ(r.gameBounas2_date, std::nullopt);
  EXPECT_EQ(r.gameBounas2_sumusecount, 44);
  EXPECT_EQ(r.sentousyuuryougoSettei, 2);
  EXPECT_EQ(r.apurihyouka, 1);
  EXPECT_EQ(r.apurihyouka2, 2);
  EXPECT_EQ(r.tweetcount, 3);
  EXPECT_EQ(r.linecount, 4);
  EXPECT_EQ(r.gameItemEquipSetLockOkNum, 4);
  EXPECT_EQ(r.gameItemEquipSetNum, 3);
  EXPECT_EQ(r.HighItemEquip, (std::vector<int32_t>{5, 6, 7, 8, -1, -1, -2, -2, -2, -2}));
  EXPECT_EQ(r.gameItemEquip, (std::vector<int32_t>{1, 2, 3, -1, -2, -2, -2, -2, -2, -2}));
  EXPECT_EQ(r.gameItemBUKIKazu[78], 1);
  EXPECT_EQ(r.gameItemBOUGUKazu[33], 1);
  EXPECT_EQ(r.gameItemAKUSEKazu[69], 3);
  EXPECT_EQ(r.gameItemEquipSet5, std::vector<int32_t>(10, 9));
  // Only the fifth set was changed before storing, so the first one still has its starter default.
  EXPECT_EQ(r.gameItemEquipSet1, GameSaveData::StarterEquip);
  EXPECT_EQ(r.gameovercountV[0], 7);
  EXPECT_EQ(r.kyarakutaKozinExp[15], 123456);
  EXPECT_EQ(r.HakkenbossV[199], 1);
  EXPECT_EQ(r.WinbossV[124], 1);
  EXPECT_EQ(r.HakkenmapV[68], 1);
}

TEST_F(GameSaveDataTest, DefaultsOfAnEmptyStore) {
  Hub hub(dev);
  hub.loadRecords();
  const auto& r = hub.rec();
  // NaN marks a time that was not stored; it has to be tested with isnan because it compares
  // unequal to itself.
  EXPECT_TRUE(std::isnan(r.hardtime));
  EXPECT_EQ(r.Highlv, 0);
  EXPECT_EQ(r.shp, std::nullopt);
  EXPECT_EQ(r.shpn, std::nullopt);
  EXPECT_EQ(r.gameBounas1_date, std::nullopt);
  EXPECT_EQ(r.HighItemEquip, std::vector<int32_t>(10, -2));
  // The carried equipment defaults to ten times -2, unlike the numbered sets, which default to the
  // starter loadout.
  EXPECT_EQ(r.gameItemEquip, std::vector<int32_t>(10, -2));
  EXPECT_EQ(r.gameItemEquipSet3, GameSaveData::StarterEquip);
  EXPECT_EQ(r.gameItemBUKIKazu, std::vector<int32_t>(79, 0));
  EXPECT_EQ(r.gameItemBOUGUKazu.size(), 34u);
  EXPECT_EQ(r.gameItemAKUSEKazu.size(), 70u);
  EXPECT_EQ(r.gameovercountV, std::vector<int32_t>(50, 0));
  EXPECT_EQ(r.kyarakutaKozinExp, std::vector<int32_t>(16, 0));
  EXPECT_EQ(r.HakkenbossV.size(), 200u);
  EXPECT_EQ(r.WinbossV.size(), 200u);
  EXPECT_EQ(r.HakkenmapV.size(), 69u);
}

TEST_F(GameSaveDataTest, DamagedValuesLoadAsTheKeyDefault) {
  auto main = dev.store("sodata");
  // The id marks this as an existing save, so loading keeps it instead of making a new one.
  main->set("playerid", 5.0);
  main->set("kyarakutalv", int32_t{99});                // a level, at most 16
  main->set("gameItemEquipSetNum", int32_t{7});         // an index of five sets
  main->set("gameItemEquipSetLockOkNum", int32_t{-1});
  main->set("hardlefttimes", int32_t{-3});
  main->set("sentousyuuryougoSettei", int32_t{5});
  main->set("Highlv", std::string("lots"));             // wrong type
  main->set("gameItemEquipSet2", std::vector<int32_t>{4, 4, 4, 4, 4, 4, 4, 4});
  main->set("gameItemEquip", std::vector<int32_t>(12, 1));
  Hub hub(dev);
  hub.loadRecords();
  const auto& r = hub.rec();
  // A number out of range falls back to its default and is not pulled to the nearest limit: 99
  // becomes 0, not 16.
  EXPECT_EQ(r.kyarakutalv, 0);
  EXPECT_EQ(r.gameItemEquipSetNum, 0);
  EXPECT_EQ(r.gameItemEquipSetLockOkNum, 0);
  EXPECT_EQ(r.hardlefttimes, 0);
  EXPECT_EQ(r.sentousyuuryougoSettei, 0);
  EXPECT_EQ(r.Highlv, 0);
  // Vectors are repaired by length: eight entries are filled up with -2 to ten, and the twelve of
  // gameItemEquip are cut to ten.
  EXPECT_EQ(r.gameItemEquipSet2, (std::vector<int32_t>{4, 4, 4, 4, 4, 4, 4, 4, -2, -2}));
  EXPECT_EQ(r.gameItemEquip, std::vector<int32_t>(10, 1));
}

TEST_F(GameSaveDataTest, VersionKeysAndMigration) {
  const struct {
    const char* storedM;  // nullptr: no key
    const char* storedF;
    std::string mvarAfter, fvarAfter;
    // Only the save last run by 1.3.3 loses accessories; 1.3.4 is already past the limit, and a
    // save without version keys is left alone too. mvar rises to 1.3.5 but is not lowered from
    // 1.4.0, while fvar is filled in only when absent.
    bool accessoriesCleared;
  } kCases[] = {
      {"1.3.3", "1.2.0", "1.3.5", "1.2.0", true},
      {"1.3.4", "1.3.4", "1.3.5", "1.3.4", false},
      {"1.4.0", "1.0.0", "1.4.0", "1.0.0", false},  // a newer version ran this save
      {nullptr, nullptr, "1.3.5", "1.3.5", false},
  };
  for (const auto& c : kCases) {
    Device d;
    auto main = d.store("sodata");
    main->set("playerid", 7.0);
    if (c.storedM) main->set("mvar", std::string(c.storedM));
    if (c.storedF) main->set("fvar", std::string(c.storedF));
    // A full length of 70 with every count at 2 keeps the length repair out of the way, so a 0 can
    // come only from the migration.
    std::vector<int32_t> acc(70, 2);
    main->set("gameItemAKUSEKazu", acc);
    main->set("ItemAKUSEKazu", acc);
    Hub hub(d);
    hub.loadRecords();
    SCOPED_TRACE(c.mvarAfter);
    // The range takes one index on either side of the cleared 59 to 63, so clearing one entry too
    // many at either end fails.
    for (int32_t i = 58; i <= 64; ++i) {
      const bool cleared = c.accessoriesCleared && i >= 59 && i <= 63;
      EXPECT_EQ(hub.rec().gameItemAKUSEKazu[i], cleared ? 0 : 2) << i;
      EXPECT_EQ(hub.gd().ItemAKUSEKazu[i], 2) << i;  // the run keeps its own counts
    }
    EXPECT_EQ(main->getString("mvar"), c.mvarAfter);
    EXPECT_EQ(main->getString("fvar"), c.fvarAfter);
  }
}

TEST_F(GameSaveDataTest, CharacterLevels) {
  // The rows sit on both sides of several thresholds: 9999 is still level 0 and 10000 is level 1.
  // Level 23 begins at 300000000 and also holds for the largest int32_t.
  const struct { int32_t exp, lv; } kLevels[] = {
      {0, 0}, {9999, 0}, {10000, 1}, {99999, 1}, {79999999, 15}, {80000000, 16}, {299999999, 22},
      {300000000, 23}, {2147483647, 23},
  };
  for (const auto& c : kLevels) EXPECT_EQ(GameSaveData::getkyaraLv(c.exp), c.lv) << c.exp;

  Hub hub(dev);
  hub.loadRecords();
  auto& r = hub.rec();
  // heronum selects the entry of kyarakutaKozinExp that the calls below read and raise.
  hub.gd().heronum = 5;
  r.kyarakutaKozinExp[5] = 79999000;
  EXPECT_TRUE(r.okKyaraLvUp());
  // The whole gain is added even when it passes the threshold of level 16: 79999000 plus 600001 is
  // 80599001, not 80000000. From level 16 on, okKyaraLvUp is false and a further gain is ignored.
  r.addExpKyarakutaKozinExp(600001);
  EXPECT_EQ(r.kyarakutaKozinExp[5], 80599001);
  EXPECT_EQ(r.getCurrentKyaraLv(), 16);
  EXPECT_FALSE(r.okKyaraLvUp());
  r.addExpKyarakutaKozinExp(600001);
  EXPECT_EQ(r.kyarakutaKozinExp[5], 80599001);
  EXPECT_EQ(r.kyarakutaKozinExp[4], 0);
}

TEST_F(GameSaveDataTest, NameIsStoredAndWritten) {
  Hub hub(dev);
  hub.loadRecords();
  hub.rec().playername = "Hero";
  // The name reaches the device within this call; the test does no flush of its own.
  hub.rec().sodataNameHozon();
  EXPECT_EQ(std::get<std::string>(dev.store("sodata")->flushed.at("playername")), "Hero");
}

}  // namespace
}  // namespace zen
