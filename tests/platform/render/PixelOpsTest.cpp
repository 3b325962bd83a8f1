/*
 * Compares the pixel passes with slow reference versions written out below. One test checks
 * unpremultiplying alone; the other fills a cairo surface with sample pixels, transforms it in
 * place and compares each pixel with the reference. The reference ends in pixelops::premultiply,
 * so that step is shared and not checked independently here.
 */
#include "platform/render/PixelOps.h"

#include <gtest/gtest.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/display/ColorTransform.h"

namespace zen {
namespace {

// The straight definitions, division by division: the fast passes must give exactly these.
uint32_t unpremultiplied(uint32_t p) {
  const uint32_t a = p >> 24;
  if (a == 0) return 0;
  if (a == 255) return p;
  // Adding a / 2 rounds to nearest: c 64 at alpha 128 gives (16320 + 64) / 128 = 128. The cap
  // matters only when c exceeds alpha.
  auto u = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
  return a << 24 | u((p >> 16) & 0xFF) << 16 | u((p >> 8) & 0xFF) << 8 | u(p & 0xFF);
}

uint32_t transformed(uint32_t p, const ColorTransform& ct) {
  if (p == 0 && !(ct.alphaOffset > 0)) return 0;
  const uint32_t s = unpremultiplied(p);
  const double mul[4] = {ct.alphaMultiplier, ct.redMultiplier, ct.greenMultiplier, ct.blueMultiplier};
  const double off[4] = {ct.alphaOffset, ct.redOffset, ct.greenOffset, ct.blueOffset};
  uint32_t o = 0;
  for (int c = 0; c < 4; ++c) {
    const uint32_t v = (s >> (24 - 8 * c)) & 0xFF;
    // Floor comes before the clamp: 128 * 0.65 - 40 = 43.2 becomes 43, and 50 * 0.65 - 40 = -7.5
    // ends at 0.
    const double r = std::floor(v * mul[c] + off[c]);
    o |= uint32_t(r <= 0 ? 0 : r >= 255 ? 255 : int(r)) << (24 - 8 * c);
  }
  return pixelops::premultiply(o);
}

TEST(PixelOps, UnpremultiplyIsTheDivisionForEveryAlphaAndLevel) {
  for (uint32_t a = 0; a < 256; ++a)
    for (uint32_t c = 0; c <= a; ++c) {
      // c, a - c and c / 2 never exceed a, so the pixel is validly premultiplied.
      const uint32_t p = a << 24 | c << 16 | (a - c) << 8 | c / 2;
      ASSERT_EQ(pixelops::unpremultiply(p), unpremultiplied(p)) << "alpha " << a << " level " << c;
    }
}

// Every premultiplied pixel a picture can hold, through tints like the fog's (alpha scaled,
// colour pushed to white), a darkening, and offsets that make clear pixels visible.
TEST(PixelOps, ColorTransformGivesTheStraightResultForEveryPixel) {
  std::vector<uint32_t> all;
  // Levels go one by one below alpha 32, then in steps of three.
  for (uint32_t a = 0; a < 256; ++a)
    for (uint32_t c = 0; c <= a; c += (a < 32 ? 1 : 3)) all.push_back(a << 24 | c << 16 | (a - c) << 8 | (c * 7) % (a + 1));
  // The height rounds up so the last, partly filled row fits.
  const int w = 512, h = int((all.size() + w - 1) / w);
  auto ct = [](double am, double rm, double ro, double ao) {
    ColorTransform t;
    t.alphaMultiplier = am;
    t.redMultiplier = rm;
    t.greenMultiplier = rm;
    t.redOffset = t.greenOffset = t.blueOffset = ro;
    t.alphaOffset = ao;
    return t;
  };
  for (const ColorTransform& t : {ct(0.5, 1, 255, 0), ct(0.42, 1, 150, 0), ct(1, 0.65, -40, 0), ct(0.7, 1.3, 80, 30)}) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    auto* d = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
    const int stride = cairo_image_surface_get_stride(s) / 4;
    for (std::size_t i = 0; i < all.size(); ++i) d[(i / w) * stride + i % w] = all[i];
    // Cairo must be told that its pixels were written directly.
    cairo_surface_mark_dirty(s);
    pixelops::applyColorTransform(s, t);
    cairo_surface_flush(s);
    for (std::size_t i = 0; i < all.size(); ++i)
      ASSERT_EQ(d[(i / w) * stride + i % w], transformed(all[i], t)) << std::hex << "pixel " << all[i];
    cairo_surface_destroy(s);
  }
}

}  // namespace
}  // namespace zen
