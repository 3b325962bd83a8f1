#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace zen {

class BitmapData;

// One catalogue row: a weapon, an armour or an accessory. Kind selector `syu` everywhere:
// 0 weapon, 1 armour, 2 accessory.
struct Item {
  std::shared_ptr<BitmapData> BitD;  // 48 x 48 icon (a 24-pixel cell shown twice as large)
  int32_t listnum = 0;               // id within the kind, dense from 0
  std::string name;
  int32_t kakaku = 0;                // price in G; 0: not sold
  int32_t t1 = 0;                    // weapon ATK / armour DEF added; accessory effect code
  int32_t t2 = 0;                    // weapon/armour percent added; accessory amount
  int32_t hardmode = 0;              // 1: hard-mode item
  std::string setumei;               // accessories only
};

}  // namespace zen
