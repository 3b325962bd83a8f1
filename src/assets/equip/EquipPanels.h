#pragma once
#include <cstdint>

#include "platform/base/Image.h"

namespace zen::equip_art {

// A framed plate in the menu's style: black-white-black rim around a dithered vertical
// gradient between two blues, with a darker column `colW` wide on the left for the row number
// and a recessed square for the icon at iconX (0: none).
struct PlateLook {
  uint32_t top, bottom;  // gradient ends
  int colW = 0;
  int iconX = 0;
};
Image plate(int w, int h, const PlateLook& look);

Image listBukiBouguBack();  // 612 x 92
Image listAkuseBack();      // 612 x 82
Image slotBukiBougu();      // 540 x 80
Image slotAkuse();          // 268 x 92

}  // namespace zen::equip_art
