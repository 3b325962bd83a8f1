#pragma once
#include <cstdint>

namespace zen::efsp {

// The motion of the effect layer's sprites, one frame at a time, as plain functions of the
// frame counter and of the random draws (each in [0, 1)) the caller takes.

// Places of a damage number: every digit of a 32-bit value.
inline constexpr int32_t kDamagePlaces = 10;
// Places of the combo counter (combos past 999 show their lowest three digits).
inline constexpr int32_t kComboPlaces = 3;
inline constexpr int32_t kDamagePool = 5;
inline constexpr int32_t kPopupRing = 18;

// Damage numbers start at counter 10, lean by -5, -10 or -15 degrees.
inline constexpr int32_t kDamageStartCount = 10;
double damageRotation(double draw);
// The rise of the frame whose counter has just fallen to `count`.
double damageRise(int32_t count);
// Whether the frame whose counter has just fallen to `count` ends the number.
inline bool damageEnds(int32_t count) { return count <= 1; }

// Combo counter, by counter value c before the frame advances it.
struct ComboFrame {
  bool shake = false;   // placed at the anchor plus a random offset
  double fade = 0;      // opacity lost this frame
  bool ends = false;    // hidden and free
};
ComboFrame comboFrame(int32_t c);
// A shake offset of -10 to 10 whole pixels.
int32_t shakeOffset(double draw);

// Level-up popup placement, for a hero whose left edge is sx.
struct PopupPlace {
  double x = 0, y = 0, rotation = 0;
};
PopupPlace popupPlace(int32_t sx, int32_t sy, double width, double drawX, double drawRot, double drawY);
inline constexpr double kPopupStartAlpha = 0.2;
// One popup frame by counter value c before it advances: the opacity after it, whether the
// popup ends this frame, and its rise.
struct PopupFrame {
  double alpha = 0;
  bool ends = false;
  double rise = 0;
};
PopupFrame popupFrame(int32_t c, double alpha);

}  // namespace zen::efsp
