/*
 * Draws shapes into one cell of an image. The shape methods work in cell coordinates and end in
 * plot, which clips, adds the cell's origin and blends; outline and mirror write to the image
 * directly, since they loop inside the cell and must replace pixels. setCell changes the origin
 * and size that all later calls use, so it has to come before drawing a cell.
 */
#include "assets/style/PixelCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace zen {

// The box is given in image coordinates, not relative to the previous cell, so calls don't nest.
void PixelCanvas::setCell(int x, int y, int w, int h) {
  ox_ = x;
  oy_ = y;
  clipW_ = w;
  clipH_ = h;
}

void PixelCanvas::plot(int x, int y, uint32_t c) {
  if (x < 0 || y < 0 || x >= clipW_ || y >= clipH_) return;
  const int a = int(c >> 24);
  if (a == 0) return;
  if (a == 255) {
    img_.set(ox_ + x, oy_ + y, c);
    return;
  }
  const uint32_t under = img_.at(ox_ + x, oy_ + y);
  const int ua = int(under >> 24);
  // Nothing visible lies below, so the colour is stored with its own alpha instead of mixing in
  // the hidden RGB.
  if (ua == 0) {
    img_.set(ox_ + x, oy_ + y, c);
    return;
  }
  // Straight-alpha "over".
  const double sa = a / 255.0, da = ua / 255.0, oa = sa + da * (1 - sa);
  // Dividing by oa undoes the alpha weighting, as colours are stored unmultiplied. Black at alpha
  // 128 over an opaque 200 gives 200 * 0.498, about 100.
  auto ch = [&](int s) {
    const double v = (((c >> s) & 255) * sa + ((under >> s) & 255) * da * (1 - sa)) / oa;
    return uint32_t(std::lround(v)) << s;
  };
  img_.set(ox_ + x, oy_ + y, (uint32_t(std::lround(oa * 255)) << 24) | ch(16) | ch(8) | ch(0));
}

// Outside the cell reads as transparent, which lets outline look at neighbours past the border
// without its own checks.
uint32_t PixelCanvas::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= clipW_ || y >= clipH_) return 0;
  return img_.at(ox_ + x, oy_ + y);
}

void PixelCanvas::rect(int x, int y, int w, int h, uint32_t c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) plot(i, j, c);
}

void PixelCanvas::hline(int x0, int x1, int y, uint32_t c) {
  if (x1 < x0) std::swap(x0, x1);
  for (int i = x0; i <= x1; ++i) plot(i, y, c);
}

void PixelCanvas::vline(int x, int y0, int y1, uint32_t c) {
  if (y1 < y0) std::swap(y0, y1);
  for (int j = y0; j <= y1; ++j) plot(x, j, c);
}

void PixelCanvas::line(int x0, int y0, int x1, int y1, uint32_t c) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  // Bresenham with one error term for both axes; both tests use the same e2, so a step can be
  // diagonal. (0,0) to (3,1) plots (0,0), (1,0), (2,1), (3,1), both ends included.
  int err = dx + dy;
  for (;;) {
    plot(x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x0 += sx; }
    if (e2 <= dx) { err += dx; y0 += sy; }
  }
}

namespace {
// Whether the pixel centre (i + .5, j + .5) lies in the ellipse of the box.
bool inEllipse(int i, int j, int x, int y, int w, int h, double* nx = nullptr, double* ny = nullptr) {
  const double rx = w / 2.0, ry = h / 2.0;
  // Scales the pixel centre to -1..1 across the box. In a 4x4 box a corner pixel is at (-0.75,
  // -0.75), whose squares sum to 1.125, so just the four corners drop out.
  const double u = (i + 0.5 - (x + rx)) / rx, v = (j + 0.5 - (y + ry)) / ry;
  if (nx) *nx = u;
  if (ny) *ny = v;
  return u * u + v * v <= 1.0;
}
}  // namespace

void PixelCanvas::ellipse(int x, int y, int w, int h, uint32_t c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i)
      if (inEllipse(i, j, x, y, w, h)) plot(i, j, c);
}

void PixelCanvas::shadedEllipse(int x, int y, int w, int h, const Ramp& r) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) {
      double u, v;
      if (!inEllipse(i, j, x, y, w, h, &u, &v)) continue;
      // Light from the top-left: the dot product with the light direction picks the shade.
      const double lit = -(u * 0.6 + v * 0.8);
      const double edge = u * u + v * v;
      // The centre has lit 0 and gets shade 2; u = v = -0.6 gives 0.84 and the highlight. Shade 0
      // is left unused here.
      int s = lit > 0.62 ? 4 : lit > 0.15 ? 3 : lit > -0.5 ? 2 : 1;
      // Darkens the rim on the far side from the light, even where lit alone would still give
      // shade 2.
      if (edge > 0.8 && lit < -0.2) s = 1;
      plot(i, j, r[s]);
    }
}

void PixelCanvas::shadedRect(int x, int y, int w, int h, const Ramp& r) {
  rect(x, y, w, h, r[2]);
  if (w >= 3) vline(x, y, y + h - 1, r[3]);
  if (w >= 2) vline(x + w - 1, y, y + h - 1, r[1]);
  // Drawn last, so the bottom row overrides the highlight in the left corner.
  if (h >= 3) hline(x, x + w - 1, y + h - 1, r[1]);
}

void PixelCanvas::dither(int x, int y, int w, int h, uint32_t a, uint32_t b) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) plot(i, j, ((i + j) & 1) ? b : a);
}

void PixelCanvas::ditherGradient(int x, int y, int w, int h, const Ramp& r, int top, int bottom) {
  // Thresholds spread evenly over 4x4 pixels: at frac 0.5, 8 exceeds b + 0.5 for entries 0 to 7,
  // so half the pixels take the next shade.
  static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  for (int j = y; j < y + h; ++j) {
    const double t = h > 1 ? double(j - y) / (h - 1) : 0.0;
    const double s = top + (bottom - top) * t;
    const int lo = int(std::floor(s));
    const double frac = s - lo;
    for (int i = x; i < x + w; ++i) {
      const bool up = frac * 16.0 > bayer[(j - y) & 3][(i - x) & 3] + 0.5;
      plot(i, j, r[up ? lo + 1 : lo]);
    }
  }
}

void PixelCanvas::outline(double darkness) {
  // Edge pixels are collected first and written afterwards; written at once, they would count as
  // opaque neighbours and the outline would spread.
  std::vector<uint32_t> add(std::size_t(clipW_) * clipH_, 0);
  for (int j = 0; j < clipH_; ++j)
    for (int i = 0; i < clipW_; ++i) {
      if ((at(i, j) >> 24) != 0) continue;
      static const int d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      for (const auto& o : d) {
        const uint32_t n = at(i + o[0], j + o[1]);
        // Only fully opaque neighbours count, so blended shadows get no edge.
        if ((n >> 24) == 255) {
          add[std::size_t(j) * clipW_ + i] = withAlpha(Palette::darken(n, darkness), 255);
          break;
        }
      }
    }
  for (int j = 0; j < clipH_; ++j)
    for (int i = 0; i < clipW_; ++i)
      if (uint32_t c = add[std::size_t(j) * clipW_ + i]) img_.set(ox_ + i, oy_ + j, c);
}

void PixelCanvas::mirror() {
  for (int j = 0; j < clipH_; ++j)
    for (int i = 0; i < clipW_ / 2; ++i) {
      // Swaps pairs from the outside in; with an odd width the middle column stays. plot would not
      // do here, as it skips transparent pixels and blends partial ones.
      const uint32_t a = at(i, j), b = at(clipW_ - 1 - i, j);
      img_.set(ox_ + i, oy_ + j, b);
      img_.set(ox_ + clipW_ - 1 - i, oy_ + j, a);
    }
}

void PixelCanvas::stampFrom(int srcX, int srcY, int dx, int dy) {
  // The source is copied whole first, so an overlapping source cell isn't read after being drawn
  // on. srcX and srcY are image coordinates, while dx and dy shift within the current cell.
  std::vector<uint32_t> src(std::size_t(clipW_) * clipH_);
  for (int j = 0; j < clipH_; ++j)
    for (int i = 0; i < clipW_; ++i) src[std::size_t(j) * clipW_ + i] = img_.at(srcX + i, srcY + j);
  for (int j = 0; j < clipH_; ++j)
    for (int i = 0; i < clipW_; ++i) {
      const uint32_t c = src[std::size_t(j) * clipW_ + i];
      if ((c >> 24) != 0) plot(i + dx, j + dy, c);
    }
}

}  // namespace zen
