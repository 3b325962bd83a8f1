/*
 * Rasterises shapes into a grid of cells that hold material, shade and part number, and turns that
 * grid into an image at the end. Each shape draws a fresh number from nextPart_, so a higher part
 * lies in front, and painting simply overwrites what was there. Colours are not looked up until
 * render(), which is why a material has to be registered before its index is painted with. Pixels
 * off the canvas are dropped in at(), so shapes may hang over the edge.
 */
#include "assets/enemies/PixelCanvas.h"

#include <algorithm>
#include <cmath>

namespace zen::enemies {

namespace {

// Light from the upper left and a little in front.
constexpr float kLx = -0.48f, kLy = -0.62f, kLz = 0.62f;

// Takes a unit normal with z towards the viewer. The light vector is about one long, so the result
// runs from 0.12 facing away to about 1; a surface facing the viewer gets 0.12 + 0.88 * 0.62,
// about 0.67.
float lit(float nx, float ny, float nz) {
  const float d = std::max(0.0f, nx * kLx + ny * kLy + nz * kLz);
  return 0.12f + 0.88f * d;
}

const float kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Drops the alpha byte, so the caller has to put it back. With f = 0.45 a channel of 200 becomes
// 90.
uint32_t scaleRgb(uint32_t c, float f) {
  auto ch = [&](int s) { return uint32_t(std::clamp((float((c >> s) & 255) * f), 0.0f, 255.0f)) << s; };
  return ch(16) | ch(8) | ch(0);
}

}  // namespace

// cells_ is sized from w_ and h_, so those two must stay declared before it in the class.
PixelCanvas::PixelCanvas(int width, int height)
    : w_(std::max(1, width)), h_(std::max(1, height)), cells_(std::size_t(w_) * h_) {}

int PixelCanvas::material(const Ramp& ramp, bool glow) {
  mats_.push_back({ramp, glow});
  return int(mats_.size() - 1);
}

void PixelCanvas::paint(int x, int y, int mat, float shade, uint16_t part) {
  if (Cell* c = at(x, y)) {
    c->mat = int16_t(mat);
    c->part = part;
    c->shade = std::clamp(shade, 0.0f, 1.0f);
  }
}

void PixelCanvas::ellipse(float cx, float cy, float rx, float ry, int mat, float light) {
  // Keeps zero radii out of the divisions below, and uses up no part number.
  if (rx <= 0 || ry <= 0) return;
  const uint16_t part = nextPart_++;
  const int x0 = int(std::floor(cx - rx)), x1 = int(std::ceil(cx + rx));
  const int y0 = int(std::floor(cy - ry)), y1 = int(std::ceil(cy + ry));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const float u = (x + 0.5f - cx) / rx, v = (y + 0.5f - cy) / ry;
      const float d = u * u + v * v;
      if (d > 1.0f) continue;
      // u and v serve as the normal's x and y; the root supplies the z that makes it a unit
      // vector, so the ellipse is shaded like a dome.
      paint(x, y, mat, lit(u, v, std::sqrt(1.0f - d)) + light, part);
    }
  }
}

void PixelCanvas::capsule(float x0, float y0, float x1, float y1, float r0, float r1, int mat,
                          float light) {
  const uint16_t part = nextPart_++;
  const float rmax = std::max(r0, r1);
  const int bx0 = int(std::floor(std::min(x0, x1) - rmax)), bx1 = int(std::ceil(std::max(x0, x1) + rmax));
  const int by0 = int(std::floor(std::min(y0, y1) - rmax)), by1 = int(std::ceil(std::max(y0, y1) + rmax));
  const float dx = x1 - x0, dy = y1 - y0;
  // When both ends coincide the floor avoids dividing by zero; t is then 0 and the shape becomes a
  // disc of radius r0.
  const float len2 = std::max(1e-6f, dx * dx + dy * dy);
  for (int y = by0; y <= by1; ++y) {
    for (int x = bx0; x <= bx1; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      // t is the nearest point on the axis, clamped to 0..1, which gives the capsule its round
      // ends.
      const float t = std::clamp(((px - x0) * dx + (py - y0) * dy) / len2, 0.0f, 1.0f);
      const float r = std::max(0.5f, r0 + (r1 - r0) * t);
      const float qx = px - (x0 + dx * t), qy = py - (y0 + dy * t);
      const float d2 = (qx * qx + qy * qy) / (r * r);
      if (d2 > 1.0f) continue;
      paint(x, y, mat, lit(qx / r, qy / r, std::sqrt(1.0f - d2)) + light, part);
    }
  }
}

void PixelCanvas::polygon(const std::vector<Pt>& pts, int mat, float light) {
  if (pts.size() < 3) return;
  const uint16_t part = nextPart_++;
  float minx = pts[0].first, maxx = minx, miny = pts[0].second, maxy = miny;
  for (const Pt& p : pts) {
    minx = std::min(minx, p.first);
    maxx = std::max(maxx, p.first);
    miny = std::min(miny, p.second);
    maxy = std::max(maxy, p.second);
  }
  const float bw = std::max(1.0f, maxx - minx), bh = std::max(1.0f, maxy - miny);
  for (int y = int(std::floor(miny)); y <= int(std::ceil(maxy)); ++y) {
    const float py = y + 0.5f;
    for (int x = int(std::floor(minx)); x <= int(std::ceil(maxx)); ++x) {
      const float px = x + 0.5f;
      bool inside = false;
      for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Pt& a = pts[i];
        const Pt& b = pts[j];
        // Even-odd test: each edge crossed to the right of the pixel flips `inside`. The
        // comparison of the two sides also skips horizontal edges, so the division never sees
        // equal heights.
        if ((a.second > py) != (b.second > py) &&
            px < (b.first - a.first) * (py - a.second) / (b.second - a.second) + a.first) {
          inside = !inside;
        }
      }
      if (!inside) continue;
      // Polygons are shaded as a flat slope over their bounding box: about 1.0 at the upper left,
      // 0.62 in the middle and 0.22 at the lower right, before `light`.
      const float u = (px - minx) / bw - 0.5f, v = (py - miny) / bh - 0.5f;
      paint(x, y, mat, 0.62f - 0.5f * v - 0.3f * u + light, part);
    }
  }
}

void PixelCanvas::rect(float x, float y, float w, float h, int mat, float light) {
  polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, mat, light);
}

void PixelCanvas::dot(int x, int y, int mat, float shade) { paint(x, y, mat, shade, nextPart_++); }

void PixelCanvas::eraseEllipse(float cx, float cy, float rx, float ry) {
  for (int y = int(cy - ry) - 1; y <= int(cy + ry) + 1; ++y) {
    for (int x = int(cx - rx) - 1; x <= int(cx + rx) + 1; ++x) {
      const float u = (x + 0.5f - cx) / rx, v = (y + 0.5f - cy) / ry;
      if (u * u + v * v <= 1.0f) {
        // Resetting the cell gives it material -1, so render() treats the hole as empty and
        // outlines it from inside.
        if (Cell* c = at(x, y)) *c = Cell{};
      }
    }
  }
}

bool PixelCanvas::filled(int x, int y) const {
  const Cell* c = at(x, y);
  return c && c->mat >= 0;
}

int PixelCanvas::bottomRow() const {
  for (int y = h_ - 1; y >= 0; --y)
    for (int x = 0; x < w_; ++x)
      if (filled(x, y)) return y;
  return -1;
}

Image PixelCanvas::render(int k, uint32_t aura, int pad) const {
  k = std::max(1, k);
  pad = std::max(0, pad);
  const int W = w_ + 2 * pad, H = h_ + 2 * pad;
  std::vector<uint32_t> art(std::size_t(W) * H, 0);
  // Takes canvas coordinates, which may be as low as -pad. Colours stored here carry full alpha,
  // so 0 in `art` means an empty pixel, and the aura and scaling steps rely on that.
  auto put = [&](int x, int y, uint32_t argb) { art[std::size_t(y + pad) * W + x + pad] = argb; };
  for (int y = -pad; y < h_ + pad; ++y) {
    for (int x = -pad; x < w_ + pad; ++x) {
      const Cell* self = at(x, y);
      if (self && self->mat >= 0) {
        const Cell& c = *self;
        const Material& m = mats_[c.mat];
        float level = m.glow ? 2.0f + 2.0f * c.shade : c.shade * 4.0f;
        // The dither shifts the level by -0.35 to about +0.31 before rounding. Shade 0.6 gives
        // level 2.4, which lands on 2 or 3 depending on the position; glowing materials start at
        // 2.0 and never fall below 2.
        level += (kBayer[y & 3][x & 3] / 16.0f - 0.5f) * 0.7f;
        int idx = std::clamp(int(std::floor(level + 0.5f)), 0, 4);
        // A part in front of an earlier one gets a dark rim where they meet.
        if (!m.glow) {
          for (auto [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
            const Cell* n = at(nx, ny);
            // Only a neighbour of another material counts, so overlapping shapes of one material
            // merge without a seam.
            if (n && n->mat >= 0 && n->part < c.part && n->mat != c.mat) {
              idx = std::min(idx, 1);
              break;
            }
          }
        }
        put(x, y, 0xFF000000u | m.ramp[idx]);
        continue;
      }
      // Outline: the darkest shade of the neighbour's material, darker still.
      for (auto [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
        // The first filled neighbour in the order left, right, up, down decides the outline
        // colour.
        const Cell* n = at(nx, ny);
        if (n && n->mat >= 0) {
          put(x, y, 0xFF000000u | scaleRgb(mats_[n->mat].ramp[0], 0.45f));
          break;
        }
      }
    }
  }
  if ((aura >> 24) != 0) {
    // The halo is written to a copy while distances are read from `art`; otherwise halo pixels
    // would count as solid and the ring would spread.
    std::vector<uint32_t> withAura = art;
    for (int y = 0; y < H; ++y) {
      for (int x = 0; x < W; ++x) {
        if (art[std::size_t(y) * W + x]) continue;
        int near = 99;
        for (int dy = -2; dy <= 2; ++dy)
          for (int dx = -2; dx <= 2; ++dx) {
            const int ax = x + dx, ay = y + dy;
            if (ax < 0 || ay < 0 || ax >= W || ay >= H || !art[std::size_t(ay) * W + ax]) continue;
            near = std::min(near, std::abs(dx) + std::abs(dy));
          }
        if (near <= 3) {
          const uint32_t base = aura >> 24;
          // Alpha falls off with the distance in steps: a base of 144 gives 144, 96 and 48. At
          // distance 3 just every other pixel is set, and the window's corners, at distance 4,
          // stay clear.
          const uint32_t a = near <= 1 ? base : near == 2 ? base * 2 / 3 : base / 3;
          if (near <= 2 || ((x + y) & 1) == 0) {
            withAura[std::size_t(y) * W + x] = (a << 24) | (aura & 0xFFFFFF);
          }
        }
      }
    }
    art.swap(withAura);
  }
  Image img(W * k, H * k, 0);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const uint32_t c = art[std::size_t(y) * W + x];
      if (!c) continue;
      for (int j = 0; j < k; ++j)
        for (int i = 0; i < k; ++i) img.pixels[std::size_t(y * k + j) * img.width + x * k + i] = c;
    }
  return img;
}

}  // namespace zen::enemies
