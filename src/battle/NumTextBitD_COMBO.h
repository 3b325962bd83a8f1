#pragma once
#include <memory>

#include "toolkit/NumTextSp.h"

namespace zen {

class NumTextBitDV;

// The combo counter: shakes at its anchor, holds, then fades.
class NumTextBitD_COMBO : public NumTextSp {
 public:
  NumTextBitD_COMBO(std::shared_ptr<const NumTextBitDV> digits, std::shared_ptr<BitmapData> label);

  void NumSet(int32_t num, int32_t sx, int32_t sy);
  // One frame; the shake takes two random draws.
  void EEF();

  int32_t count = 0;
  double anchorX = 0, anchorY = 0;
  std::shared_ptr<Bitmap> label;

 private:
  std::shared_ptr<const NumTextBitDV> digits_;
};

}  // namespace zen
