/*
 * Checks the rules that decide whether a registered score is plausible, by calling them directly
 * without a server or database. `honestRun` builds figures that pass, and the cases change one
 * thing at a time to find the edge where `registrationProblem` begins to name a reason.
 * `maxReachableLevel`, which bounds the level by the number of battles, is compared with the
 * game's own experience table. The last test covers the step before these, where `readFigures`
 * turns form text into numbers.
 */
#include <gtest/gtest.h>

#include "core/ScoreCheck.h"
#include "core/GameVar.h"
#include "scripts/RankingCheck.h"
#include "scripts/RankingReach.h"
#include "services/RankingConsistency.h"

namespace zen::server {
namespace {

// An honest run of `lv` levels that spent every point it got on HP.
RankFigures honestRun(int64_t lv, int32_t hardmode, int64_t sid = 77) {
  RankFigures f;
  f.sid = sid;
  // Score and level are the same number in a registration; figures where they differ are flagged.
  f.score = f.nowlv = lv;
  // The value depends on level, player id and mode together, which is why a score computed for
  // hard mode fails on the normal board.
  f.check = ScoreCheck::checkValue(lv, double(sid), hardmode);
  // Above level 1 the run gets the highest battle count allowed, so the battle rule stays out of
  // the way of cases about other figures. Level 1 needs no battle at all.
  f.nowbt = lv > 1 ? kMaxRunBattles : 0;
  f.nowdead = 0;
  // Four points for each level gained, all spent on HP at 5 HP a point. Level 100 gives 4 * 99 =
  // 396 points and 100 + 5 * 396 = 2080 HP.
  f.nowusestpt = 4 * (lv - 1);
  f.nowhp = 100 + 5 * f.nowusestpt;
  // The remaining stats stay at what a run starts with, so one unit less is already impossible and
  // one more has no point to pay for it.
  f.nowatk = f.nowdef = 10;
  f.nowspeed = 5;
  f.nowluk = 1;
  f.sumplaytimes = 120;
  // Has to be computed from the same run count as the line above, or the figures are flagged for
  // their consistency value.
  f.sumplaysum = RankingConsistency::expected(120);
  return f;
}

}  // namespace

// The edges of the plausibility rule: what an honest run can reach passes, one step beyond is
// flagged.
TEST(RankingCheck, EdgesOfThePlausibilityRule) {
  struct Case {
    const char* what;
    RankFigures f;
    int32_t hardmode;
    // Empty means the figures pass; otherwise it is the exact reason expected, so a case flagged
    // by the wrong rule fails too.
    std::optional<std::string> problem;
  };
  // Takes the figures by value, so each case alters its own copy of an honest run.
  auto with = [](RankFigures f, auto change) {
    change(f);
    return f;
  };
  // The two modes are limited differently. The normal ceiling can be reached within the allowed
  // battles, so one level above it fails as "level"; the hard ceiling cannot, so there the battle
  // rule is the first to object.
  const auto normalTop = ScoreCheck::maxLevel(0);
  const auto hardTop = ScoreCheck::maxLevel(1);
  const Case cases[] = {
      {"level 1 without a battle", honestRun(1, 0), 0, std::nullopt},
      {"the highest normal level", honestRun(normalTop, 0), 0, std::nullopt},
      {"one above it", honestRun(normalTop + 1, 0), 0, "level"},
      {"the highest hard level the most battles reach", honestRun(maxReachableLevel(kMaxRunBattles, 1), 1), 1,
       std::nullopt},
      {"one above it", honestRun(maxReachableLevel(kMaxRunBattles, 1) + 1, 1), 1, "battles against level"},
      {"the highest hard level", honestRun(hardTop, 1), 1, "battles against level"},
      {"the highest level 30 battles reach", with(honestRun(maxReachableLevel(30, 0), 0), [](RankFigures& f) { f.nowbt = 30; }),
       0, std::nullopt},
      {"one above it", with(honestRun(maxReachableLevel(30, 0) + 1, 0), [](RankFigures& f) { f.nowbt = 30; }), 0,
       "battles against level"},
      {"a negative run count with its consistency value", with(honestRun(100, 0), [](RankFigures& f) {
         // The consistency value is recomputed for -3, so that check passes and only the rule on
         // counts is left to object.
         f.sumplaytimes = -3;
         f.sumplaysum = RankingConsistency::expected(-3);
       }), 0, "counts"},
      {"a hard score on the normal board", honestRun(5000, 1), 0, "check value"},
      {"every point spent, six a level",
       with(honestRun(100, 0), [](RankFigures& f) { f.nowusestpt = 6 * 99; f.nowhp = 100 + 5 * f.nowusestpt; }), 0,
       std::nullopt},
      {"one point more than six a level",
       with(honestRun(100, 0), [](RankFigures& f) { f.nowusestpt = 6 * 99 + 1; }), 0, "status points against level"},
      {"points spread over every stat",
       with(honestRun(100, 0), [](RankFigures& f) {
         // Four points in each of five stats, 20 in all and far below the 6 * 99 = 594 allowed. A
         // point buys 5 HP, 3 attack, 3 defence, 2 speed or 1 luck, which gives 120, 22, 22, 13
         // and 5.
         f.nowusestpt = 5 * 4;
         f.nowhp = 100 + 5 * 4, f.nowatk = 10 + 3 * 4, f.nowdef = 10 + 3 * 4, f.nowspeed = 5 + 2 * 4, f.nowluk = 1 + 4;
       }), 0, std::nullopt},
      {"one LUC more than the points buy", with(honestRun(100, 0), [](RankFigures& f) { f.nowluk += 1; }), 0,
       "stats against level"},
      {"a stat below a run's start", with(honestRun(100, 0), [](RankFigures& f) { f.nowspeed = 4; }), 0,
       "stats against level"},
      {"every battle lost", with(honestRun(100, 0), [](RankFigures& f) { f.nowdead = 30; }), 0, std::nullopt},
      {"the most battles a run can start",
       with(honestRun(100, 0), [](RankFigures& f) { f.nowbt = kMaxRunBattles; }), 0, std::nullopt},
      {"more than that", with(honestRun(100, 0), [](RankFigures& f) { f.nowbt = kMaxRunBattles + 1; }), 0,
       "battles against level"},
      {"a consistency value one off", with(honestRun(100, 0), [](RankFigures& f) { f.sumplaysum += 1; }), 0,
       "consistency value"},
  };
  for (const auto& c : cases) EXPECT_EQ(registrationProblem(c.f, c.hardmode), c.problem) << c.what;
}

// The bound on levels follows the game's own experience table: one battle of the most
// experience any battle gives, counted up level by level from level 1, stops where the bound
// says; no battles leave a run at level 1; the top of each mode is the ceiling.
TEST(RankingCheck, LevelsReachableByBattlesFollowTheExperienceTable) {
  GameVar ga;
  // Fills the table that `OneExpTableFunc` reads in the loop below.
  ga.OneExpTableSet();
  for (int32_t hardmode : {0, 1}) {
    double exp = maxBattleExp(hardmode);
    // Each pass pays the cost of the current level and then moves up one. With invented costs of
    // 10, 20 and 30, 35 experience pays for two levels and stops at level 3 with 5 left over.
    // Having exactly the cost is enough to move up.
    int64_t lv = 1;
    while (exp >= ga.OneExpTableFunc(int32_t(lv))) exp -= ga.OneExpTableFunc(int32_t(lv++));
    EXPECT_EQ(maxReachableLevel(1, hardmode), lv) << hardmode;
  }
  struct Case {
    int64_t battles;
    int32_t hardmode;
    int64_t level;
  } cases[] = {
      {0, 0, 1},                                      // no battle, no level
      {-5, 1, 1},                                     // nor a negative count
      {kMaxRunBattles, 0, ScoreCheck::maxLevel(0)},   // the normal ceiling is within a run's reach
  };
  // Zero and negative counts both give level 1, so a count taken from a form needs no check of its
  // own before this call.
  for (const Case& c : cases) EXPECT_EQ(maxReachableLevel(c.battles, c.hardmode), c.level) << c.battles;
  // Compares 1 with 3 battles, 3 with 9 and so on, until the larger count reaches or passes the
  // most a run can have. The comparison is strict, so a bound that went flat between two samples
  // would fail.
  for (int32_t hardmode : {0, 1})
    for (int64_t b = 1; b < kMaxRunBattles; b *= 3)
      EXPECT_LT(maxReachableLevel(b, hardmode), maxReachableLevel(b * 3, hardmode)) << b;
}

TEST(RankingCheck, FiguresMustBeBoundedWholeNumbers) {
  // A complete form with small valid figures. The loop below spoils only `s_nowhp`, so a refusal
  // can only come from that field.
  UrlVariables form{{"s_id", "1"},       {"s_score", "2"},    {"s_check", "3"},         {"s_nowlv", "2"},
                    {"s_nowbt", "1"},    {"s_nowdead", "0"},  {"s_nowusestpt", "4"},    {"s_nowhp", "120"},
                    {"s_nowatk", "10"},  {"s_nowdef", "10"},  {"s_nowspeed", "5"},      {"s_nowluk", "1"},
                    {"s_sumplaytimes", "0"}, {"s_sumplaysum", "0"}};
  ASSERT_TRUE(readFigures(form));
  EXPECT_EQ(readFigures(form)->nowhp, 120);
  // Covers text that a lenient number parser might accept in part, two values one past 10^15 on
  // either side of zero, and one too large for 64 bits.
  for (const char* bad : {"", "1.5", "1e3", "0x10", " 1", "1000000000000001", "-1000000000000001", "99999999999999999999"}) {
    UrlVariables f = form;
    f.set("s_nowhp", bad);
    EXPECT_FALSE(readFigures(f)) << bad;
  }
  // A form that lacks figures is refused as a whole; missing ones are not read as 0.
  EXPECT_FALSE(readFigures(UrlVariables{{"s_id", "1"}}));
}

}  // namespace zen::server
