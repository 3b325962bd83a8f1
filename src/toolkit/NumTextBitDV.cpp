/*
 * Renders each digit once at construction, then shows numbers by giving a sprite's holders the
 * matching bitmaps. NumSet fills places from the ones leftwards and changes the sprite, not this
 * object, so one set can serve several sprites.
 */
#include "toolkit/NumTextBitDV.h"

#include <algorithm>
#include <string>

#include "platform/base/Numbers.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "toolkit/NumTextSp.h"
#include "toolkit/Tool_BitD.h"

namespace zen {

NumTextBitDV::NumTextBitDV(int32_t keta, TextField& NumTF) {
  // Ten places hold every digit of a 32-bit value; each place value fits 32 bits.
  Keta = std::clamp(keta, 1, 10);
  // 64 bits, because with ten places the last step of the loop reaches 10,000,000,000.
  int64_t p = 1;
  for (int32_t i = 0; i < Keta; ++i, p *= 10) KetaV.push_back(int32_t(p));
  for (int d = 0; d <= 9; ++d) {
    NumTF.setText(std::to_string(d));
    NumBitD.push_back(Tool_BitD::TextBitDExport(NumTF));
  }
  for (const auto& b : NumBitD) NumBitDMaxH = std::max(NumBitDMaxH, double(b->height()));
  // Centres shorter digits vertically, rounding to whole pixels: height 17 under a maximum of 20
  // gives 2.
  for (const auto& b : NumBitD) NumBitDPHV.push_back(toInt((NumBitDMaxH - b->height()) * 0.5 + 0.5));
}

int32_t NumTextBitDV::NumSet(int32_t num, NumTextSp& sp) const {
  if (num < 0) num = 0;
  auto show = [&](int32_t place, int32_t digit, double right) {
    auto& holder = *sp.KetaBitV[place];
    if (holder.bitmapData() != NumBitD[digit]) holder.setBitmapData(NumBitD[digit]);
    holder.setX(right - NumBitD[digit]->width());
    holder.setY(NumBitDPHV[digit]);
    return holder.x();
  };
  const int32_t places = std::min<int32_t>(Keta, int32_t(sp.KetaBitV.size()));
  if (places == 0) return 0;
  // The ones place is shown unconditionally, so 0 appears as a digit.
  double left = show(0, num % 10, 0);
  for (int32_t i = 1; i < places; ++i) {
    const int64_t p = KetaV[i];
    if (p <= num) {
      int32_t digit = int32_t((num % (p * 10)) / p);
      // Neighbours overlap the gap by starting 1 pixel further left: 305 with digits 8 wide ends
      // at -8, -17 and -26, so the width is 26.
      left = show(i, digit, left - 1);
    } else if (sp.KetaBitV[i]->bitmapData()) {
      // Clears a digit left over from a longer number.
      sp.KetaBitV[i]->setBitmapData(nullptr);
    }
  }
  return toInt(-left);
}

}  // namespace zen
