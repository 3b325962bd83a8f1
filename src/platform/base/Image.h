#pragma once
#include <cstdint>
#include <vector>

namespace zen {

// A plain 32-bit ARGB pixel buffer (0xAARRGGBB, straight, not premultiplied), row-major.
// Generated art is made into these; BitmapData wraps them for the display tree.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  Image() = default;
  Image(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(std::size_t(w) * h, fill) {}

  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  uint32_t at(int x, int y) const { return contains(x, y) ? pixels[std::size_t(y) * width + x] : 0; }
  void set(int x, int y, uint32_t argb) {
    if (contains(x, y)) pixels[std::size_t(y) * width + x] = argb;
  }
};

}  // namespace zen
