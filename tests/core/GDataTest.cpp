/*
 * Starts, saves, reloads and levels up a run through GData and checks what comes out each time. A
 * test that needs the data side builds a Hub on a Device and calls loadRecords() before it touches
 * gd() or rec(), since those objects exist only from then on. Tests about the store go one step
 * further: they save, call dev.relaunch(), which keeps only flushed values, and read the run back
 * through a second Hub. The level rules are also checked directly, by feeding rows of numbers to
 * GData::loadedRunLevel.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CoreHub.h"
#include "core/ScoreCheck.h"

#include <limits>
#include "platform/base/Random.h"

namespace zen {
namespace {

using test::Device;
using test::Hub;

class GDataTest : public ::testing::Test {
 protected:
  // HardRunsUseAPlay compares hardtime with exactly this number, so the two must change together.
  void SetUp() override { Clock::setFixed(1798380000123.0); }
  // The clock is shared by the whole process; without this, later tests would run on the fixed
  // time.
  void TearDown() override { Clock::useSystem(); }
  Device dev;
};

TEST_F(GDataTest, EveryKeyRoundTrips) {
  {
    Hub hub(dev);
    hub.loadRecords();
    auto& d = hub.gd();
    // NewGame must come first, because it resets the run and would wipe the values set below.
    d.NewGame(1);
    d.heronum = 13;
    d.lv = 4321;
    // These five differ from the 100, 10, 10, 5 and 1 that NewGame gives, so a key that is not
    // saved or not read back shows up.
    d.hp = 101;
    d.atk = 11;
    d.def = 12;
    d.speed = 6;
    d.luk = 2;
    d.stPt = 44;
    d.tukattastpt = 55;
    d.deadcount = 3;
    d.g = 123456;
    d.sumg = 234567;
    d.exp = 98765.0;
    d.nokoriBattleTimes = 7;
    d.BattleTimes = 9;
    d.oneBounas1_usecount = 1;
    d.oneBounas2_usecount = 2;
    d.ItemEquipSetLockOkNum = 3;
    d.ItemEquipSetNum = 2;
    // 78, 33 and 69 are the last places of lists of 79, 34 and 70 entries, as 127 is of the 128 in
    // bossHanteiV. A vector cut short on the way through the store would lose them.
    d.ItemBUKIKazu[78] = 1;
    d.ItemBOUGUKazu[33] = 1;
    d.ItemAKUSEKazu[69] = 3;
    // The ids must belong to real rows, since loading replaces a weapon or armour id without a row
    // by 0.
    d.ItemEquip = {78, 33, 69, -1, -1, -2, -2, -2, -2, -2};
    d.ItemEquipSet4 = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    d.bossHanteiV[127] = 1;
    d.BonasDataMapNum = {5, 4, -1};
    d.StageLvBonasData2[9] = 53;
    d.sodataFunc_Status(1);
    d.sodataFunc_MapCH(1);
    EXPECT_TRUE(hub.so().getBool("gameon"));
    EXPECT_TRUE(hub.so().getNumber("lvC2"));
  }
  dev.relaunch();
  Hub hub(dev);
  hub.loadRecords();
  const auto& d = hub.gd();
  EXPECT_EQ(d.startGameVersion, "1.3.5");
  EXPECT_TRUE(d.gameon);
  EXPECT_EQ(d.hardmode, 1);
  EXPECT_EQ(d.heronum, 13);
  EXPECT_EQ(d.lv, 4321);
  // onenextexp was not set by hand above; it has to follow from the loaded level.
  EXPECT_EQ(d.onenextexp, hub.ga.OneExpTableFunc(4321));
  EXPECT_EQ(d.hp, 101);
  EXPECT_EQ(d.atk, 11);
  EXPECT_EQ(d.def, 12);
  EXPECT_EQ(d.speed, 6);
  EXPECT_EQ(d.luk, 2);
  EXPECT_EQ(d.stPt, 44);
  EXPECT_EQ(d.tukattastpt, 55);
  EXPECT_EQ(d.deadcount, 3);
  EXPECT_EQ(d.g, 123456);
  EXPECT_EQ(d.sumg, 234567);
  EXPECT_EQ(d.exp, 98765.0);
  EXPECT_EQ(d.nokoriBattleTimes, 7);
  EXPECT_EQ(d.BattleTimes, 9);
  EXPECT_EQ(d.oneBounas1_usecount, 1);
  EXPECT_EQ(d.oneBounas2_usecount, 2);
  EXPECT_EQ(d.ItemEquipSetLockOkNum, 3);
  EXPECT_EQ(d.ItemEquipSetNum, 2);
  EXPECT_EQ(d.ItemBUKIKazu[78], 1);
  EXPECT_EQ(d.ItemBOUGUKazu[33], 1);
  EXPECT_EQ(d.ItemAKUSEKazu[69], 3);
  EXPECT_EQ(d.ItemEquip, (std::vector<int32_t>{78, 33, 69, -1, -1, -2, -2, -2, -2, -2}));
  EXPECT_EQ(d.ItemEquipSet4, std::vector<int32_t>(10, 1));
  // Set 1 was left alone above, so it still holds what NewGame put there, while set 4 shows its
  // own change.
  EXPECT_EQ(d.ItemEquipSet1, GameSaveData::StarterEquip);
  EXPECT_EQ(d.bossHanteiV[127], 1);
  EXPECT_EQ(d.BonasDataMapNum, (std::vector<int32_t>{5, 4, -1}));
  EXPECT_EQ(d.StageLvBonasData2[9], 53);
  EXPECT_FALSE(d.lvC2Check());  // the level was set by hand, not by lvupFunc
}

TEST_F(GDataTest, NoRunInTheStore) {
  Hub hub(dev);
  hub.loadRecords();
  const auto& d = hub.gd();
  EXPECT_FALSE(d.gameon);
  EXPECT_EQ(d.startGameVersion, std::nullopt);
  // The two real numbers load as NaN when their keys are absent, which keeps "nothing stored"
  // apart from a true 0.
  EXPECT_TRUE(std::isnan(d.exp));
  EXPECT_TRUE(std::isnan(d.lvC2));
  // Without a run the worn equipment is ten locked places, whereas the equipment sets fall back to
  // the starter loadout.
  EXPECT_EQ(d.ItemEquip, std::vector<int32_t>(10, -2));
  EXPECT_EQ(d.ItemEquipSet5, GameSaveData::StarterEquip);
  EXPECT_EQ(d.ItemBUKIKazu.size(), 79u);
  EXPECT_EQ(d.ItemBOUGUKazu.size(), 34u);
  EXPECT_EQ(d.ItemAKUSEKazu.size(), 70u);
  EXPECT_EQ(d.bossHanteiV, std::vector<int32_t>(128, 0));
  EXPECT_EQ(d.BonasDataMapNum, std::vector<int32_t>(3, -1));
  // Loading must not write its defaults back into the store.
  EXPECT_FALSE(hub.so().has("heronum"));
}

TEST_F(GDataTest, DamagedValuesLoadAsTheKeyDefault) {
  auto main = dev.store("sodata");
  main->set("playerid", 5.0);
  main->set("heronum", int32_t{16});
  main->set("lv", int32_t{-5});
  main->set("ItemEquipSetNum", int32_t{9});
  main->set("ItemEquipSetLockOkNum", int32_t{5});
  main->set("hardmode", int32_t{3});
  main->set("g", std::string("rich"));
  // Vectors are mended rather than dropped: these eight entries are filled up to ten with -2, the
  // 300 below are cut to 128, and in BonasDataMapNum only the 99 turns into -1 while 2 and 3 stay.
  main->set("ItemEquipSet3", std::vector<int32_t>{3, 3, 3, 3, 3, 3, 3, 3});
  main->set("bossHanteiV", std::vector<int32_t>(300, 1));
  main->set("BonasDataMapNum", std::vector<int32_t>{99, 2, 3});
  Hub hub(dev);
  hub.loadRecords();
  const auto& d = hub.gd();
  EXPECT_EQ(d.heronum, 0);
  // No gameon key was stored, so the level stays 0; with a run in progress loadedRunLevel would
  // raise it to 1.
  EXPECT_EQ(d.lv, 0);
  EXPECT_EQ(d.onenextexp, 3);
  EXPECT_EQ(d.ItemEquipSetNum, 0);
  EXPECT_EQ(d.ItemEquipSetLockOkNum, 0);
  EXPECT_EQ(d.hardmode, 0);
  EXPECT_EQ(d.g, 0);
  EXPECT_EQ(d.ItemEquipSet3, (std::vector<int32_t>{3, 3, 3, 3, 3, 3, 3, 3, -2, -2}));
  EXPECT_EQ(d.ItemEquip, std::vector<int32_t>(10, -2));
  EXPECT_EQ(d.bossHanteiV, std::vector<int32_t>(128, 1));
  EXPECT_EQ(d.BonasDataMapNum, (std::vector<int32_t>{-1, 2, 3}));
}

TEST_F(GDataTest, FirstRunsGetTheStarterLoadout) {
  Hub hub(dev);
  hub.loadRecords();
  auto& d = hub.gd();
  d.NewGame(0);
  // The lambda captures by reference, so the second call below sees the state after the second
  // NewGame.
  const auto check = [&] {
    EXPECT_EQ(d.ItemEquip, GameSaveData::StarterEquip);
    for (const auto* s : {&d.ItemEquipSet1, &d.ItemEquipSet2, &d.ItemEquipSet3, &d.ItemEquipSet4, &d.ItemEquipSet5})
      EXPECT_EQ(*s, GameSaveData::StarterEquip);
    std::vector<int32_t> weapons(79, 0), armours(34, 0);
    weapons[0] = armours[0] = 1;
    EXPECT_EQ(d.ItemBUKIKazu, weapons);
    EXPECT_EQ(d.ItemBOUGUKazu, armours);
    EXPECT_EQ(d.ItemAKUSEKazu, std::vector<int32_t>(70, 0));
    EXPECT_EQ(d.ItemEquipSetNum, 0);
    EXPECT_EQ(d.ItemEquipSetLockOkNum, 0);
  };
  check();
  EXPECT_TRUE(d.gameon);
  EXPECT_EQ(d.lv, 1);
  EXPECT_EQ(d.exp, 0);
  EXPECT_EQ(d.onenextexp, 3);
  EXPECT_EQ((std::vector<int32_t>{d.hp, d.atk, d.def, d.speed, d.luk}), (std::vector<int32_t>{100, 10, 10, 5, 1}));
  EXPECT_EQ(d.g, GData::StartG);
  EXPECT_EQ(d.sumg, GData::StartG);
  EXPECT_EQ(d.stPt, GData::StartStPt);
  EXPECT_EQ(d.startGameVersion, "1.3.5");
  EXPECT_EQ(d.MAXnokoriBattleTimes, 30);  // EqStUpdate ran

  // A run abandoned before any game over leaves nothing behind.
  d.ItemAKUSEKazu[5] = 2;
  d.ItemEquip[2] = 5;
  d.bossHanteiV[3] = 1;
  d.NewGame(0);
  check();
  EXPECT_EQ(d.bossHanteiV[3], 0);
}

TEST_F(GDataTest, LaterRunsTakeTheCarriedCopies) {
  Hub hub(dev);
  hub.loadRecords();
  auto& r = hub.rec();
  auto& d = hub.gd();
  // A game over on record is what makes NewGame take the record's copies in place of the starter
  // loadout.
  r.gameovercount = 1;
  r.gameItemEquip = {3, 4, 10, -1, -2, -2, -2, -2, -2, -2};
  r.gameItemBUKIKazu[3] = 1;
  r.gameItemBOUGUKazu[4] = 1;
  r.gameItemAKUSEKazu[10] = 2;
  r.gameItemEquipSetLockOkNum = 2;
  r.gameItemEquipSetNum = 1;
  r.gameItemEquipSet2 = r.gameItemEquip;
  r.gameItemEquipSet3 = {0, 0, -1, -1, -2, -2, -2, -2, -2, -2};
  // Whatever an abandoned run held since then does not matter.
  d.ItemBUKIKazu[50] = 1;
  d.NewGame(0);
  EXPECT_EQ(d.ItemEquip, r.gameItemEquip);
  EXPECT_EQ(d.ItemBUKIKazu, r.gameItemBUKIKazu);
  EXPECT_EQ(d.ItemBOUGUKazu, r.gameItemBOUGUKazu);
  EXPECT_EQ(d.ItemAKUSEKazu, r.gameItemAKUSEKazu);
  EXPECT_EQ(d.ItemEquipSetLockOkNum, 2);
  EXPECT_EQ(d.ItemEquipSetNum, 1);
  EXPECT_EQ(d.ItemEquipSet2, r.gameItemEquip);
  EXPECT_EQ(d.ItemEquipSet3, r.gameItemEquipSet3);
  // The run's vectors are its own: changing them leaves the record's copies alone.
  d.ItemAKUSEKazu[10] = 3;
  EXPECT_EQ(r.gameItemAKUSEKazu[10], 2);
}

TEST_F(GDataTest, HardRunsUseAPlay) {
  // hardlefttimes goes up by one with a hard start, and hardtime takes the current time only when
  // the count was 0: from 3 it goes to 4 and hardtime keeps its 5.0. Mode 2 also plays as hardmode
  // 1, and mode 0 touches neither value.
  const struct { int32_t mode, leftBefore, leftAfter; bool clockSet; int32_t hardmode; } kCases[] = {
      {1, 0, 1, true, 1}, {1, 3, 4, false, 1}, {2, 0, 1, true, 1}, {0, 3, 3, false, 0},
  };
  for (const auto& c : kCases) {
    // A new device for each row keeps one start from affecting the next.
    Device d;
    Hub hub(d);
    hub.loadRecords();
    hub.rec().hardlefttimes = c.leftBefore;
    hub.rec().hardtime = 5.0;
    hub.gd().NewGame(c.mode);
    EXPECT_EQ(hub.gd().hardmode, c.hardmode);
    EXPECT_EQ(hub.rec().hardlefttimes, c.leftAfter);
    EXPECT_EQ(hub.rec().hardtime, c.clockSet ? 1798380000123.0 : 5.0);
    EXPECT_EQ(hub.gd().MAXnokoriBattleTimes, c.hardmode ? 10 : 30);
  }
}

TEST_F(GDataTest, LevelUpCaps) {
  // A level brings 4 points plus GetPlusStPt, so a bonus of 2 gives 6. The last level-up starts at
  // 600000 in normal mode and at 50000000 in hard mode; one level higher, neither the level nor
  // the points move.
  const struct { int32_t hardmode, lvBefore, lvAfter, plusSt, stPtGain; } kCases[] = {
      {0, 1, 2, 0, 4},
      {0, 600000, 600001, 0, 4},
      {0, 600001, 600001, 0, 0},
      {0, 1000, 1001, 2, 6},
      {1, 600001, 600002, 1, 5},
      {1, 50000000, 50000001, 0, 4},
      {1, 50000001, 50000001, 0, 0},
  };
  Hub hub(dev);
  hub.loadRecords();
  auto& d = hub.gd();
  for (const auto& c : kCases) {
    d.hardmode = c.hardmode;
    d.lv = c.lvBefore;
    d.GetPlusStPt = c.plusSt;
    // The rows share one Hub, so the points start again from 10 each time.
    d.stPt = 10;
    d.lvUpdata();
    d.lvupFunc();
    EXPECT_EQ(d.lv, c.lvAfter) << c.lvBefore;
    EXPECT_EQ(d.stPt, 10 + c.stPtGain) << c.lvBefore;
    EXPECT_EQ(d.onenextexp, hub.ga.OneExpTableFunc(c.lvAfter)) << c.lvBefore;
  }
}

TEST_F(GDataTest, ShadowLevelFollowsLevelUpsAndSurvivesTheStore) {
  Hub hub(dev);
  hub.loadRecords();
  auto& d = hub.gd();
  d.NewGame(0);
  EXPECT_TRUE(d.lvC2Check());
  for (int i = 0; i < 500; ++i) d.lvupFunc();
  EXPECT_EQ(d.lv, 501);
  EXPECT_TRUE(d.lvC2Check());
  d.sodataFunc_Status(1);
  // A level edited in the save on the device no longer passes.
  auto main = dev.store("sodata");
  // The edit goes into flushed because relaunch() rebuilds the store from there. 400000 is a level
  // the load accepts, so only the comparison with lvC2 can tell that it was not reached by
  // levelling up.
  main->flushed["lv"] = int32_t{400000};
  dev.relaunch();
  Hub again(dev);
  again.loadRecords();
  EXPECT_EQ(again.gd().lv, 400000);
  EXPECT_FALSE(again.gd().lvC2Check());
}

// The level a loaded run plays with, and its shadow level.
TEST(GDataRunLevel, ARunInProgressLoadsAtLevelOneAtLeastWithAShadowThatAgrees) {
  const double s1 = ScoreCheck::shadowLevel(1), s60 = ScoreCheck::shadowLevel(60);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Row {
    bool gameon;
    int32_t lv;
    double lvC2, exp;
    GData::RunLevel want;
  };
  // Each row gives the loaded values, then the result wanted. When the level is lost, experience
  // goes with it: 5e6 kept beside level 1 would lie far above the 3 that level needs.
  const Row rows[] = {
      {true, 60, s60, 77, {60, s60, 77}},  // a sound run is left as it is
      {true, 0, nan, 0, {1, s1, 0}},       // the level key missing or of another kind: level 1, its shadow
      {true, 0, s60, 5e6, {1, s1, 0}},     // nothing of a lost level is kept beside level 1
      {true, -5, s1, 3, {1, s1, 0}},       // below any level a run can have
      {true, 60, nan, 77, {60, s60, 77}},  // a shadow that is no number follows the level
      {true, 60, s1, 77, {60, s1, 77}},    // a shadow that disagrees is kept: the leaderboard refuses it
      {true, 1, s1, 3, {1, s1, 3}},        // the first level is a level
      {false, 0, nan, 0, {0, nan, 0}},     // no run: nothing to mend
  };
  // NaN never equals itself, so a plain comparison would fail the row without a run.
  const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
  int wrong = 0;
  for (const auto& r : rows) {
    const GData::RunLevel got = GData::loadedRunLevel(r.gameon, r.lv, r.lvC2, r.exp);
    if (got.lv != r.want.lv || !same(got.lvC2, r.want.lvC2) || !same(got.exp, r.want.exp)) {
      ++wrong;
      // ADD_FAILURE does not stop the test, so one run reports every row that differs.
      ADD_FAILURE() << "gameon " << r.gameon << ", lv " << r.lv << ", lvC2 " << r.lvC2 << ", exp " << r.exp
                    << ": got " << got.lv << ", " << got.lvC2 << ", " << got.exp;
    }
  }
  EXPECT_EQ(wrong, 0);
}

// A run whose level key is gone plays at level 1 on the field, with a next level above the
// experience held, whatever experience it held before.
TEST_F(GDataTest, ARunWithoutItsLevelKeyPlaysFromLevelOne) {
  {
    Hub hub(dev);
    hub.loadRecords();
    hub.gd().NewGame(0);
    hub.gd().sodataFunc_Status(1);
    // A level stored as text counts as missing; it must not be read as 12.
    hub.so().set("lv", std::string("12"));
    hub.so().remove("lvC2");
    // If this were kept at level 1, the difference checked at the end would be 3 - 9000000, below
    // zero.
    hub.so().set("exp", 9.0e6);
    // Without this flush the relaunch would drop the three edits above.
    hub.ga.sodata->flush();
  }
  dev.relaunch();
  Hub hub(dev);
  hub.loadRecords();
  EXPECT_EQ(hub.gd().lv, 1);
  EXPECT_TRUE(hub.gd().lvC2Check());
  EXPECT_GT(hub.gd().onenextexp - hub.gd().exp, 0);
}

TEST_F(GDataTest, StoredVectorsReachTheDeviceWithAnyLaterFlush) {
  Hub hub(dev);
  hub.loadRecords();
  auto& d = hub.gd();
  d.NewGame(0);
  // These two calls put the run into the store once; the vector changes below must reach the
  // device without calling them again.
  d.sodataFunc_Status(1);
  d.sodataFunc_MapCH(1);
  d.ItemAKUSEKazu[7] = 1;
  d.StageLvBonasData1[2] = 34;
  d.g = 999;
  hub.ga.sodata->flush();  // for example the field storing its position
  const auto& flushed = dev.store("sodata")->flushed;
  EXPECT_EQ(std::get<std::vector<int32_t>>(flushed.at("ItemAKUSEKazu"))[7], 1);
  EXPECT_EQ(std::get<std::vector<int32_t>>(flushed.at("StageLvBonasData1"))[2], 34);
  // Plain numbers are copied when sodataFunc_Status runs, so the 999 set since then is not in this
  // flush.
  EXPECT_EQ(std::get<int32_t>(flushed.at("g")), GData::StartG);
  // Rotating the zone-bonus memory keeps each key on its slot.
  d.rotate(9);
  hub.ga.sodata->flush();
  // The 34 moved from the first slot to the second and must now be found under the second slot's
  // key, with the new 9 at the front of BonasDataMapNum.
  EXPECT_EQ(std::get<std::vector<int32_t>>(dev.store("sodata")->flushed.at("StageLvBonasData2"))[2], 34);
  EXPECT_EQ(std::get<std::vector<int32_t>>(dev.store("sodata")->flushed.at("BonasDataMapNum"))[0], 9);
}

}  // namespace
}  // namespace zen
