/*
 * Works out the overlay's opacity from a frame count alone, clamped at 1 and 0.
 */
#include "menu/StMapMenuFade.h"

namespace zen {

double StMapMenuFade::inAlpha(int32_t frames) {
  const double a = 0.25 + 0.25 * frames;
  return a >= 1 ? 1 : a;
}

double StMapMenuFade::outAlpha(int32_t frames) {
  const double a = 0.75 - 0.2 * frames;
  return a <= 0 ? 0 : a;
}

}  // namespace zen
