/*
 * Rasterises basic shapes into one icon cell and finishes the art with an edge, a halo and
 * highlights. Shapes write their pixels at once; outline and glow scan the cell first and write
 * afterwards from a list, so neither reacts to pixels it has just added. Alpha is the shared
 * state: it tells those passes and twinkle which pixels are art, so shapes must be complete before
 * them and blitTo comes last.
 */
#include "assets/items/IconCanvas.h"

#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "assets/style/Palette.h"

namespace zen::item_art {

void IconCanvas::disc(double cx, double cy, double r, uint32_t argb) {
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Measured from the pixel's middle, so a centre of 12 lies between columns 11 and 12.
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      if (dx * dx + dy * dy <= r * r) put(x, y, argb);
    }
}

void IconCanvas::rect(int x0, int y0, int x1, int y1, uint32_t argb) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) put(x, y, argb);
}

void IconCanvas::line(int x0, int y0, int x1, int y1, uint32_t argb) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  // Bresenham's error term, which serves every direction; both end points are drawn, and equal
  // ones give a single pixel.
  int err = dx + dy;
  for (;;) {
    put(x0, y0, argb);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
}

void IconCanvas::outline(double darkness) {
  // Each edge pixel is a darkened copy of the art it touches, as the other sprites of the
  // game are outlined, so an item reads as its material even at its edge.
  std::vector<std::pair<int, uint32_t>> edge;
  static constexpr int kNear[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      if (filled(x, y)) continue;
      for (const auto& d : kNear) {
        const uint32_t n = get(x + d[0], y + d[1]);
        // Needs full opacity, so a translucent halo never gets an edge of its own; the first match
        // in kNear order sets the colour.
        if ((n >> 24) == 0xFF) {
          edge.emplace_back(y * kSize + x, withAlpha(Palette::darken(n, darkness), 255));
          break;
        }
      }
    }
  for (const auto& [p, c] : edge) put(p % kSize, p / kSize, c);
}

void IconCanvas::glow(uint32_t rgb, int alpha) {
  std::vector<int> halo;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      if (filled(x, y)) continue;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) near = filled(x + dx, y + dy);
      if (near) halo.push_back(y * kSize + x);
    }
  const uint32_t c = (uint32_t(alpha & 0xFF) << 24) | (rgb & 0xFFFFFF);
  for (int p : halo) put(p % kSize, p / kSize, c);
}

void IconCanvas::sparkle(int x, int y, uint32_t argb) {
  put(x, y, 0xFFFFFFFF);
  put(x - 1, y, argb);
  put(x + 1, y, argb);
  put(x, y - 1, argb);
  put(x, y + 1, argb);
}

void IconCanvas::twinkle(int n, uint32_t argb) {
  static constexpr int kSpots[][2] = {{19, 3}, {17, 5}, {12, 4}, {6, 12}, {8, 15}, {5, 17}, {16, 16}};
  int placed[8][2];
  int count = 0;
  for (const auto& s : kSpots) {
    if (count >= n || count >= 8) break;
    bool inside = true;  // on the art itself, not on its edge
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) inside = inside && filled(s[0] + dx, s[1] + dy);
    if (!inside) continue;
    bool far = true;
    // Taxicab distance of at least 6: after (19, 3), the spot (17, 5) is 4 away and skipped, while
    // (12, 4) is 8 away and allowed.
    for (int i = 0; i < count; ++i)
      far = far && std::abs(placed[i][0] - s[0]) + std::abs(placed[i][1] - s[1]) >= 6;
    if (!far) continue;
    sparkle(s[0], s[1], argb);
    placed[count][0] = s[0];
    placed[count][1] = s[1];
    ++count;
  }
}

void IconCanvas::blitTo(Image& sheet, int cx, int cy) const {
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) sheet.set(cx * kSize + x, cy * kSize + y, get(x, y));
}

}  // namespace zen::item_art
