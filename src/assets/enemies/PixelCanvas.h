#pragma once
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/base/Image.h"

namespace zen::enemies {

// A small pixel-art canvas: shapes are rasterised at art resolution with a light direction
// (upper left), then quantised onto 5-shade material ramps with ordered dithering, outlined in
// a darkened shade of the neighbouring material and scaled up by whole pixels.
class PixelCanvas {
 public:
  using Ramp = std::array<uint32_t, 5>;  // 0xRRGGBB, darkest first
  using Pt = std::pair<float, float>;

  PixelCanvas(int width, int height);

  int width() const { return w_; }
  int height() const { return h_; }

  // A material to paint with; glowing ones ignore light and keep their bright shades.
  int material(const Ramp& ramp, bool glow = false);

  // Shapes in art pixels; later shapes lie in front. `light` lifts or lowers the shading.
  void ellipse(float cx, float cy, float rx, float ry, int mat, float light = 0);
  void capsule(float x0, float y0, float x1, float y1, float r0, float r1, int mat,
               float light = 0);
  void polygon(const std::vector<Pt>& pts, int mat, float light = 0);
  void rect(float x, float y, float w, float h, int mat, float light = 0);
  void dot(int x, int y, int mat, float shade);  // one pixel at a fixed shade
  // Cuts a shape out again (mouths, eye sockets show what lies behind: nothing).
  void eraseEllipse(float cx, float cy, float rx, float ry);

  bool filled(int x, int y) const;
  int bottomRow() const;  // lowest painted row, -1 when empty

  // Renders each art pixel as a k x k block, with `pad` clear art pixels around the canvas for
  // the outline and the aura. `aura` (0xAARRGGBB, alpha 0 for none) rings the outline with a
  // soft halo two art pixels wide.
  Image render(int k, uint32_t aura = 0, int pad = 3) const;

 private:
  struct Cell {
    int16_t mat = -1;
    uint16_t part = 0;
    float shade = 0;
  };
  struct Material {
    Ramp ramp;
    bool glow;
  };
  int w_, h_;
  uint16_t nextPart_ = 1;
  std::vector<Cell> cells_;
  std::vector<Material> mats_;

  Cell* at(int x, int y) { return x >= 0 && y >= 0 && x < w_ && y < h_ ? &cells_[std::size_t(y) * w_ + x] : nullptr; }
  const Cell* at(int x, int y) const {
    return x >= 0 && y >= 0 && x < w_ && y < h_ ? &cells_[std::size_t(y) * w_ + x] : nullptr;
  }
  void paint(int x, int y, int mat, float shade, uint16_t part);
};

}  // namespace zen::enemies
