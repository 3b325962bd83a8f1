#pragma once
#include <cstdint>

#include "assets/style/Palette.h"
#include "platform/base/Image.h"

namespace zen {

// Hard-edged pixel drawing on an Image: no anti-aliasing, so every shape stays on the pixel
// grid and keeps the limited palette. Colours with alpha below 255 are blended over what is
// there (shadows); opaque colours replace it. Everything clips to the image (or the clip box).
class PixelCanvas {
 public:
  explicit PixelCanvas(Image& image) : img_(image) { clipW_ = image.width; clipH_ = image.height; }

  // Restricts drawing to a box (a sheet's cell) and moves the origin to its corner.
  void setCell(int x, int y, int w, int h);
  int width() const { return clipW_; }
  int height() const { return clipH_; }

  void plot(int x, int y, uint32_t c);
  uint32_t at(int x, int y) const;
  void rect(int x, int y, int w, int h, uint32_t c);
  void hline(int x0, int x1, int y, uint32_t c);
  void vline(int x, int y0, int y1, uint32_t c);
  void line(int x0, int y0, int x1, int y1, uint32_t c);
  // Filled ellipse inside the box [x, x+w) x [y, y+h).
  void ellipse(int x, int y, int w, int h, uint32_t c);
  // Filled ellipse shaded along the ramp: lighter towards the top-left, darker bottom-right.
  void shadedEllipse(int x, int y, int w, int h, const Ramp& r);
  // Box shaded along the ramp: highlight column on the left, shade on the right and bottom.
  void shadedRect(int x, int y, int w, int h, const Ramp& r);
  // Two colours in a checkerboard, the classic 16-bit blend between two shades.
  void dither(int x, int y, int w, int h, uint32_t a, uint32_t b);
  // Dithers a vertical gradient from ramp shade `top` to shade `bottom`.
  void ditherGradient(int x, int y, int w, int h, const Ramp& r, int top, int bottom);

  // Draws a dark edge around everything opaque in the cell, on the transparent pixels that
  // touch it (4-neighbours), each in a darkened version of the pixel it borders ("selective
  // outline"), so silhouettes stay readable on any ground.
  void outline(double darkness = 0.72);
  // Mirrors the cell left to right.
  void mirror();
  // Copies the pixels of another cell of the same image over this one (opaque ones only).
  void stampFrom(int srcX, int srcY, int dx = 0, int dy = 0);

 private:
  Image& img_;
  int ox_ = 0, oy_ = 0, clipW_ = 0, clipH_ = 0;
};

}  // namespace zen
