#include "assets/field/FogArt.h"

#include <algorithm>
#include <cmath>

#include "assets/field/FieldNoise.h"

namespace zen {

namespace {

uint32_t argb(int a, int r, int g, int b) {
  auto c = [](int v) { return uint32_t(std::clamp(v, 0, 255)); };
  return c(a) << 24 | c(r) << 16 | c(g) << 8 | c(b);
}

// Layered value noise, quantised to a few alpha steps so that the fog keeps the chunky look
// of the map art when it is blown up.
double cloud(double x, double y, uint32_t seed) {
  double v = 0, amp = 0.55, f = 1;
  for (int o = 0; o < 4; ++o) {
    v += amp * valueNoise(x * f, y * f, seed + uint32_t(o) * 7919u);
    amp *= 0.5;
    f *= 2.03;
  }
  return v;
}

Image fogSheet(int w, int h, int px, double scale, double bias, int levels, uint32_t seed) {
  // Blocks of px pixels; the densest block of the sheet is solid, the rims thin.
  const int bw = (w + px - 1) / px, bh = (h + px - 1) / px;
  std::vector<double> v(std::size_t(bw) * bh);
  double top = bias + 1e-9;
  for (int j = 0; j < bh; ++j)
    for (int i = 0; i < bw; ++i) top = std::max(top, v[std::size_t(j) * bw + i] = cloud(i * px * scale, j * px * scale, seed));
  Image img(w, h, 0);
  for (int j = 0; j < bh; ++j) {
    for (int i = 0; i < bw; ++i) {
      const double d = v[std::size_t(j) * bw + i] - bias;
      const double x = d <= 0 ? 0 : d / (top - bias);
      const int a = int(std::ceil(x * x * levels)) * 255 / levels;
      if (!a) continue;
      // Slightly blue cores under lighter rims, like brush-drawn mist.
      const uint32_t c = argb(a, 238 + (a >> 5), 242 + (a >> 6), 250);
      for (int y = j * px; y < std::min(h, (j + 1) * px); ++y)
        for (int x2 = i * px; x2 < std::min(w, (i + 1) * px); ++x2) img.set(x2, y, c);
    }
  }
  return img;
}

Image ring() {
  // A 76 x 64 magic circle seen at a slant: two elliptic bands, runes between them, a
  // star of chords inside.
  Image img(76, 64, 0);
  const double cx = 38, cy = 32;
  auto put = [&](int x, int y, uint32_t c) {
    if (img.at(x, y) >> 24 < (c >> 24)) img.set(x, y, c);
  };
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 76; ++x) {
      const double dx = (x + 0.5 - cx) / 37.0, dy = (y + 0.5 - cy) / 22.0;
      const double r = std::sqrt(dx * dx + dy * dy);
      if (r > 1.0) continue;
      if (r > 0.9) put(x, y, argb(255, 120, 230, 255));
      else if (r > 0.84) put(x, y, argb(200, 40, 120, 220));
      else if (r > 0.68 && r < 0.74) put(x, y, argb(235, 150, 240, 255));
      else if (r > 0.74 && r <= 0.84) {
        const double ang = std::atan2(dy, dx);
        if ((int(std::floor((ang + M_PI) * 12 / M_PI)) & 1) && r > 0.77 && r < 0.81)
          put(x, y, argb(220, 200, 255, 255));
      } else {
        put(x, y, argb(40, 60, 160, 255));
      }
    }
  }
  // The six-pointed star: chords between points of the inner band.
  for (int k = 0; k < 6; ++k) {
    const double a0 = k * M_PI / 3, a1 = a0 + 2 * M_PI / 3;
    const double x0 = cx + 25 * std::cos(a0), y0 = cy + 15 * std::sin(a0);
    const double x1 = cx + 25 * std::cos(a1), y1 = cy + 15 * std::sin(a1);
    for (int s = 0; s <= 60; ++s) {
      const double t = s / 60.0;
      put(int(x0 + (x1 - x0) * t), int(y0 + (y1 - y0) * t), argb(230, 180, 250, 255));
    }
  }
  return img;
}

}  // namespace

std::vector<std::string> fogArtNames() { return {"mahouzinpng", "fog1png", "fog2png", "fog3png"}; }

Image fogArt(std::string_view name) {
  if (name == "mahouzinpng") return ring();
  if (name == "fog1png") return fogSheet(640, 480, 8, 1 / 150.0, 0.45, 6, fieldSeed(name));
  if (name == "fog2png") return fogSheet(320, 480, 8, 1 / 90.0, 0.5, 6, fieldSeed(name));
  if (name == "fog3png") return fogSheet(640, 480, 8, 1 / 120.0, 0.45, 6, fieldSeed(name));
  return Image();
}

}  // namespace zen
