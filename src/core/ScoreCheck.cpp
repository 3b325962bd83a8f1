/*
 * Does the arithmetic that judges a level and ties it to a player, without keeping any state.
 * plausible builds on maxLevel and shadowLevel; checkValue stands apart and does not test the
 * level's range.
 */
#include "core/ScoreCheck.h"

#include <cmath>

namespace zen::ScoreCheck {

namespace {

constexpr double kShadowOffset = 1733;
constexpr double kShadowStep = 3;
constexpr int64_t kLastLevelUpNormal = 600000;
constexpr int64_t kLastLevelUpHard = 50000000;
constexpr int64_t kModulus = 2147483629;  // the largest prime below 2^31
constexpr int64_t kPlayerModulus = 1000003;

// A player id is a whole number below 10^15; anything else (NaN, negative) counts as 0.
int64_t playerPart(double playerid) {
  if (!std::isfinite(playerid) || playerid < 0 || playerid >= 1e15) return 0;
  return static_cast<int64_t>(playerid) % kPlayerModulus;
}

}  // namespace

double shadowLevel(int64_t lv) { return (double(lv) + kShadowOffset) * kShadowStep; }

int64_t maxLevel(int32_t hardmode) { return (hardmode == 0 ? kLastLevelUpNormal : kLastLevelUpHard) + 1; }

bool plausible(int64_t lv, double lvC2, int32_t hardmode) {
  // Comparing doubles exactly works because these are whole numbers far below 2^53: level 10 needs
  // (10 + 1733) x 3 = 5229.
  return lv >= 1 && lv <= maxLevel(hardmode) && lvC2 == shadowLevel(lv);
}

int32_t checkValue(int64_t lv, double playerid, int32_t hardmode) {
  // The remainder of a negative level is negative, so the second round lifts it into 0..2^31 - 1:
  // -1 becomes 2147483647.
  const int64_t l = ((lv % (int64_t(1) << 31)) + (int64_t(1) << 31)) % (int64_t(1) << 31);
  const int64_t v = (l * 7919 + playerPart(playerid) * 31 + (hardmode == 0 ? 0 : 104729) + 1733) % kModulus;
  return static_cast<int32_t>(v);
}

}  // namespace zen::ScoreCheck
