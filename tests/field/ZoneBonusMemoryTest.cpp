/*
 * Follows bonus records through a memory of three blocks. BonasDataMapNum names the block in each
 * slot, front first, and StageLvBonasData1 to 3 hold the matching records, so numbers and records
 * must move together. Tests put a distinct value in zone 0 and watch where rotate carries it, then
 * pass the memory through a store with sodataFunc_MapCH, where 1 saves and 0 loads. The last test
 * checks the bonus names for each language setting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/L.h"
#include "field/BonasTxt.h"
#include "field/ZoneBonusMemory.h"
#include "platform/base/Trace.h"
#include "platform/store/MemoryStore.h"

using namespace zen;

namespace {

using Records = std::vector<int32_t>;

// Ten records, one per zone, all 0 but the first.
Records recordsWith(int32_t zone0) {
  Records r(10, 0);
  r[0] = zone0;
  return r;
}

// Memory after a new run in block 1, whose zone 0 then gets a marker so the records can be
// followed through the rotations.
ZoneBonusMemory startedIn1() {
  ZoneBonusMemory m;
  m.StageLvBonasData2 = recordsWith(99);  // leftovers of an earlier run
  m.newRun();
  return m;
}

}  // namespace

TEST(ZoneBonusRecord, KindAndUses) {
  // A record packs two numbers: the last digit is the uses left, the rest is the kind.
  EXPECT_EQ(ZoneBonusMemory::kind(53), 5);
  EXPECT_EQ(ZoneBonusMemory::uses(53), 3);
  EXPECT_EQ(ZoneBonusMemory::kind(3), 0);
  EXPECT_EQ(ZoneBonusMemory::uses(3), 3);
  struct Case { int32_t before, after; };
  // The last use clears the whole record: 51 becomes 0, not 50, so no kind is left behind with
  // zero uses. 169 shows that a kind may have two digits.
  for (const Case c : {Case{53, 52}, Case{51, 0}, Case{21, 0}, Case{1, 0}, Case{0, 0}, Case{169, 168}})
    EXPECT_EQ(ZoneBonusMemory::useOne(c.before), c.after) << c.before;
}

TEST(ZoneBonusMemory, NewRunStartsInBlockOneWithTheComboBonus) {
  const ZoneBonusMemory m = startedIn1();
  EXPECT_EQ(m.BonasDataMapNum, (Records{1, -1, -1}));
  // 25 is kind 2 with 5 uses.
  EXPECT_EQ(m.StageLvBonasData1, recordsWith(25));
  EXPECT_EQ(m.StageLvBonasData2, recordsWith(99));  // not cleared
}

TEST(ZoneBonusMemory, WalkingAwayAndBackFindsTheBonusesAgain) {
  ZoneBonusMemory m = startedIn1();
  // Block 2 is in no slot, so the front gets zeroed records and the others move back one. The
  // leftover 99 moves too, though its slot is numbered -1.
  m.rotate(2);
  EXPECT_EQ(m.BonasDataMapNum, (Records{2, 1, -1}));
  EXPECT_EQ(m.StageLvBonasData1, Records(10, 0));
  EXPECT_EQ(m.StageLvBonasData2, recordsWith(25));
  EXPECT_EQ(m.StageLvBonasData3, recordsWith(99));
  m.StageLvBonasData1[0] = 32;

  m.rotate(1);  // back: slots 0 and 1 swap
  EXPECT_EQ(m.BonasDataMapNum, (Records{1, 2, -1}));
  EXPECT_EQ(m.StageLvBonasData1, recordsWith(25));
  EXPECT_EQ(m.StageLvBonasData2, recordsWith(32));

  m.rotate(1);  // a reload changes nothing
  EXPECT_EQ(m.BonasDataMapNum, (Records{1, 2, -1}));
  EXPECT_EQ(m.StageLvBonasData1, recordsWith(25));

  // Another unknown block: 1 and 2 move back with their records, 25 and 32.
  m.rotate(5);
  m.StageLvBonasData1[0] = 71;
  EXPECT_EQ(m.BonasDataMapNum, (Records{5, 1, 2}));
  m.rotate(2);  // the oldest slot comes to the front, the others move back in order
  EXPECT_EQ(m.BonasDataMapNum, (Records{2, 5, 1}));
  EXPECT_EQ(m.StageLvBonasData1, recordsWith(32));
  EXPECT_EQ(m.StageLvBonasData2, recordsWith(71));
  EXPECT_EQ(m.StageLvBonasData3, recordsWith(25));

  m.rotate(6);  // a fourth block forgets the oldest (block 1)
  EXPECT_EQ(m.BonasDataMapNum, (Records{6, 2, 5}));
  EXPECT_EQ(m.StageLvBonasData1, Records(10, 0));
  EXPECT_EQ(m.StageLvBonasData2, recordsWith(32));
  EXPECT_EQ(m.StageLvBonasData3, recordsWith(71));
}

TEST(ZoneBonusMemory, ABonusRoomPutInSlotTwoMovesToTheFront) {
  ZoneBonusMemory m = startedIn1();
  m.rotate(3);
  // Filling the last slot by hand before the rotation makes block 13 count as remembered, so its
  // 144 comes to the front instead of zeros.
  m.BonasDataMapNum[2] = 13;
  m.StageLvBonasData3[0] = 144;
  m.rotate(13);
  EXPECT_EQ(m.BonasDataMapNum, (Records{13, 3, 1}));
  EXPECT_EQ(m.StageLvBonasData1[0], 144);
  EXPECT_EQ(m.StageLvBonasData3, recordsWith(25));
}

TEST(ZoneBonusMemory, ABlockNumberThatNamesNoBlockChangesNothing) {
  ZoneBonusMemory m = startedIn1();
  m.rotate(2);
  const ZoneBonusMemory before = m;
  std::vector<std::string> lines;
  Trace::setSink([&](const std::string& s) { lines.push_back(s); });
  for (int32_t bad : {-1, 0, 69}) m.rotate(bad);  // -1 would otherwise match the empty slot 2
  // The sink holds a reference to the local lines, so it must be removed before the test ends.
  Trace::setSink({});
  EXPECT_EQ(m.BonasDataMapNum, before.BonasDataMapNum);
  EXPECT_EQ(m.StageLvBonasData1, before.StageLvBonasData1);
  EXPECT_EQ(m.StageLvBonasData3, before.StageLvBonasData3);
  EXPECT_EQ(lines.size(), 3u);
}

TEST(ZoneBonusMemory, StoresAndLoadsItsKeys) {
  MemoryStore so;
  ZoneBonusMemory m = startedIn1();
  m.rotate(4);
  // A value in the last zone shows that the whole vector is stored, not just its start.
  m.StageLvBonasData1[9] = 163;
  m.sodataFunc_MapCH(1, so);
  EXPECT_EQ(so.flushCount, 1);
  EXPECT_EQ(so.getIntVector("BonasDataMapNum"), (Records{4, 1, -1}));

  ZoneBonusMemory back;
  back.sodataFunc_MapCH(0, so);
  EXPECT_EQ(back.BonasDataMapNum, m.BonasDataMapNum);
  EXPECT_EQ(back.StageLvBonasData1, m.StageLvBonasData1);
  EXPECT_EQ(back.StageLvBonasData2, m.StageLvBonasData2);
  EXPECT_EQ(back.StageLvBonasData3, m.StageLvBonasData3);
  EXPECT_EQ(so.flushCount, 1);  // loading writes nothing
}

TEST(ZoneBonusMemory, LoadFallsBackOnMissingShortAndDamagedValues) {
  MemoryStore so;
  so.set("BonasDataMapNum", Records{69});                      // too short, and no block
  // Twelve values are cut to ten. 50 and 170 have no uses and -3 is negative, so they load as 0,
  // while 169 and 9 are kept.
  so.set("StageLvBonasData1", Records{25, 50, -3, 170, 169, 9, 11, 12, 13, 14, 15, 16});
  so.set("StageLvBonasData2", std::string("not a vector"));
  std::vector<std::string> lines;
  Trace::setSink([&](const std::string& s) { lines.push_back(s); });
  ZoneBonusMemory m;
  // Filled beforehand so that the absent key must be seen to reset the records, not leave them as
  // they were.
  m.StageLvBonasData3.assign(10, 7);
  m.sodataFunc_MapCH(0, so);
  Trace::setSink({});
  EXPECT_EQ(m.BonasDataMapNum, (Records{-1, -1, -1}));
  EXPECT_EQ(m.StageLvBonasData1, (Records{25, 0, 0, 0, 169, 9, 11, 12, 13, 14}));
  EXPECT_EQ(m.StageLvBonasData2, Records(10, 0));
  EXPECT_EQ(m.StageLvBonasData3, Records(10, 0));
  EXPECT_EQ(lines.size(), 4u);  // the block 69 and the three unusable records
}

TEST(BonasTxt, NamesByLanguage) {
  // The language is global state, and names() leaves it changed. It is put back before the first
  // ASSERT, which could otherwise leave the test early with the wrong language set.
  const int32_t saved = L::LNum;
  const auto names = [](int32_t lang) {
    L::LNum = lang;
    return makeBonasTxt();
  };
  const auto ja = names(0), en = names(1), es = names(5);
  std::vector<std::vector<std::string>> others;
  for (int32_t lang : {2, 3, 4, 6}) others.push_back(names(lang));
  L::LNum = saved;
  ASSERT_EQ(ja.size(), 17u);
  EXPECT_EQ(ja[0], "敵のHP半滅");
  EXPECT_EQ(ja[6], "獲得コイン7倍");
  EXPECT_EQ(en[2], "+ Combo & Crit");
  EXPECT_EQ(en[3], "MONEY x2");
  EXPECT_EQ(es[6], "DINERO x7");
  EXPECT_EQ(es[7], "EXP x1.5");
  // Settings 2, 3, 4 and 6 give the English names.
  for (const auto& o : others) EXPECT_EQ(o, en);
  for (const auto& n : {ja, en, es}) {
    // These entries are the same in every language. The spaces around the mark are full-width ones
    // (U+3000), and an ordinary space would fail the comparison.
    EXPECT_EQ(n[12], "\u3000！\u3000");
    EXPECT_EQ(n[12], n[14]);
    EXPECT_EQ(n[13], "！！！");
    EXPECT_EQ(n[16], "！？ ");
    EXPECT_EQ(n[9], "？？？");
  }
}
