/*
 * Checks how an encounter becomes one catalogue row handed to the battle. A call gives a boss
 * number or -1, a block, a zone and an optional row index; the zone is read first, then a boss row
 * is taken, a forced row is used or a weighted draw is made. A recording battle keeps the
 * hand-offs, while replaced random and trace sources show whether a draw or a fallback took place.
 * The last two tests use the entry that reads a whole game's state and the real picture maker.
 */
#include "catalog/EneData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assets/enemies/EnemyPictures.h"
#include "catalog/EneFixtures.h"
#include "core/GData.h"
#include "core/GameSaveData.h"
#include "core/GameVar.h"
#include "core/SoData.h"
#include "platform/base/Random.h"
#include "platform/base/Trace.h"
#include "platform/display/BitmapData.h"
#include "platform/store/MemoryStore.h"

namespace zen {
namespace {

using enetest::Handed;

// Supplies eneload with plain state instead of a game. The battle is declared before enedata,
// which keeps a pointer to it, and hardmode is read afresh on each load, so a test may switch it
// between calls.
class EneDataTest : public ::testing::Test {
 protected:
  enetest::RecordingBattle battle;
  EneData enedata{&battle};
  std::vector<std::vector<StageMapVar::ZoneRecord>> StageLvData = enetest::worldLvData();
  // Indexed by boss number, with 1 for a boss that has been met.
  std::vector<int32_t> HakkenbossV = std::vector<int32_t>(200, 0);
  std::vector<std::string> traces;
  int32_t hardmode = 0;

  void SetUp() override {
    // Lets the recording battle look back at enedata during the hand-off, which shows whether
    // tekiseiLvBai was already set by then.
    battle.enedata = &enedata;
    // Notes the picture's name and returns no bitmap, so the tests can compare names without
    // drawing anything.
    enedata.pictureMaker = [this](const std::string& name) {
      battle.nextPicture = name;
      return std::shared_ptr<BitmapData>();
    };
    Trace::setSink([this](const std::string& s) { traces.push_back(s); });
  }
  void TearDown() override {
    // Both the random source and the trace sink are global and may hold lambdas tied to this
    // fixture, so they must be removed before it is destroyed.
    Random::reset();
    Trace::setSink({});
  }

  int32_t load(int32_t BossSyu, int32_t map, int32_t lv, int32_t eneSyu = -1) {
    return enedata.eneload(EneLoadState{&StageLvData, &HakkenbossV, hardmode}, BossSyu, map, lv,
                           eneSyu);
  }
  // Loads and expects exactly one hand-off, which it returns.
  Handed loadOne(int32_t BossSyu, int32_t map, int32_t lv, int32_t eneSyu = -1,
                 int32_t* index = nullptr) {
    // Cleared first so that the count below covers this load alone. If nothing was handed over, an
    // empty record is returned and the test goes on to report its other checks.
    battle.calls.clear();
    const int32_t r = load(BossSyu, map, lv, eneSyu);
    if (index) *index = r;
    EXPECT_EQ(battle.calls.size(), 1u) << "boss " << BossSyu << " block " << map << " zone " << lv;
    return battle.calls.empty() ? Handed{} : battle.calls.back();
  }
  void forbidDraws() {
    Random::setSource([] {
      // The lambda must still return a number, so the failure is noted and the test carries on
      // with 0.
      ADD_FAILURE() << "drew a random value";
      return 0.0;
    });
  }
  void drawAlways(double u) {
    Random::setSource([u] { return u; });
  }
};

TEST_F(EneDataTest, OrdinaryEncounterDrawsByWeightAndReportsTheIndex) {
  // Block 8 zone 1 has the weights 10, 20, 30 (W = 60): u = 11/60 lands on k = 11, index 1.
  drawAlways(11.0 / 60);
  // -5 is not a result eneload gives here, so an index that was never written would be noticed.
  int32_t index = -5;
  const Handed h = loadOne(-1, 8, 1, -1, &index);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(h.picture, "ene8_1b");
  EXPECT_EQ(h.HP, 520000);
  EXPECT_EQ(h.ATK, 13500);
  EXPECT_EQ(h.pEXP, 2);
  EXPECT_EQ(h.G, 2000);
  EXPECT_EQ(h.bairitu, 2);
  EXPECT_EQ(h.Skill, std::vector<int32_t>{0});
  // The value must be in place before the battle is called, not just afterwards, so both moments
  // are compared.
  EXPECT_EQ(h.tekiseiLvBaiDuringCall, 240);
  EXPECT_EQ(enedata.tekiseiLvBai, 240);
  EXPECT_FALSE(h.item[0]);
  EXPECT_FALSE(h.hard[0]);
}

TEST_F(EneDataTest, ForcedIndexIsUsedWithoutDrawing) {
  forbidDraws();
  int32_t index = -5;
  const Handed h = loadOne(-1, 1, 3, 2, &index);
  EXPECT_EQ(index, 2);
  EXPECT_EQ(h.picture, "ene1_3c");
  EXPECT_TRUE(traces.empty());
}

TEST_F(EneDataTest, LatticeZoneEightHandsItsOnlyRowWhateverIsForced) {
  forbidDraws();
  // These zones hold a single row, so index 0 comes back even when 2 is forced. No trace is
  // written, unlike for an index outside the list in other zones.
  for (int32_t block : {17, 36, 55}) {
    for (int32_t forced : {-1, 0, 2}) {
      int32_t index = -5;
      const Handed h = loadOne(-1, block, 8, forced, &index);
      EXPECT_EQ(index, 0);
      EXPECT_EQ(h.picture, "ene17_8a");
      EXPECT_EQ(h.HP, 3700000);
      EXPECT_EQ(enedata.tekiseiLvBai, 220);
    }
  }
  EXPECT_TRUE(traces.empty());
}

TEST_F(EneDataTest, BossRowsReturnTheGivenIndexAndMarkTheBossAsMet) {
  forbidDraws();
  struct Case { int32_t boss; int32_t eneSyu; std::string picture; int32_t HP, ATK; } cases[] = {
      {0, -1, "ene1_ba", 32000, 1440},
      {17, -1, "ene58_bd", 8049999, 150000},
      {19, -1, "ene58_bf", 8119999, 170999},
      {24, -1, "ene63_ba", 31160000, 475999},
      {32, -1, "ene0_0a", 150000, 666},
      {61, -1, "ene0_3b", 1, 1},
      {90, 3, "ene57_bb", 7500000, 130000},  // a boss's index is passed back untouched
  };
  for (const Case& c : cases) {
    int32_t index = -5;
    // Block and zone do not influence which of these boss rows is used. The value -2 seen by the
    // battle stands for an encounter without a zone level list.
    const Handed h = loadOne(c.boss, 5, 2, c.eneSyu, &index);
    EXPECT_EQ(index, c.eneSyu);
    EXPECT_EQ(h.picture, c.picture);
    EXPECT_EQ(h.HP, c.HP);
    EXPECT_EQ(h.ATK, c.ATK);
    EXPECT_EQ(h.tekiseiLvBaiDuringCall, -2);
    EXPECT_EQ(HakkenbossV[c.boss], 1) << c.boss;
  }
  // Seven different bosses were met, so seven marks are set and no neighbouring entry was touched.
  EXPECT_EQ(std::count(HakkenbossV.begin(), HakkenbossV.end(), 1), 7);
  // An ordinary encounter marks nothing.
  drawAlways(0.3);
  loadOne(-1, 5, 2);
  EXPECT_EQ(std::count(HakkenbossV.begin(), HakkenbossV.end(), 1), 7);
}

TEST_F(EneDataTest, MapBossDropsComeWithTheirHardDrops) {
  // The normal and hard drops arrive together in separate slots, even in a normal run; unused
  // slots are empty.
  const Handed h = loadOne(4, 9, 0);
  EXPECT_EQ(h.item[0], (EneDrop{0, 41, 0.14}));
  EXPECT_FALSE(h.item[1]);
  EXPECT_EQ(h.hard[0], (EneDrop{0, 71, 0.075}));
  EXPECT_EQ(h.hard[1], (EneDrop{2, 47, 0.01}));
  EXPECT_EQ(h.hard[2], (EneDrop{2, 46, 0.007}));
  // Same item twice with different chances.
  const Handed b21 = loadOne(21, 65, 0);
  EXPECT_EQ(b21.item[0], (EneDrop{1, 20, 0.016}));
  // The two slots are kept apart although item and kind agree, so duplicates must not be merged.
  EXPECT_EQ(b21.item[1], (EneDrop{1, 20, 0.03}));
}

TEST_F(EneDataTest, SpecialEnemiesTakeTheRowOfTheRunMode) {
  // Bosses 62 and 68 appear here in hard mode only. In a normal run they have no row, and the
  // damaged-resume test shows them falling back to a draw.
  struct Case { int32_t boss; int32_t hard; std::string picture; int32_t HP; double exp; } cases[] = {
      {32, 0, "ene0_0a", 150000, 400000},  {32, 1, "ene0_0a", 960000, 2400000},
      {53, 0, "ene0_2f", 1300000, 12000000}, {53, 1, "ene0_2f", 6500000, 96000000},
      {60, 0, "ene0_3a", 2000000, 70000000}, {62, 1, "ene0_3a", 12000000, 700000000},
      {61, 0, "ene0_3b", 1, 1},             {61, 1, "ene0_3b", 1, 1},
      {66, 0, "ene0_4a", 2000000, 10000000}, {68, 1, "ene0_4a", 10000000, 100000000},
      {67, 1, "ene0_4b", 1, 1},             {90, 1, "ene57_bb", 7500000, 600000000},
  };
  for (const Case& c : cases) {
    hardmode = c.hard;
    const Handed h = loadOne(c.boss, 1, 0);
    EXPECT_EQ(h.picture, c.picture) << c.boss << " hard " << c.hard;
    EXPECT_EQ(h.HP, c.HP) << c.boss << " hard " << c.hard;
    EXPECT_EQ(h.pEXP, c.exp) << c.boss << " hard " << c.hard;
  }
  EXPECT_TRUE(traces.empty());
}

TEST_F(EneDataTest, MoneyBossGoldGrowsEverMoreSlowlyWithTheSuitableLevel) {
  // For boss 40 in a normal run, the gold rises by 5 per level up to 7500: 15000 + 37500 = 52500.
  // The next 12500 levels add just 17500 in total. Fractions are cut, as boss 41 shows at level 1
  // with 30007 from 30000 + 7.5.
  struct Case { int32_t L; int32_t normal[3]; int32_t hard[3]; } cases[] = {
      {0, {15000, 30000, 77777}, {50000, 100000, 200000}},
      {1, {15005, 30007, 77787}, {50008, 100011, 200014}},
      {7500, {52500, 86250, 152777}, {110000, 182500, 305000}},
      {7501, {52500, 86250, 152777}, {110000, 182500, 305000}},
      {20000, {70000, 112500, 187777}, {138000, 221000, 354000}},
      {93333, {94795, 149692, 237367}, {177672, 275549, 423426}},
  };
  for (const Case& c : cases) {
    for (int32_t i = 0; i < 3; ++i) {
      EXPECT_EQ(EneData::moneyBossGold(40 + i, 0, c.L), c.normal[i]) << "L " << c.L << " boss " << 40 + i;
      EXPECT_EQ(EneData::moneyBossGold(40 + i, 1, c.L), c.hard[i]) << "L " << c.L << " boss " << 40 + i;
    }
  }
  // Through eneload the level is the one of the zone the battle began in: 93333 in block 68
  // zone 2, 0 in the bonus rooms.
  EXPECT_EQ(loadOne(41, 68, 2).G, 149692);
  hardmode = 1;
  EXPECT_EQ(loadOne(42, 68, 2).G, 423426);
  // Block 13 has level 0, so a hard run gives the bare starting amount of 50000.
  EXPECT_EQ(loadOne(40, 13, 0).G, 50000);
}

TEST_F(EneDataTest, TekiseiLvBaiFollowsTheChosenList) {
  drawAlways(0.5);
  struct Case { int32_t map, lv, hard, tekisei; } cases[] = {
      {1, 0, 0, -2}, {1, 1, 0, 44}, {1, 4, 0, 28}, {13, 0, 0, -2}, {14, 0, 1, -2},
      {16, 0, 0, 320}, {60, 0, 0, 320}, {61, 3, 0, 450}, {68, 1, 1, 630}, {68, 2, 0, 630},
  };
  for (const Case& c : cases) {
    hardmode = c.hard;
    const Handed h = loadOne(-1, c.map, c.lv);
    // The cases run on one object with changing values, so a number left over from the load before
    // would be caught.
    EXPECT_EQ(h.tekiseiLvBaiDuringCall, c.tekisei) << c.map << "/" << c.lv;
    EXPECT_EQ(enedata.tekiseiLvBai, c.tekisei) << c.map << "/" << c.lv;
  }
  // A boss load sets the value back to -2 after the 630 of the last ordinary one.
  loadOne(3, 6, 0);
  EXPECT_EQ(enedata.tekiseiLvBai, -2);
}

TEST_F(EneDataTest, HardRunsSwapInTheHardLists) {
  forbidDraws();
  hardmode = 1;
  // Index 0 is forced so that the change of list is seen without any draw.
  const Handed a = loadOne(-1, 13, 0, 0);
  EXPECT_EQ(a.picture, "ene13_0a");
  EXPECT_EQ(a.HP, 30000000);
  EXPECT_EQ(a.pEXP, 36000000);
  EXPECT_EQ(a.item[0], (EneDrop{0, 67, 0.021}));
  // Outside the bonus rooms the same list serves; the battle picks the hard slots.
  const Handed b = loadOne(-1, 1, 3, 0);
  EXPECT_EQ(b.picture, "ene1_3a");
  EXPECT_EQ(b.item[0], (EneDrop{0, 2, 0.12}));
  EXPECT_EQ(b.hard[0], (EneDrop{0, 75, 0.1}));
  const Handed c = loadOne(-1, 1, 3, 1);
  EXPECT_EQ(c.item[2], (EneDrop{2, 0, 0.16}));
  EXPECT_FALSE(c.hard[0]);
  const Handed f = loadOne(-1, 14, 0, 5);
  EXPECT_EQ(f.picture, "ene14_0f");
  EXPECT_EQ(f.hard[0], (EneDrop{1, 27, 0.025}));
  const Handed h = loadOne(-1, 14, 0, 7);
  EXPECT_EQ(h.HP, 24000000);
  EXPECT_FALSE(h.item[0]);
  // The hard list of block 14 weighs its last row 34 against 28 in a normal run.
  hardmode = 0;
  // The same forced row gives 24000000 HP in hard mode and 750000 here, so the index is applied to
  // the list of the current mode.
  EXPECT_EQ(loadOne(-1, 14, 0, 7).HP, 750000);
}

TEST_F(EneDataTest, SharedListsGiveIdenticalEncounters) {
  // Walks a list by forcing each index in turn. The count must not exceed the list's length, or
  // the load would fall back to a draw, which is forbidden here.
  auto rowsOf = [this](int32_t map, int32_t lv, int32_t count) {
    std::vector<std::string> r;
    for (int32_t i = 0; i < count; ++i) r.push_back(loadOne(-1, map, lv, i).picture);
    return r;
  };
  forbidDraws();
  const auto b15z6 = rowsOf(15, 6, 3);
  EXPECT_EQ(b15z6, (std::vector<std::string>{"ene15_6a", "ene15_6b", "ene15_6c"}));
  EXPECT_EQ(rowsOf(16, 0, 3), b15z6);
  EXPECT_EQ(rowsOf(59, 0, 3), b15z6);
  EXPECT_EQ(rowsOf(15, 1, 3), rowsOf(15, 2, 3));
  EXPECT_EQ(rowsOf(15, 3, 3), rowsOf(15, 4, 3));
  // The seven zones of block 57 draw from one list of six rows.
  for (int32_t z = 1; z < 7; ++z) EXPECT_EQ(rowsOf(57, z, 6), rowsOf(57, 0, 6));
  // Level groups: the same rows, called with the weights of each zone.
  EXPECT_EQ(rowsOf(61, 3, 3), rowsOf(62, 0, 3));
  // Rows shared between zones can still be shown at different sizes: zone 3 hands over scale 2 and
  // zone 0 scale 1.5 for index 0.
  EXPECT_EQ(loadOne(-1, 61, 3, 0).bairitu, 2);
  EXPECT_EQ(loadOne(-1, 61, 0, 0).bairitu, 1.5);
  // The same picture may carry other values in another list.
  const Handed six = loadOne(-1, 6, 3, 2);
  const Handed seven = loadOne(-1, 7, 3, 3);
  EXPECT_EQ(six.picture, "ene6_7_3a");
  EXPECT_EQ(seven.picture, "ene6_7_3a");
  EXPECT_EQ(six.HP, 240000);
  EXPECT_EQ(seven.HP, 380000);
  EXPECT_EQ(seven.bairitu, 3);
  Random::reset();
  // Block 60 has ene15_6a alone.
  for (double u : {0.0, 0.5, 0.99}) {
    drawAlways(u);
    EXPECT_EQ(loadOne(-1, 60, 0).picture, "ene15_6a");
  }
}

TEST_F(EneDataTest, CallersWeightsDecideTheShareOfALevelGroup) {
  auto at = [this](int32_t map, int32_t lv, double u) {
    drawAlways(u);
    int32_t index = -1;
    loadOne(-1, map, lv, -1, &index);
    return index;
  };
  // map47500: block 61 zone 3 calls it with 22, 25, 10 (W = 57, k = 46 at u = 0.8), block 62
  // zone 0 with 22, 25, 14 (W = 61, k = 49).
  EXPECT_EQ(at(61, 3, 0.8), 1);
  EXPECT_EQ(at(62, 0, 0.8), 2);
  EXPECT_EQ(at(64, 0, 0.8), 2);
  // map93333 from block 68 zone 2: weights 10, 11, 11, 4, 4; k = 36 and 37.
  EXPECT_EQ(at(68, 2, 36.0 / 40), 3);
  EXPECT_EQ(at(68, 2, 37.0 / 40), 4);
}

TEST_F(EneDataTest, DamagedResumeFallsBackToAFreshDrawWithATrace) {
  drawAlways(0.0);  // a fresh draw gives index 0
  // Covers bosses without a row in a normal run, numbers outside the table, a negative boss other
  // than -1, and forced rows outside the zone's list. In each of these the boss is dropped and
  // block 1 zone 2 is drawn from.
  struct Case { int32_t boss, eneSyu; } cases[] = {
      {36, -1}, {62, -1}, {68, -1}, {25, -1}, {200, -1}, {1000000, -1}, {-7, -1},
      {-1, 5}, {-1, 99}, {-1, -3}, {40, 7} /* a valid boss keeps any index */,
  };
  for (const Case& c : cases) {
    traces.clear();
    // Reset for each case, because a rejected boss must not be marked as met and boss 40 does set
    // a mark.
    std::fill(HakkenbossV.begin(), HakkenbossV.end(), 0);
    int32_t index = -5;
    const Handed h = loadOne(c.boss, 1, 2, c.eneSyu, &index);
    if (c.boss == 40) {
      EXPECT_EQ(index, 7);
      EXPECT_EQ(h.picture, "ene0_1a");
      EXPECT_TRUE(traces.empty());
      continue;
    }
    EXPECT_EQ(index, 0) << c.boss << "/" << c.eneSyu;
    EXPECT_EQ(h.picture, "ene1_2a") << c.boss << "/" << c.eneSyu;
    EXPECT_EQ(h.tekiseiLvBaiDuringCall, 40);
    // One trace per fallback, so damaged data leaves a sign without flooding the log.
    EXPECT_EQ(traces.size(), 1u) << c.boss << "/" << c.eneSyu;
    EXPECT_EQ(std::count(HakkenbossV.begin(), HakkenbossV.end(), 1), 0);
  }
}

TEST_F(EneDataTest, MissingBlockOrZoneHandsNothingOver) {
  drawAlways(0.5);
  // Blocks run from 1 to 68, so 0 and 69 lie just outside; the other cases use a negative block or
  // a zone its block does not have.
  struct Case { int32_t map, lv; } cases[] = {{0, 0}, {69, 0}, {-3, 0}, {1, 6}, {1, -1}, {13, 1}, {17, 10}};
  for (const Case& c : cases) {
    traces.clear();
    battle.calls.clear();
    // Set to a plausible value first, so the change to -1 proves that a failed load does not leave
    // the last encounter's level behind.
    enedata.tekiseiLvBai = 44;
    EXPECT_EQ(load(-1, c.map, c.lv), -1);
    EXPECT_TRUE(battle.calls.empty());
    EXPECT_EQ(enedata.tekiseiLvBai, -1);
    EXPECT_EQ(traces.size(), 1u) << c.map << "/" << c.lv;
  }
  // Also for a boss: its zone is read first.
  EXPECT_EQ(load(3, 70, 0), -1);
  EXPECT_TRUE(battle.calls.empty());
}

TEST_F(EneDataTest, EveryZoneOfEveryBlockHandsARowInBothModes) {
  std::set<std::string> seen;
  const auto counts = enetest::zoneCounts();
  for (int32_t hard : {0, 1}) {
    hardmode = hard;
    for (int32_t b = 1; b <= 68; ++b) {
      for (int32_t z = 0; z < counts[b - 1]; ++z) {
        // Steps through the middles of 200 equal parts, from 0.0025 to 0.9975, which reaches any
        // row whose share of the weights is larger than one part.
        for (int32_t i = 0; i < 200; ++i) {
          drawAlways((i + 0.5) / 200);
          seen.insert(loadOne(-1, b, z).picture);
        }
      }
    }
  }
  EXPECT_TRUE(traces.empty());
  // The set gathers names over both modes, so a row that no draw can reach would lower the count.
  EXPECT_EQ(seen.size(), 403u);  // every zone picture comes up
}

TEST(EneDataHubTest, ReadsTheRunModeAndMarksTheCrossRunRecord) {
  GameVar ga;
  std::map<std::string, std::shared_ptr<MemoryStore>> stores;
  // The factory returns the same memory store whenever a name is asked for again, as a real store
  // would, and keeps the test off the disk.
  ga.sodata = std::make_shared<SoData>([&stores](const std::string& name) -> std::shared_ptr<KeyValueStore> {
    auto& s = stores[name];
    if (!s) s = std::make_shared<MemoryStore>(name);
    return s;
  });
  ga.gamesavedata = std::make_shared<GameSaveData>(&ga);
  ga.gdata = std::make_shared<GData>(&ga);
  const StageMapVar world(nullptr);
  enetest::RecordingBattle battle;
  EneData enedata(&battle);
  // Without a picture maker the hand-off still takes place, which is enough as this test looks at
  // values and marks.
  enedata.pictureMaker = nullptr;

  ga.gdata->hardmode = 1;
  enedata.eneload(&ga, &world, 62, 1, 0, -1);
  ASSERT_EQ(battle.calls.size(), 1u);
  EXPECT_EQ(battle.calls[0].HP, 12000000);
  // The mark lands in the record that outlasts a run, not in the run's own data.
  EXPECT_EQ(ga.gamesavedata->HakkenbossV[62], 1);
  // The money boss takes its gold from the field's zone: block 68 zone 2 is level 93333.
  ga.gdata->hardmode = 0;
  enedata.eneload(&ga, &world, 42, 68, 2, -1);
  ASSERT_EQ(battle.calls.size(), 2u);
  EXPECT_EQ(battle.calls[1].G, 237367);
}

TEST(EneDataHubTest, EachHandOffCarriesAFreshBitmapOfTheEnemyPicture) {
  enetest::RecordingBattle battle;
  EneData enedata(&battle);
  auto lv = enetest::worldLvData();
  std::vector<int32_t> found(200, 0);
  // The state holds pointers to lv and found, so both must live as long as it is used.
  const EneLoadState state{&lv, &found, 0};
  enedata.eneload(state, 0, 1, 0, -1);
  enedata.eneload(state, 0, 1, 0, -1);
  ASSERT_EQ(battle.calls.size(), 2u);
  const auto& a = battle.calls[0].BitD;
  const auto& b = battle.calls[1].BitD;
  ASSERT_TRUE(a && b);
  // Two meetings with the same boss get separate bitmaps, so changes to one cannot show up in the
  // other.
  EXPECT_NE(a.get(), b.get());
  const Image expected = *EnemyPictures::make("ene1_ba");
  EXPECT_EQ(a->width(), expected.width);
  EXPECT_EQ(a->height(), expected.height);
  const int cx = expected.width / 2, cy = expected.height / 2;
  // The centre is compared, as the corners of these pictures are clear and would match even for a
  // blank bitmap.
  EXPECT_EQ(a->getPixel32(cx, cy), expected.at(cx, cy));
}

}  // namespace
}  // namespace zen
