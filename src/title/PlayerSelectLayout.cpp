/*
 * Works out the character grid's geometry as a chain: picture and level text are placed from the
 * button, and the button from its cell, so moving a cell moves what stands in it.
 */
#include "title/PlayerSelectLayout.h"

namespace zen {

CellRect PlayerSelectLayout::cell(bool levelled, int32_t row, int32_t col, int32_t lower) {
  if (!levelled) return {80 + 120 * col, 180 + 120 * row + lower, 120, 120};
  // Cells on either side of the middle are pushed 12 outward: column 1 spans 164 to 308 and column
  // 2 starts at 332, leaving 24 for the cross.
  return {32 + 144 * col + (col < 2 ? -kGap : kGap), 280 + 110 * row + (row < 2 ? -kGap : kGap) + lower, 144, 110};
}

CellRect PlayerSelectLayout::button(bool levelled, int32_t row, int32_t col, int32_t lower) {
  const CellRect c = cell(levelled, row, col, lower);
  if (levelled) return {c.x + 30, c.y + 10, 80, 68};
  return {c.x + (c.w - 90) / 2, c.y + (c.h - 82) / 2, 90, 82};
}

CellRect PlayerSelectLayout::picture(bool levelled, int32_t row, int32_t col, int32_t lower) {
  const CellRect b = button(levelled, row, col, lower);
  return levelled ? CellRect{b.x + 24, b.y + 20, 32, 32} : CellRect{b.x + 29, b.y + 25, 32, 32};
}

int32_t PlayerSelectLayout::levelTextY(int32_t row, int32_t col, int32_t lower) {
  return button(true, row, col, lower).y + 70;
}

uint32_t PlayerSelectLayout::tint(int32_t row, int32_t col) {
  static constexpr std::array<std::array<uint32_t, 4>, 4> tints = {{
      {0xB189BB, 0xD67A9A, 0xF1A37C, 0xF6C48A},
      {0x8E89BF, 0xB19AB8, 0xEDD6B2, 0xFDF3B5},
      {0x6192BF, 0x89B0C7, 0xBFCC9D, 0xCADB83},
      {0x93C8ED, 0x82C6A6, 0x83C278, 0x98CC78},
  }};
  // Guards the table lookup; outside the 4 by 4 grid the answer is 0.
  if (row < 0 || row > 3 || col < 0 || col > 3) return 0;
  return tints[row][col];
}

}  // namespace zen
