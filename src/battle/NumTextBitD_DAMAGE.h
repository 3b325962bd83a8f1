#pragma once
#include <memory>

#include "toolkit/NumTextSp.h"

namespace zen {

class NumTextBitDV;

// A rising damage number: digits shared with its pool, a label behind them.
class NumTextBitD_DAMAGE : public NumTextSp {
 public:
  NumTextBitD_DAMAGE(std::shared_ptr<const NumTextBitDV> digits, std::shared_ptr<BitmapData> label);

  // Shows num centred on sx, its digits' top at sy; rotDraw picks the lean.
  void NumSet(int32_t num, int32_t sx, int32_t sy, double rotDraw);
  // One frame: rises, and ends after nine.
  void EEF();

  int32_t count = 0;
  // The exact height of the rise; the sprite shows it on whole pixels.
  double rise = 0;
  std::shared_ptr<Bitmap> label;

 private:
  std::shared_ptr<const NumTextBitDV> digits_;
};

}  // namespace zen
