/*
 * Checks the experience table that GameVar fills with OneExpTableSet and reads through
 * OneExpTableFunc, plus its slot prices, using one shared instance that is filled before the first
 * test and only read afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/GameVar.h"

namespace zen {
namespace {

class ExpTableTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ga.OneExpTableSet(); }
  static GameVar ga;
};
GameVar ExpTableTest::ga;

TEST_F(ExpTableTest, CheckValues) {
  const struct { int32_t lv; double need; } kCases[] = {
      {0, 3},           {10, 8},          {13, 12},         {14, 14},         {15, 15},
      {21, 21},         {50, 103},        {100, 436},       {121, 539},       {1000, 8292},
      {2999, 37459},    {3000, 38440},    {10000, 284974},  {100000, 23034443}, {119999, 33000775},
      {120000, 33000775}, {120008, 33000775}, {120009, 33001292}, {124999, 35769746},
      {125000, 35770312}, {600000, 809670000}, {50000000, 5596567500000.0},
  };
  // Exact comparison works for these doubles because they are whole numbers; even 5596567500000 is
  // far below 2 to the power 53.
  for (const auto& c : kCases) EXPECT_EQ(ga.OneExpTableFunc(c.lv), c.need) << "lv " << c.lv;
}

TEST_F(ExpTableTest, WholeNumbersThatNeverFall) {
  double prev = 0;
  // The range runs past 120008, so it also covers the hold and the values after it, such as
  // 33001292 at level 120009.
  for (int32_t lv = 0; lv < 130000; ++lv) {
    const double e = ga.OneExpTableFunc(lv);
    ASSERT_EQ(e, std::floor(e)) << lv;
    ASSERT_GE(e, prev) << lv;
    prev = e;
  }
}

TEST_F(ExpTableTest, ExclusiveDivisorRuleAndHoldBeforeFormula) {
  // 21 takes only its own rule (not also those for 7 and 3).
  EXPECT_EQ(ga.OneExpTableFunc(21) - ga.OneExpTableFunc(20), 6);
  // Level 3000 needs 38440 against 37459 at level 2999, a step of 981.
  EXPECT_EQ(ga.OneExpTableFunc(3000) - ga.OneExpTableFunc(2999), 981);
  for (int32_t lv = 120000; lv <= 120008; ++lv) EXPECT_EQ(ga.OneExpTableFunc(lv), 33000775) << lv;
}

TEST_F(ExpTableTest, SlotPricesAndDamagedLevel) {
  EXPECT_EQ(ga.AKUSESlotLockMONEY, (std::vector<int32_t>{0, 5000, 30000, 250000, 500000, 750000}));
  // A negative level (only from a damaged save) reads as level 0 instead of indexing out of range.
  EXPECT_EQ(ga.OneExpTableFunc(-1), 3);
}

}  // namespace
}  // namespace zen
