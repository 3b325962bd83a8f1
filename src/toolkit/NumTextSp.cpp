/*
 * Each new bitmap becomes a child and the next KetaBitV element.
 */
#include "toolkit/NumTextSp.h"

#include "platform/display/Make.h"

namespace zen {

NumTextSp::NumTextSp(int32_t keta) {
  for (int32_t i = 0; i < keta; ++i) KetaBitV.push_back(addChild(make<Bitmap>()));
}

}  // namespace zen
