#pragma once
#include <cstdint>
#include <string>

namespace zen {

// The hard plays: 10 a player may have in use; each comes back after a full 600 s of wall-clock
// time from the recovery mark. Plain values in and out, so the title and a table test use the
// same rule.
struct HardPlays {
  static constexpr int32_t kPlays = 10;
  static constexpr double kPeriodMs = 600000;
  static constexpr int32_t kPeriodS = 600;
  static constexpr int32_t kUnlockLv = 100000;

  int32_t inUse = 0;  // hardlefttimes
  double mark = 0;    // hardtime, wall-clock ms

  // Whole seconds from the mark to now, cut toward zero (negative while the clock stands
  // before the mark).
  static double elapsedSeconds(double mark, double nowMs);

  // Gives back one play per full period since the mark, at most the plays in use; the mark
  // moves to the start of the period now running, and stays where it was when the last play
  // comes back. A mark that is not a number (a damaged save) starts a fresh period at now.
  static HardPlays recover(HardPlays p, double nowMs);

  // Seconds until the next play comes back: 0 with no play in use, above 600 while the
  // clock stands before the mark.
  static double secondsLeft(HardPlays p, double nowMs);

  static int32_t left(HardPlays p) { return kPlays - p.inUse; }
  // The plays as the select shows them: "7 / 10".
  static std::string playsText(HardPlays p);
  // The countdown as shown: the minutes and seconds of the whole seconds left, unpadded
  // ("9:5"; a fresh mark "10:0").
  static std::string countdownText(double secondsLeft);
  // Hard is free once the best level reaches the mark and a play is left.
  static bool unlocked(int32_t highLv) { return highLv >= kUnlockLv; }
  static bool playable(HardPlays p, int32_t highLv) { return unlocked(highLv) && left(p) > 0; }
};

}  // namespace zen
