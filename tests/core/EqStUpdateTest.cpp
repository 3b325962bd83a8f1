/*
 * Checks how EqStUpdate turns the equipped ids into bonuses, final stats and battle settings. The
 * fixture builds a tiny catalogue and fixed base stats; equip() then writes the ten equipment
 * slots, runs the update and hands back the hub's one GData. Every call returns that same object,
 * so a value to be compared across two loadouts must be copied before the next equip(). The last
 * test stands apart and checks the ability points that the character part of the update builds on.
 */
#include <gtest/gtest.h>

#include <functional>

#include "CoreHub.h"

namespace zen {
namespace {

using test::Device;
using test::Hub;

// A small catalogue: one weapon, one armour and one accessory per effect code under test,
// with ids that are not list positions.
class EqStUpdateTest : public ::testing::Test {
 protected:
  // The id is what a slot stores; the code selects the effect and the amount gives its size. They
  // go into listnum, t1 and t2 of an Item.
  struct Acc { int32_t id, code, amount; };
  // The amount 99 on codes 200, 210 and 250 must not show up in the results: those effects have
  // fixed sizes, such as 0.08 for code 200.
  static constexpr Acc kAccs[] = {
      {30, 30, 7},   {31, 31, 8},   {32, 32, 9},    {33, 33, 4},    {34, 34, 5},    {35, 35, 3},
      {40, 40, 2},   {41, 41, 6},   {60, 60, 50},   {1, 700, 0},    {2, 701, 0},    {3, 200, 99},
      {4, 210, 99},  {5, 312, 0},   {6, 311, 0},    {7, 310, 0},    {8, 250, 99},   {9, 1201, 0},
      {10, 1200, 0}, {11, 1210, 0}, {12, 1211, 0},  {13, 10, 0},    {14, 12, 0},    {15, 14, 0},
      {16, 100, 25}, {17, 500, 5},  {18, 820, 20},  {19, 999, 50},
  };

  // The real catalogue is left out so that the expected numbers depend only on the rows made here.
  // For weapons and armour t1 is a flat bonus and t2 a percentage: the weapon's 50 and 10 become
  // epatk 50 and ebatk 0.10.
  EqStUpdateTest() : hub(dev, false) {
    Item w;
    w.listnum = 4;
    w.t1 = 50;
    w.t2 = 10;
    hub.ga.ItemuBUKI.push_back(Item{});  // id 0: no bonus
    hub.ga.ItemuBUKI.push_back(w);
    Item a;
    a.listnum = 2;
    a.t1 = 30;
    a.t2 = 20;
    hub.ga.ItemuBOUGU.push_back(Item{});
    hub.ga.ItemuBOUGU.push_back(a);
    for (const auto& acc : kAccs) {
      Item it;
      it.listnum = acc.id;
      it.t1 = acc.code;
      it.t2 = acc.amount;
      hub.ga.ItemuAKUSE.push_back(it);
    }
    hub.loadRecords();
    auto& d = hub.gd();
    // The expected values below are worked out from these base stats, so changing one means
    // redoing the sums in several tests.
    d.hp = 100;
    d.atk = 10;
    d.def = 10;
    d.speed = 5;
    d.luk = 1;
    d.hardmode = 0;
  }

  // Slot 0 is the weapon, slot 1 the armour and the other eight take accessories, where -1 is an
  // open slot and -2 a locked one. Accessories are written over locked slots too, so a test can
  // fill as many as it likes up to eight; a ninth would run past the vector.
  GData& equip(std::vector<int32_t> accessories, int32_t weapon = 0, int32_t armour = 0) {
    auto& d = hub.gd();
    d.ItemEquip = {weapon, armour, -1, -2, -2, -2, -2, -2, -2, -2};
    for (std::size_t i = 0; i < accessories.size(); ++i) d.ItemEquip[2 + i] = accessories[i];
    d.EqStUpdate();
    return d;
  }

  // Must stay declared before hub: the hub's store opener keeps a pointer to this device, so it
  // has to be built first and destroyed last.
  Device dev;
  Hub hub;
};

// The three heroes have different ability points, yet the results are the same, because a fresh
// record gives the character no share in the bonuses.
TEST_F(EqStUpdateTest, StarterLoadoutGivesTheDefaults) {
  for (int32_t hard : {0, 1}) {
    hub.gd().hardmode = hard;
    for (int32_t hero : {0, 7, 15}) {
      hub.gd().heronum = hero;
      // Needed after each change of heronum, as the ability points stay those of the previous hero
      // until they are loaded again.
      hub.gd().SBitLoad_KrakutaPower();
      const GData& d = equip({}, 4, 2);
      EXPECT_EQ(d.epatk, 50);
      EXPECT_DOUBLE_EQ(d.ebatk, 0.10);
      EXPECT_EQ(d.epdef, 30);
      EXPECT_DOUBLE_EQ(d.ebdef, 0.20);
      EXPECT_EQ(d.ebhp + d.ebspeed + d.ebluk, 0);
      EXPECT_EQ(d.eatk, 56);  // 50 + (50 + 10) x 0.1
      EXPECT_EQ(d.edef, 38);  // 30 + (30 + 10) x 0.2
      EXPECT_EQ(d.ehp, 0);
      EXPECT_EQ(d.MoveSpeed, 10);
      EXPECT_EQ(d.MAXnokoriBattleTimes, hard ? 10 : 30);
      EXPECT_EQ(d.expbairitu, 1);
      EXPECT_EQ(d.crihplusdamage, 1);
      EXPECT_EQ(d.encountBairitu, 1);
      EXPECT_EQ(d.GetPlusStPt, 0);
    }
  }
}

// Every effect code, alone and doubled: whether and how it stacks over two slots.
TEST_F(EqStUpdateTest, EffectCodesAndStacking) {
  // Code 35 multiplies its amount by this count, so amount 3 gives 3 * 10 = 30 per slot.
  hub.rec().gameovercount = 10;
  using Get = std::function<double(const GData&)>;
  // The last two numbers are the value with the accessory in one slot and in two. Summing effects
  // grow, as code 60 with amount 50 goes from 1 + 0.5 to 1 + 1.0; graded effects and switches,
  // such as 700 or 1200, stay the same.
  const struct { int32_t id; const char* name; Get get; double one, two; } kCases[] = {
      {30, "ephp", [](const GData& d) { return d.ephp; }, 7, 14},
      {31, "epatk", [](const GData& d) { return d.epatk; }, 8, 16},
      {32, "epdef", [](const GData& d) { return d.epdef; }, 9, 18},
      {33, "epspeed", [](const GData& d) { return d.epspeed; }, 4, 8},
      {34, "epluk", [](const GData& d) { return d.epluk; }, 5, 10},
      {35, "ephp (runs x amount)", [](const GData& d) { return d.ephp; }, 30, 60},
      {35, "epluk (runs x amount)", [](const GData& d) { return d.epluk; }, 30, 60},
      {40, "ephp", [](const GData& d) { return d.ephp; }, 2, 4},
      {40, "epspeed", [](const GData& d) { return d.epspeed; }, 2, 4},
      {41, "epatk", [](const GData& d) { return d.epatk; }, 6, 12},
      {41, "ephp untouched", [](const GData& d) { return d.ephp; }, 0, 0},
      {41, "epluk untouched", [](const GData& d) { return d.epluk; }, 0, 0},
      {60, "expbairitu", [](const GData& d) { return d.expbairitu; }, 1.5, 2.0},
      {1, "GetPlusStPt 700", [](const GData& d) { return d.GetPlusStPt; }, 1, 1},
      {2, "GetPlusStPt 701", [](const GData& d) { return d.GetPlusStPt; }, 2, 2},
      {3, "crihPlusKakuritu", [](const GData& d) { return d.crihPlusKakuritu; }, 0.08, 0.16},
      {4, "crihplusdamage", [](const GData& d) { return d.crihplusdamage; }, 1.2, 1.4},
      {5, "TimesDamageCrihOn 312", [](const GData& d) { return d.TimesDamageCrihOn; }, 3, 3},
      {6, "TimesDamageCrihOn 311", [](const GData& d) { return d.TimesDamageCrihOn; }, 2, 2},
      {7, "TimesDamageCrihOn 310", [](const GData& d) { return d.TimesDamageCrihOn; }, 1, 1},
      {8, "renzokuPlusKakuritu", [](const GData& d) { return d.renzokuPlusKakuritu; }, 0.09, 0.09},
      {9, "DamegeKaihukuOn0", [](const GData& d) { return d.DamegeKaihukuOn0; }, 1, 1},
      {10, "DamegeKaihukuOn", [](const GData& d) { return d.DamegeKaihukuOn; }, 1, 1},
      {11, "SokusiKaihiKakuritu 1210", [](const GData& d) { return d.SokusiKaihiKakuritu; }, 1, 2},
      {12, "SokusiKaihiKakuritu 1211", [](const GData& d) { return d.SokusiKaihiKakuritu; }, 10, 20},
      {13, "encountBairitu slower", [](const GData& d) { return d.encountBairitu; }, 0.85, 0.7},
      {14, "encountBairitu faster", [](const GData& d) { return d.encountBairitu; }, 1.2, 1.4},
      {15, "sokuencountOn", [](const GData& d) { return d.sokuencountOn; }, 1, 1},
      {16, "MoveSpeed", [](const GData& d) { return d.MoveSpeed; }, 10.25, 10.5},
      {17, "MAXnokoriBattleTimes", [](const GData& d) { return d.MAXnokoriBattleTimes; }, 35, 40},
      {18, "kyarakutaNouryokuUp", [](const GData& d) { return d.kyarakutaNouryokuUp; }, 20, 40},
      {19, "unknown code: MoveSpeed", [](const GData& d) { return d.MoveSpeed; }, 10, 10},
  };
  // The values without accessories are kept as plain numbers, since many fields rest at 1, 10 or
  // 30 and not at zero.
  std::vector<double> none;
  for (const auto& c : kCases) none.push_back(c.get(equip({})));
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    const auto& c = kCases[i];
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(c.get(equip({c.id})), c.one);
    EXPECT_DOUBLE_EQ(c.get(equip({c.id, c.id})), c.two);
    // Nothing is left over from the previous computation.
    EXPECT_DOUBLE_EQ(c.get(equip({})), none[i]);
  }
}

// Graded effects keep the strongest grade and not the last one read, so each pair is tried in both
// orders. Accessories 7, 6 and 5 carry codes 310, 311 and 312, worth 1, 2 and 3.
TEST_F(EqStUpdateTest, HighestWinsWhateverTheSlotOrder) {
  const struct { std::vector<int32_t> ids; int32_t plusSt, times; } kCases[] = {
      {{1, 2}, 2, 0}, {{2, 1}, 2, 0}, {{7, 6}, 0, 2}, {{6, 7}, 0, 2},
      {{5, 7}, 0, 3}, {{7, 6, 5}, 0, 3}, {{6, 5}, 0, 3}, {{5, 6}, 0, 3},
  };
  for (const auto& c : kCases) {
    const GData& d = equip(c.ids);
    EXPECT_EQ(d.GetPlusStPt, c.plusSt);
    EXPECT_EQ(d.TimesDamageCrihOn, c.times);
  }
  // These chances add up over different codes as well: 1 + 10 + 10 = 21.
  EXPECT_EQ(equip({11, 12, 12}).SokusiKaihiKakuritu, 21);
  EXPECT_EQ(equip({30, 30, 30, 30, 30, 30}).ephp, 42);  // all six slots count
}

TEST_F(EqStUpdateTest, EmptyLockedAndUnknownSlotsChangeNothing) {
  const GData& base = equip({}, 4, 2);
  // Copied because base refers to the object that the next equip() overwrites; comparing through
  // it would always succeed.
  const int32_t eatk = base.eatk, edef = base.edef;
  // Id 0 is a valid position in the accessory list but no row's listnum, so a lookup by position
  // would wrongly find a bonus here.
  for (const auto& ids : {std::vector<int32_t>{-1, -2}, std::vector<int32_t>{50, 69, 0}}) {
    const GData& d = equip(ids, 4, 2);
    EXPECT_EQ(d.eatk, eatk);
    EXPECT_EQ(d.edef, edef);
    EXPECT_EQ(d.ephp + d.epspeed + d.epluk, 0);
  }
  // A weapon or armour id without a row gives no bonus.
  const GData& d = equip({}, 77, 99);
  EXPECT_EQ(d.epatk + d.epdef, 0);
  EXPECT_EQ(d.ebatk + d.ebdef, 0);
}

TEST_F(EqStUpdateTest, CharacterMultiplier) {
  auto& d = hub.gd();
  d.heronum = 3;  // ATK 2, LUCK 2
  d.SBitLoad_KrakutaPower();
  // At 0 the character share is off, even though this hero has ability points.
  hub.rec().kyarakutalv = 0;
  equip({}, 4, 2);
  EXPECT_DOUBLE_EQ(d.ebatk, 0.10);
  EXPECT_DOUBLE_EQ(d.ebluk, 0);

  // Attack gains 2 points * 1.25 * 0.07 = 0.175 on top of the weapon's 0.10, and luck 2 * 1.25 *
  // 0.08 = 0.2.
  hub.rec().kyarakutalv = 2;  // hero level 0: m = 1.25
  equip({}, 4, 2);
  EXPECT_DOUBLE_EQ(d.ebatk, 0.10 + 0.175);
  EXPECT_DOUBLE_EQ(d.ebluk, 0.2);
  EXPECT_DOUBLE_EQ(d.ebhp, 0);
  EXPECT_EQ(d.eluk, 0);  // 0 + (0 + 1) x 0.2 truncates

  // Experience is kept per hero, so the index has to match heronum. Attack becomes 0.10 + 0.294 =
  // 0.394.
  hub.rec().kyarakutaKozinExp[3] = 100000;  // hero level 2: m = 1.75, x 1.2 with code 820
  equip({18}, 4, 2);
  EXPECT_DOUBLE_EQ(d.ebatk, 0.10 + 2 * 1.75 * 1.2 * 0.07);
  EXPECT_DOUBLE_EQ(d.ebluk, 2 * 1.75 * 1.2 * 0.08);
}

// The update also copies the equipment into the set chosen by ItemEquipSetNum, which counts from
// 0, so 2 means ItemEquipSet3. Both sets start filled with 7 so that a missing or misplaced copy
// shows.
TEST_F(EqStUpdateTest, WeightsAndTheActiveSet) {
  auto& d = hub.gd();
  d.ItemEquipSetNum = 2;
  d.ItemEquipSet3.assign(10, 7);
  d.ItemEquipSet1.assign(10, 7);
  equip({30, 33}, 4, 2);
  EXPECT_EQ(d.ItemEquipSet3, d.ItemEquip);
  EXPECT_EQ(d.ItemEquipSet1, std::vector<int32_t>(10, 7));
  // hp 100 + 7: 21; atk 10 + 56: 22; def 10 + 38: 16; speed 5 + 4: 4; luck 1: 1; sum 64.
  EXPECT_DOUBLE_EQ(d.speedwariai, 4.0 / 64);
  EXPECT_DOUBLE_EQ(d.lukwariai, 1.0 / 64);
  // A set number outside the five copies nothing.
  d.ItemEquipSetNum = 5;
  // This puts -1 into slot 2, so the 30 still found in the third set proves that it was not
  // written again.
  equip({}, 0, 0);
  EXPECT_EQ(d.ItemEquipSet3[2], 30);
}

TEST(KrakutaPowerTest, AbilityPointsOfEveryHero) {
  // Columns are hp, attack, defence, speed and luck. Each row adds up to 4; heroes 0 to 7 have
  // attack but no defence, and 8 to 15 the reverse.
  const int32_t kTable[16][5] = {
      {0, 2, 0, 2, 0}, {1, 2, 0, 1, 0}, {1, 2, 0, 0, 1}, {0, 2, 0, 0, 2}, {1, 1, 0, 2, 0}, {2, 1, 0, 1, 0},
      {2, 1, 0, 0, 1}, {1, 1, 0, 0, 2}, {1, 0, 1, 2, 0}, {2, 0, 1, 1, 0}, {2, 0, 1, 0, 1}, {1, 0, 1, 0, 2},
      {0, 0, 2, 2, 0}, {1, 0, 2, 1, 0}, {1, 0, 2, 0, 1}, {0, 0, 2, 0, 2},
  };
  Device dev;
  Hub hub(dev, false);
  hub.loadRecords();
  auto& d = hub.gd();
  // One GData serves all heroes, so a load that left a field unset would show the previous hero's
  // points.
  for (int32_t h = 0; h < 16; ++h) {
    d.heronum = h;
    d.SBitLoad_KrakutaPower();
    const double got[5] = {d.KPhp, d.KPatk, d.KPdef, d.KPspeed, d.KPluk};
    for (int s = 0; s < 5; ++s) EXPECT_EQ(got[s], kTable[h][s]) << "hero " << h << " stat " << s;
  }
}

}  // namespace
}  // namespace zen
