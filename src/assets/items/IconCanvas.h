#pragma once
#include <cstdint>

#include "platform/base/Image.h"

namespace zen::item_art {

// Four shades of one material, darkest first; the highlight is the last.
struct Ramp {
  uint32_t c[4];
  uint32_t operator[](int i) const { return c[i < 0 ? 0 : i > 3 ? 3 : i]; }
};

// One 24 x 24 icon cell being drawn. Shapes are filled first and outlined last, so the
// outline always hugs the finished silhouette.
class IconCanvas {
 public:
  static constexpr int kSize = 24;

  IconCanvas() : img(kSize, kSize) {}

  void put(int x, int y, uint32_t argb) { img.set(x, y, argb); }
  uint32_t get(int x, int y) const { return img.at(x, y); }
  bool filled(int x, int y) const { return (get(x, y) >> 24) != 0; }

  // Blade space, for things held on the diagonal (hilt bottom-left, tip top-right):
  // a runs along the diagonal from 0 to 46, b across it (negative toward the top-left).
  // Both move in half-pixel diagonal steps and always share parity.
  template <class F>
  void eachBladePixel(F&& f) {
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) f(x, y, x + (kSize - 1 - y), x - (kSize - 1 - y));
  }

  void disc(double cx, double cy, double r, uint32_t argb);
  void rect(int x0, int y0, int x1, int y1, uint32_t argb);  // inclusive corners
  void line(int x0, int y0, int x1, int y1, uint32_t argb);

  // Dark edge around every filled pixel (4-neighbours), leaving the art inside untouched.
  void outline(double darkness = 0.8);
  // A soft halo of the given colour on the transparent pixels next to the art (8-neighbours),
  // for enchanted and hard-mode pieces.
  void glow(uint32_t rgb, int alpha);
  // A four-point twinkle centred on (x, y).
  void sparkle(int x, int y, uint32_t argb);
  // Up to n twinkles on the art itself, spread apart, top-right first.
  void twinkle(int n, uint32_t argb);

  // Copies the cell onto a sheet at cell (cx, cy).
  void blitTo(Image& sheet, int cx, int cy) const;
  const Image& image() const { return img; }

 private:
  Image img;
};

}  // namespace zen::item_art
