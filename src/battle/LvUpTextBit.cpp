/*
 * Runs one popup as a reusable cycle: start() places it and sets ok, EEF() advances it a frame,
 * and end() hides it and clears ok.
 */
#include "battle/LvUpTextBit.h"

#include "battle/EfSpRules.h"
#include "platform/base/Random.h"

namespace zen {

LvUpTextBit::LvUpTextBit(std::shared_ptr<BitmapData> text) : Bitmap(std::move(text), true) {
  setVisible(false);
}

void LvUpTextBit::start(int32_t sx, int32_t sy) {
  const double w = bitmapData() ? bitmapData()->width() : 0;
  // Drawn in separate statements because C++ leaves the evaluation order of call arguments open.
  const double dx = Random::next();
  const double dr = Random::next();
  const double dy = Random::next();
  const auto p = efsp::popupPlace(sx, sy, w, dx, dr, dy);
  setRotation(0);
  setX(p.x);
  setY(p.y);
  setRotation(p.rotation);
  count = 0;
  setAlpha(efsp::kPopupStartAlpha);
  setVisible(true);
  ok = true;
}

void LvUpTextBit::EEF() {
  // Uses count before its increment, so the first frame after start() sees 0.
  const auto f = efsp::popupFrame(count, alpha());
  setAlpha(f.alpha);
  // It rises on every frame it is busy, the one that frees it included.
  setY(y() - f.rise);
  if (f.ends) end();
  ++count;
}

void LvUpTextBit::end() {
  setAlpha(0);
  setVisible(false);
  ok = false;
}

}  // namespace zen
