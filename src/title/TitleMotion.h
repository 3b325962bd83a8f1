#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace zen {

// One fog layer's clock: time, drift, drift speed and time step.
struct FogClock {
  int32_t t = 0;
  int32_t d = 0;
  double s = 0;
  int32_t step = 2;
};

struct FogPlace {
  double x = 0, y = 0, scaleY = 1;
};

// The title's moving parts as functions of plain values; the random draws come in from the
// caller, so a table test can pin every frame.
class TitleMotion {
 public:
  // Layer 1 wanders within 640 pixels across and 60 down; layer 2 sways and breathes.
  static FogPlace fog1Place(const FogClock& c);
  static FogPlace fog2Place(const FogClock& c);
  // Whether the next advance draws a new drift speed (every 30 steps).
  static bool fogRedrawDue(const FogClock& c);
  // One step; `draw` (uniform 0..1) is used only when fogRedrawDue said so.
  static FogClock fogAdvance(FogClock c, double draw);

  // The hero's 12-tick loop: five LEVEL UP popups a loop, walking frames four ticks each.
  static constexpr int32_t kHeroTicks = 12;
  static bool popupOnTick(int32_t tick);
  static int32_t heroFrame(int32_t tick) { return tick / 4; }
  // Where a popup starts: the hero's corner moved by -8..8 across and -4..4 down.
  static int32_t popupX(int32_t heroX, double draw);
  static int32_t popupY(int32_t heroY, double draw);

  // The stat panels' made-up numbers, each a whole number below its bound from a uniform draw:
  // a left-panel stat reads "a(+b)" with both below 99,999 (two draws, a first); the right
  // panel's three numbers lie below 99,999, 9,999,999 and 999,999,999.
  static constexpr int32_t kPanelStatBound = 99999;
  static constexpr std::array<int32_t, 3> kPanelLevelBounds = {99999, 9999999, 999999999};
  static int32_t below(int32_t bound, double draw);
  static std::string panelStat(double drawBase, double drawBonus);
  static std::string panelLevel(std::size_t i, double draw);

  // The frame of the title at which a new run's first block is painted ahead: a few frames in,
  // once the title's own first frames (its pictures, texts and fog made) are drawn, so the
  // worker's fresh pages are faulted in beside frames that allocate nothing. At launch only:
  // after a run, the field still holds its cells until the next load lets them go, and a
  // picture painted beside them would raise the memory's peak.
  static constexpr int32_t kRunStartAheadFrame = 4;
  static bool paintsRunStartOn(int32_t framesShown, bool afterRun) {
    return !afterRun && framesShown == kRunStartAheadFrame;
  }

  // The character grid's walk: cell (r, c) runs r * c ticks ahead of the top-left one.
  static int32_t gridFrame(int32_t motion, int32_t row, int32_t col) { return ((motion + row * col) % 12) / 4; }
};

}  // namespace zen
