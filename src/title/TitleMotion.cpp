/*
 * Works out fog positions, popup offsets and panel numbers without keeping any state. The caller
 * holds a FogClock, replaces it with what fogAdvance returns, and passes it to the place
 * functions.
 */
#include "title/TitleMotion.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"

namespace zen {

FogPlace TitleMotion::fog1Place(const FogClock& c) {
  FogPlace p;
  p.x = -640 * (0.5 + 0.5 * std::cos(c.t / 280.0 + c.d / 500.0));
  p.y = -60 * (0.5 + 0.5 * std::sin(c.t / 140.0 + c.d / 900.0));
  return p;
}

FogPlace TitleMotion::fog2Place(const FogClock& c) {
  FogPlace p;
  p.x = -64 + 32 * std::cos(c.t / 500.0 + c.d / 700.0);
  p.scaleY = 0.8 + 0.4 * std::cos(c.t / 400.0 + c.d / 400.0);
  return p;
}

// Looks one step ahead to match the test fogAdvance makes after adding: with step 2, t = 58 is due
// because the advance lands on 60. The step is a divisor, so it must not be 0.
bool TitleMotion::fogRedrawDue(const FogClock& c) { return (c.t + c.step) % (c.step * 30) == 0; }

FogClock TitleMotion::fogAdvance(FogClock c, double draw) {
  c.t += c.step;
  if (c.t % (c.step * 30) == 0) c.s = 0.15 + 1.62 * draw;
  c.d += toInt(3 * c.s + 0.5);
  return c;
}

bool TitleMotion::popupOnTick(int32_t tick) { return tick == 0 || tick == 3 || tick == 6 || tick == 9 || tick == 11; }

int32_t TitleMotion::popupX(int32_t heroX, double draw) { return toInt(heroX + (-8 + 16 * draw)); }
int32_t TitleMotion::popupY(int32_t heroY, double draw) { return toInt(heroY + (-4 + 8 * draw)); }

int32_t TitleMotion::below(int32_t bound, double draw) {
  if (bound <= 0) return 0;
  // A draw of exactly 1 would reach the bound itself; the clamp turns 99999 into 99998.
  return std::clamp(toInt(draw * bound), 0, bound - 1);
}

std::string TitleMotion::panelStat(double drawBase, double drawBonus) {
  return std::to_string(below(kPanelStatBound, drawBase)) + "(+" + std::to_string(below(kPanelStatBound, drawBonus)) +
         ")";
}

std::string TitleMotion::panelLevel(std::size_t i, double draw) {
  return i < kPanelLevelBounds.size() ? std::to_string(below(kPanelLevelBounds[i], draw)) : "";
}

}  // namespace zen
