#pragma once
#include <cstdint>
#include <vector>

#include "core/Item.h"

namespace zen {

// The hub's item catalogue lists, in the order the catalogue adds them (display order, not
// id order), and the accessory upgrade chains (accessory ids, weakest first).
struct ItemLists {
  std::vector<Item> ItemuBUKI;
  std::vector<Item> ItemuBOUGU;
  std::vector<Item> ItemuAKUSE;
  std::vector<std::vector<int32_t>> ItemuAKUSEZyoui;
};

}  // namespace zen
