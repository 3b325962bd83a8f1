/*
 * Computes the results screen's opacities, level count, pose frames and record entries from the
 * values passed in, keeping no state between calls.
 */
#include "battle/GameOverRules.h"

#include <algorithm>
#include <cmath>

namespace zen {

double GameOverRules::fadeInAlpha(int32_t frames) { return std::min(1.0, 0.25 + frames / 10.0); }

double GameOverRules::lowerPanelAlpha(int32_t frames) { return std::min(1.0, frames / double(kLowerPanelFrames)); }

// At level 1200 a frame adds 10.5, so the count passes it on frame 115; the share of the level
// keeps even huge runs within 120 frames.
double GameOverRules::countStep(double counted, int32_t runLv) { return counted + runLv / 120.0 + 0.5; }

int64_t GameOverRules::shownLevel(double counted, int32_t runLv) {
  if (counted > runLv) return runLv;
  return static_cast<int64_t>(std::trunc(std::max(counted, 0.0)));
}

int32_t GameOverRules::countFrames(int32_t runLv) {
  double c = 0;
  int32_t n = 0;
  // The step is at least a half, so this ends; the bound only guards a negative level.
  while (n < 1000) {
    c = countStep(c, runLv);
    ++n;
    if (c > runLv) break;
  }
  return n;
}

// Counter 17 gives 2 and 18 starts again at 0.
int32_t GameOverRules::victoryFrame(int32_t heroCounter) { return (heroCounter % 18) / 6; }

void GameOverRules::pushRun(std::vector<int32_t>& list, int32_t runNumber) {
  if (list.empty()) return;
  // Goes from the back so an entry is read before it is overwritten: pushing 4 onto 3, 2, 1 leaves
  // 4, 3, 2.
  for (std::size_t i = list.size() - 1; i > 0; --i) list[i] = list[i - 1];
  list[0] = runNumber;
}

std::string GameOverRules::statText(int64_t base, int64_t bonus) {
  std::string s = std::to_string(base);
  if (bonus != 0) s += "(+" + std::to_string(bonus) + ")";
  return s;
}

int32_t GameOverRules::bossesBeaten(const std::vector<int32_t>& bossHanteiV) {
  int32_t n = 0;
  for (std::size_t i = 0; i < 32 && i < bossHanteiV.size(); ++i)
    if (bossHanteiV[i] == 1) ++n;
  return n;
}

}  // namespace zen
