/*
 * Works out the motion of battle numbers and popups without keeping state, so the caller holds
 * counter, opacity and draws between frames.
 */
#include "battle/EfSpRules.h"

#include <algorithm>

#include "platform/base/Numbers.h"

namespace zen::efsp {

// A draw of 0.4 gives 1.2, so step 1 and -10 degrees; the clamp holds a draw of 1 at -15.
double damageRotation(double draw) { return -5.0 * (std::clamp(toInt(draw * 3), 0, 2) + 1); }

// Count 10 rises by 8, count 5 by 1.
double damageRise(int32_t count) { return double(count) * count * count * 0.008; }

ComboFrame comboFrame(int32_t c) {
  ComboFrame f;
  f.shake = c >= 0 && c <= 6;
  if (c >= 23) f.fade = 0.2;
  f.ends = c >= 27;
  return f;
}

int32_t shakeOffset(double draw) { return std::clamp(toInt(draw * 21), 0, 20) - 10; }

PopupPlace popupPlace(int32_t sx, int32_t sy, double width, double drawX, double drawRot, double drawY) {
  PopupPlace p;
  p.x = sx + 16 - width / 2 + (drawX * 20 - 10);
  p.rotation = drawRot * 40 - 20;
  // A popup turned clockwise sits higher.
  p.y = sy - 15 + (drawY * 10 - 5) - p.rotation;
  return p;
}

PopupFrame popupFrame(int32_t c, double alpha) {
  PopupFrame f;
  // From 0.2 this gives 0.6, then 1.
  if (c >= 0 && c <= 4) alpha = std::min(1.0, alpha + 0.4);
  if (c >= 7) {
    if (alpha > 0) {
      alpha -= 0.4;
    } else {
      f.ends = true;
      alpha = 0;
    }
  }
  f.alpha = alpha;
  f.rise = 2 + 2 * alpha;
  return f;
}

}  // namespace zen::efsp
