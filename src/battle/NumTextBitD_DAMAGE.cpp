#include "battle/NumTextBitD_DAMAGE.h"

#include <cmath>

#include "battle/EfSpRules.h"
#include "platform/display/Make.h"
#include "toolkit/NumTextBitDV.h"

namespace zen {

NumTextBitD_DAMAGE::NumTextBitD_DAMAGE(std::shared_ptr<const NumTextBitDV> digits,
                                       std::shared_ptr<BitmapData> labelBitD)
    : NumTextSp(efsp::kDamagePlaces), label(make<Bitmap>(std::move(labelBitD))), digits_(std::move(digits)) {
  // The label lies behind the digits.
  addChildAt(label, 0);
  setVisible(false);
  setMouseEnabled(false);
  // Drawn once per number into a cached picture: on whole pixels and at a fixed lean, a
  // rising number then costs one composite a frame instead of a rotated draw per digit.
  setCacheAsBitmap(true);
  setMouseChildren(false);
}

void NumTextBitD_DAMAGE::NumSet(int32_t num, int32_t sx, int32_t sy, double rotDraw) {
  const int32_t w = digits_->NumSet(num, *this);
  count = efsp::kDamageStartCount;
  setRotation(0);
  setX(std::round(sx + w / 2.0));
  rise = sy;
  setY(sy);
  setRotation(efsp::damageRotation(rotDraw));
  // The label starts at the number's middle and runs out to its right, under the last digits.
  label->setX(-w / 2.0);
  label->setY(25);
  setVisible(true);
  ok = true;
}

void NumTextBitD_DAMAGE::EEF() {
  --count;
  rise -= efsp::damageRise(count);
  setY(std::round(rise));
  if (efsp::damageEnds(count)) {
    setVisible(false);
    ok = false;
  }
}

}  // namespace zen
