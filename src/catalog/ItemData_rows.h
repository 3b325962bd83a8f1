#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zen::item_rows {

// One catalogue row as written in the data files; ItemData turns it into an Item.
struct ItemRow {
  int32_t listnum;
  const char* ja;  // names are Japanese in Japanese, English in every other language
  const char* en;
  int32_t x, y;    // icon cell on the kind's sheet
  int32_t kakaku;
  int32_t t1, t2;
  int32_t hardmode;
};

// In shop order.
std::span<const ItemRow> weapons();
std::span<const ItemRow> armours();
std::span<const ItemRow> accessories();

// The accessory upgrade families, weakest first, in the order they are added.
const std::vector<std::vector<int32_t>>& zyouiChains();

// The accessory's description in language lan (0 ja, 1 en, 2 zh-TW, 3 zh-CN, 4 ko, 5 es, 6 id;
// anything else reads as English). amount is the row's t2, which the stat templates print.
std::string setumei(int32_t listnum, int32_t amount, int32_t lan);

}  // namespace zen::item_rows
