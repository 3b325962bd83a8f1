/*
 * Turns a grid of zone numbers into inset outline strokes by comparing each cell with its four
 * neighbours, and bounds the pixels such a stroke can touch.
 */
#include "field/ZoneBorders.h"

#include <algorithm>
#include <cmath>

namespace zen {

std::vector<ZoneBorders::Piece> ZoneBorders::pieces(const std::vector<std::vector<int32_t>>& grid, int32_t zw,
                                                    int32_t zh, const std::function<uint32_t(int32_t)>& colorOf) {
  std::vector<Piece> lines;
  if (grid.empty() || grid[0].empty()) return lines;
  const int32_t Rz = static_cast<int32_t>(grid.size());
  const int32_t Cz = static_cast<int32_t>(grid[0].size());
  // Row 0 sets the column count; a shorter row reads as -1 past its end, so colorOf must accept -1
  // too.
  auto zoneAt = [&](int32_t r, int32_t c) {
    return c < static_cast<int32_t>(grid[r].size()) ? grid[r][c] : -1;
  };
  for (int32_t r = 0; r < Rz; ++r) {
    for (int32_t c = 0; c < Cz; ++c) {
      const int32_t z = zoneAt(r, c);
      const uint32_t color = colorOf(z);
      const bool top = r == 0 || zoneAt(r - 1, c) != z;
      const bool bottom = r == Rz - 1 || zoneAt(r + 1, c) != z;
      const bool left = c == 0 || zoneAt(r, c - 1) != z;
      const bool right = c == Cz - 1 || zoneAt(r, c + 1) != z;
      const double L0 = c * zw, T0 = r * zh, R0 = c * zw + zw, B0 = r * zh + zh;
      // With zw 100, a cell in column 1 with only its left side bordered runs from 105 to 205; its
      // open neighbour starts at 195, so the two overlap by 10 and leave no gap.
      const double xa = left ? L0 + 5 : L0 - 5, xb = right ? R0 - 5 : R0 + 5;
      const double ya = top ? T0 + 5 : T0 - 5, yb = bottom ? B0 - 5 : B0 + 5;
      if (top) lines.push_back({xa, T0 + 5, xb, T0 + 5, color});
      if (bottom) lines.push_back({xa, B0 - 5, xb, B0 - 5, color});
      if (left) lines.push_back({L0 + 5, ya, L0 + 5, yb, color});
      if (right) lines.push_back({R0 - 5, ya, R0 - 5, yb, color});
    }
  }
  return lines;
}

PixelBox ZoneBorders::reach(const Piece& piece, double width) {
  // Width 4 gives r = 3, so a level piece from x 105 to 205 reaches 102 to 208. Taking min and
  // fabs lets the ends come in either order.
  const double r = width / 2 + 1;
  return outerBox(Rect{std::min(piece.x0, piece.x1) - r, std::min(piece.y0, piece.y1) - r,
                       std::fabs(piece.x1 - piece.x0) + 2 * r, std::fabs(piece.y1 - piece.y0) + 2 * r},
                  0);
}

}  // namespace zen
