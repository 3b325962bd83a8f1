#pragma once
#include <array>
#include <cstdint>

namespace zen {

struct CellRect {
  int32_t x = 0, y = 0, w = 0, h = 0;
};

// Where the character grid puts each of its 16 cells: the levelled layout (base ability level
// 1 or more: wide cells parted into quadrants by the stat guide's cross) or the plain one.
// Logical pixels of the 960-high screen; `lower` is what the 1080-high screen adds.
struct PlayerSelectLayout {
  static constexpr int32_t kGap = 12;  // half the cross between the quadrants

  static CellRect cell(bool levelled, int32_t row, int32_t col, int32_t lower = 0);
  static CellRect button(bool levelled, int32_t row, int32_t col, int32_t lower = 0);
  // The walking picture's top-left corner (w, h 32).
  static CellRect picture(bool levelled, int32_t row, int32_t col, int32_t lower = 0);
  // The level text's top, 70 below the button's.
  static int32_t levelTextY(int32_t row, int32_t col, int32_t lower = 0);

  // The cell's tint in the levelled layout, 0xRRGGBB.
  static uint32_t tint(int32_t row, int32_t col);
  static int32_t heroAt(int32_t row, int32_t col) { return 4 * row + col; }
};

}  // namespace zen
