/*
 * Checks the rules for hard-mode plays, which come back one by one as time passes, using plain
 * numbers and no running game. A state is a count of plays in use plus a mark in milliseconds.
 * Each test feeds such a state to the static functions of HardPlays. The recovery result goes on
 * into the countdown and the plays left, since those two read the recovered state and not the raw
 * one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "title/HardPlays.h"

using zen::HardPlays;

namespace {

// Whole milliseconds of this size are exact in a double, so the marks below can be compared for
// equality.
constexpr double kMark = 1'700'000'000'000.0;  // a plausible wall-clock mark, ms
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

}  // namespace

// The recovery and the countdown it leaves, from plays in use, mark and now.
TEST(HardPlays, RecoveryAndCountdownTable) {
  struct Case {
    const char* what;
    int32_t inUse;
    double mark, elapsedMs;
    int32_t inUseAfter;
    // NaN here means the mark is expected to restart at now, as no distance can be measured from a
    // damaged mark.
    double markMovedS;  // seconds the mark moved
    double secondsLeft;
  } cases[] = {
      {"nothing in use: nothing moves, 0:0", 0, kMark, 5'000'000, 0, 0, 0},
      {"a fresh mark: 10:0", 1, kMark, 0, 1, 0, 600},
      {"a millisecond short of a period", 10, kMark, 599'999, 10, 0, 1},
      {"one full period", 10, kMark, 600'000, 9, 600, 600},
      {"1500 s: two back, 5:0 to go", 10, kMark, 1'500'000, 8, 1200, 300},
      {"9 minutes 5 seconds to go", 3, kMark, 55'000, 3, 0, 545},
      {"clock 100 s before the mark: nothing back, 11:40", 10, kMark, -100'000, 10, 0, 700},
      {"a fraction of a second is cut toward zero both ways", 10, kMark, -100'900, 10, 0, 700},
      {"more periods than plays in use: the mark stays at the last one", 3, kMark, 5 * 600'000.0, 0, 1200, 0},
      {"the last play back exactly", 1, kMark, 600'000, 0, 0, 0},
      {"a clock far ahead gives back only what is in use", 10, kMark, 1e18, 0, 9 * 600, 0},
      {"a damaged count above 10 reads as 10", 14, kMark, 600'000, 9, 600, 600},
      {"a damaged negative count reads as none", -3, kMark, 600'000, 0, 0, 0},
      {"a damaged mark that is not a number starts a fresh period", 4, kNaN, 0, 4, kNaN, 600},
      {"an infinite mark likewise", 4, kInf, 0, 4, kNaN, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A mark that is not finite would make now useless too, so those rows count from kMark
    // instead.
    const double now = (std::isfinite(c.mark) ? c.mark : kMark) + c.elapsedMs;
    const HardPlays after = HardPlays::recover({c.inUse, c.mark}, now);
    EXPECT_EQ(after.inUse, c.inUseAfter);
    if (std::isnan(c.markMovedS)) {
      EXPECT_EQ(after.mark, now);
    } else {
      // The mark moves by whole periods and not to now, so the started period is kept: after 1500
      // s it moves 1200 s and 300 s remain. The period that returns the last play does not move
      // it.
      EXPECT_EQ(after.mark, c.mark + c.markMovedS * 1000);
    }
    // Elapsed time is cut to whole seconds before the subtraction: 599.999 s counts as 599 and
    // leaves 1, and -100.9 s counts as -100 and leaves 700.
    EXPECT_EQ(HardPlays::secondsLeft(after, now), c.secondsLeft);
    EXPECT_GE(HardPlays::left(after), 0);
    EXPECT_LE(HardPlays::left(after), HardPlays::kPlays);
  }
}

// Catching up frame by frame gives the same plays and mark as catching up once.
TEST(HardPlays, StepwiseCatchUpMatchesOneCatchUp) {
  HardPlays stepped{10, kMark};
  // A frame of 33.3 ms rarely lands on a period's end. A mark set to the frame's time would drift
  // later with each play.
  for (double t = 0; t <= 3'700'000; t += 1000 / 30.0) stepped = HardPlays::recover(stepped, kMark + t);
  const HardPlays once = HardPlays::recover({10, kMark}, kMark + 3'700'000);
  EXPECT_EQ(stepped.inUse, once.inUse);
  EXPECT_EQ(stepped.mark, once.mark);
  // 3700 s hold six full periods of 600 s, so 10 - 6 = 4 plays stay in use.
  EXPECT_EQ(once.inUse, 4);
}

TEST(HardPlays, HardOpensAtTheBestLevelAndNeedsAPlayLeft) {
  struct Case {
    int32_t highLv, inUse;
    bool playable;
  } cases[] = {{99999, 0, false}, {100000, 0, true}, {100000, 9, true}, {100000, 10, false}, {0, 0, false}};
  // Both conditions are needed: level 99999 fails with all plays free, and level 100000 fails with
  // all ten in use.
  for (const Case& c : cases)
    EXPECT_EQ(HardPlays::playable({c.inUse, kMark}, c.highLv), c.playable) << c.highLv << " " << c.inUse;
}

// The plays and countdown as the difficulty select writes them: unpadded minutes and seconds.
TEST(HardPlays, PlaysAndCountdownTexts) {
  struct Case {
    int32_t inUse;
    double secondsLeft;
    const char* plays;
    const char* countdown;
  } cases[] = {
      {0, 0, "10 / 10", "0:0"},     // no play in use
      {3, 545, "7 / 10", "9:5"},    // seconds not padded
      {1, 600, "9 / 10", "10:0"},   // a fresh mark
      {10, 700, "0 / 10", "11:40"}, // a clock before the mark
      {2, 59.9, "8 / 10", "0:59"},  // a fraction is cut
  };
  for (const Case& c : cases)
    EXPECT_EQ(std::make_pair(HardPlays::playsText({c.inUse, kMark}), HardPlays::countdownText(c.secondsLeft)),
              std::make_pair(std::string(c.plays), std::string(c.countdown)))
        << c.inUse << " " << c.secondsLeft;
}
