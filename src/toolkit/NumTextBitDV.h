#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/BitmapData.h"

namespace zen {

class NumTextSp;
class TextField;

// The ten digits of one text style rendered once into cropped bitmaps, so numbers shown
// often and fast are laid out by swapping bitmaps instead of laying out text.
class NumTextBitDV {
 public:
  // keta: places, 1 to 10 (clamped). NumTF: the styled field; it is left holding "9".
  NumTextBitDV(int32_t keta, TextField& NumTF);

  // Shows num right-aligned on the sprite's origin; returns its width in pixels. Negative
  // numbers show as 0.
  int32_t NumSet(int32_t num, NumTextSp& numtextsp) const;

  int32_t Keta = 1;
  std::vector<int32_t> KetaV;
  std::vector<std::shared_ptr<BitmapData>> NumBitD;
  double NumBitDMaxH = 0;
  std::vector<int32_t> NumBitDPHV;
};

}  // namespace zen
