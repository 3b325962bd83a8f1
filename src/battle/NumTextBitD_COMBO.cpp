/*
 * Shows a combo number in two stages: NumSet has the shared digits_ fill this sprite and restarts
 * the animation, then EEF advances it by one frame until ok turns false. The efsp rules decide
 * from count alone when it shakes, fades and ends.
 */
#include "battle/NumTextBitD_COMBO.h"

#include "battle/EfSpRules.h"
#include "platform/base/Random.h"
#include "platform/display/Make.h"
#include "toolkit/NumTextBitDV.h"

namespace zen {

NumTextBitD_COMBO::NumTextBitD_COMBO(std::shared_ptr<const NumTextBitDV> digits,
                                     std::shared_ptr<BitmapData> labelBitD)
    : NumTextSp(efsp::kComboPlaces), label(make<Bitmap>(std::move(labelBitD))), digits_(std::move(digits)) {
  addChildAt(label, 0);
  label->setX(-10);
  label->setY(20);
  setVisible(false);
  setMouseEnabled(false);
  setCacheAsBitmap(true);
  setMouseChildren(false);
}

void NumTextBitD_COMBO::NumSet(int32_t num, int32_t sx, int32_t sy) {
  digits_->NumSet(num, *this);
  setAlpha(1);
  count = 0;
  // The anchor is kept apart from the position, so each shake is offset from the same point and
  // the offsets never add up.
  anchorX = sx;
  anchorY = sy - 10;
  setX(anchorX);
  setY(anchorY);
  setVisible(true);
  ok = true;
}

void NumTextBitD_COMBO::EEF() {
  const auto f = efsp::comboFrame(count);
  if (f.shake) {
    const double dx = efsp::shakeOffset(Random::next());
    const double dy = efsp::shakeOffset(Random::next());
    setX(anchorX + dx);
    setY(anchorY + dy);
  }
  // The fade is taken from the current alpha, which is why NumSet puts it back to 1.
  if (f.fade > 0) setAlpha(alpha() - f.fade);
  if (f.ends) {
    setVisible(false);
    ok = false;
  }
  ++count;
}

}  // namespace zen
