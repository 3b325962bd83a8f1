/*
 * Reads and writes cairo image surfaces directly as packed 32-bit pixels, with colour normally
 * premultiplied by alpha. Passes over a surface get their view from pixels, which flushes cairo
 * first, and call cairo_surface_mark_dirty after the last write, so that cairo does not go on
 * using stale contents. Channel products go through mul255, so the passes round alike. For
 * filters, filterPadding tells the caller how much room to leave, and applyFilter then turns the
 * surface's alpha into a plane, runs boxBlur on it, colours it and merges it with the object. Both
 * must derive radii and passes the same way.
 */
#include "platform/render/PixelOps.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/base/Numbers.h"

namespace zen::pixelops {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A view that owns nothing: it is valid only while the surface lives, and at() checks no bounds.
struct Pixels {
  uint32_t* data;
  int w, h, stride;  // stride in pixels
  uint32_t& at(int x, int y) { return data[std::size_t(y) * stride + x]; }
};

Pixels pixels(cairo_surface_t* s) {
  cairo_surface_flush(s);
  return {reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s)),
          cairo_image_surface_get_width(s), cairo_image_surface_get_height(s),
          cairo_image_surface_get_stride(s) / 4};
}

// Product of two 0..255 values divided by 255 and rounded to nearest, without a division.
// Multiplying by 255 changes nothing: 128 * 255 gives 32768 after the bias, and comes back as 128.
inline uint32_t mul255(uint32_t a, uint32_t b) {
  uint32_t t = a * b + 128;
  return (t + (t >> 8)) >> 8;
}

int blurRadius(double blur, double scale) {
  double b = blur * scale;
  // Written as a negated test so that NaN also means no blur. Otherwise the radius is half the
  // scaled size: blur 4 at scale 1.5 gives 6, so radius 3 and a box 7 wide.
  if (!(b > 1)) return 0;
  return std::min(toInt(b / 2), 255);
}

}  // namespace

uint32_t premultiply(uint32_t argb) {
  uint32_t a = argb >> 24;
  if (a == 255) return argb;
  // Colour under zero alpha is lost here, and unpremultiply cannot bring it back.
  if (a == 0) return 0;
  return (a << 24) | (mul255((argb >> 16) & 0xFF, a) << 16) |
         (mul255((argb >> 8) & 0xFF, a) << 8) | mul255(argb & 0xFF, a);
}

namespace {

// Every channel of every alpha divided back out, made once: three divisions a pixel were most
// of a colour transform's time.
struct Unpremultiplied {
  uint8_t v[256][256];
  Unpremultiplied() {
    for (uint32_t a = 0; a < 256; ++a)
      for (uint32_t c = 0; c < 256; ++c)
        v[a][c] = a == 0 ? 0 : uint8_t(std::min<uint32_t>(255, (c * 255 + a / 2) / a));
  }
};

const Unpremultiplied& unpremultiplied() {
  // Built on the first call; C++ makes concurrent first calls wait until it is complete.
  static const Unpremultiplied t;
  return t;
}

}  // namespace

uint32_t unpremultiply(uint32_t p) {
  uint32_t a = p >> 24;
  if (a == 255) return p;
  if (a == 0) return 0;
  const uint8_t* u = unpremultiplied().v[a];
  return (a << 24) | (uint32_t(u[(p >> 16) & 0xFF]) << 16) | (uint32_t(u[(p >> 8) & 0xFF]) << 8) | u[p & 0xFF];
}

void applyColorTransform(cairo_surface_t* surface, const ColorTransform& ct) {
  if (ct.isIdentity()) return;
  Pixels px = pixels(surface);
  // A lookup table per channel keeps the pass cheap.
  uint8_t lut[4][256];
  const double mul[4] = {ct.alphaMultiplier, ct.redMultiplier, ct.greenMultiplier,
                         ct.blueMultiplier};
  const double off[4] = {ct.alphaOffset, ct.redOffset, ct.greenOffset, ct.blueOffset};
  for (int c = 0; c < 4; ++c) {
    for (int v = 0; v < 256; ++v) {
      double r = std::floor(v * mul[c] + off[c]);
      // Clamped while still a double, so a large product is never cast out of range: 200 * 1.5
      // gives 300 and is stored as 255.
      lut[c][v] = uint8_t(r <= 0 ? 0 : r >= 255 ? 255 : int(r));
    }
  }
  bool transparentIn = ct.alphaOffset > 0;  // offsets can make clear pixels visible
  const Unpremultiplied& un = unpremultiplied();
  for (int y = 0; y < px.h; ++y) {
    uint32_t* row = &px.at(0, y);
    for (int x = 0; x < px.w; ++x) {
      const uint32_t p = row[x];
      // Without a positive alpha offset a clear pixel maps to alpha 0 again, so skipping it
      // changes nothing. With one, its colour comes from the offsets alone: alpha offset 128 and
      // red offset 255 turn 0 into 0x80800000.
      if (p == 0 && !transparentIn) continue;
      // Straight colour, as unpremultiply gives it.
      const uint32_t a = p >> 24;
      const uint8_t* u = un.v[a];
      uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      if (a != 255) r = u[r], g = u[g], b = u[b];
      // Transformed, and premultiplied again as premultiply does.
      const uint32_t oa = lut[0][a], orr = lut[1][r], og = lut[2][g], ob = lut[3][b];
      row[x] = oa == 255 ? (oa << 24 | orr << 16 | og << 8 | ob)
               : oa == 0 ? 0
                         : (oa << 24 | mul255(orr, oa) << 16 | mul255(og, oa) << 8 | mul255(ob, oa));
    }
  }
  cairo_surface_mark_dirty(surface);
}

void fade(cairo_surface_t* dst, cairo_surface_t* src, double alpha) {
  // Cairo keeps the alpha as 16 bits, of which pixman's solid colour keeps the upper 8.
  const uint32_t m = uint32_t(std::clamp(alpha, 0.0, 1.0) * 65535.0 + 0.5) >> 8;
  Pixels in = pixels(src), out = pixels(dst);
  // The top byte of an RGB24 pixel is undefined, so it is forced to opaque before it is used as
  // alpha.
  const uint32_t fill = cairo_image_surface_get_format(src) == CAIRO_FORMAT_RGB24 ? 0xFF000000u : 0;
  const int w = std::min(in.w, out.w), h = std::min(in.h, out.h);
  for (int y = 0; y < h; ++y) {
    const uint32_t* s = &in.at(0, y);
    uint32_t* d = &out.at(0, y);
    for (int x = 0; x < w; ++x) {
      const uint32_t p = s[x] | fill;
      d[x] = p == 0 ? 0
                    : mul255(p >> 24, m) << 24 | mul255((p >> 16) & 0xFF, m) << 16 | mul255((p >> 8) & 0xFF, m) << 8 |
                          mul255(p & 0xFF, m);
    }
  }
  cairo_surface_mark_dirty(dst);
}

void boxBlur(uint8_t* a, int w, int h, int rx, int ry, int passes, uint8_t edge) {
  if (w <= 0 || h <= 0) return;
  std::vector<uint8_t> line(std::size_t(std::max(w, h)));
  for (int pass = 0; pass < passes; ++pass) {
    if (rx > 0) {
      int win = 2 * rx + 1;
      for (int y = 0; y < h; ++y) {
        uint8_t* r = a + std::size_t(y) * w;
        // The row is overwritten as it is blurred, while the running sum still has to subtract
        // original samples; hence the copy.
        std::copy(r, r + w, line.begin());
        int sum = 0;
        for (int i = -rx; i <= rx; ++i) sum += (i >= 0 && i < w) ? line[i] : edge;
        for (int x = 0; x < w; ++x) {
          // The sum covers x - rx to x + rx; adding half the window rounds. Then one sample leaves
          // and one enters, so the cost does not grow with the radius. With rx 1 and edge 0, the
          // row 0 0 255 0 0 becomes 0 85 85 85 0.
          r[x] = uint8_t((sum + win / 2) / win);
          int out = x - rx, in = x + rx + 1;
          sum -= out >= 0 ? line[out] : edge;
          sum += in < w ? line[in] : edge;
        }
      }
    }
    if (ry > 0) {
      int win = 2 * ry + 1;
      for (int x = 0; x < w; ++x) {
        // The columns start from the rows already blurred in this pass.
        for (int y = 0; y < h; ++y) line[y] = a[std::size_t(y) * w + x];
        int sum = 0;
        for (int i = -ry; i <= ry; ++i) sum += (i >= 0 && i < h) ? line[i] : edge;
        for (int y = 0; y < h; ++y) {
          a[std::size_t(y) * w + x] = uint8_t((sum + win / 2) / win);
          int out = y - ry, in = y + ry + 1;
          sum -= out >= 0 ? line[out] : edge;
          sum += in < h ? line[in] : edge;
        }
      }
    }
  }
}

int filterPadding(const BitmapFilter& filter, double scale) {
  return std::visit(
      [scale](const auto& f) {
        int passes = std::clamp(f.quality, 1, 15);
        // Each pass spreads the alpha by one more radius, plus a pixel of margin. Radius 3 with
        // quality 2 gives (3 + 1) * 2 = 8; a shadow at distance 4 and scale 1.5 adds 6, whatever
        // its angle.
        int p = (std::max(blurRadius(f.blurX, scale), blurRadius(f.blurY, scale)) + 1) * passes;
        if constexpr (std::is_same_v<std::decay_t<decltype(f)>, DropShadowFilter>) {
          p += toInt(std::ceil(std::fabs(f.distance) * scale));
        }
        return f.inner ? 0 : p;
      },
      filter);
}

// A glow is handled as a shadow with no offset. The alpha plane is finished before any pixel is
// written, since shifted and blurred reads need the untouched object.
void applyFilter(cairo_surface_t* surface, const BitmapFilter& filter, double scale) {
  Pixels px = pixels(surface);
  int w = px.w, h = px.h;
  uint32_t color;
  double alpha, strength, ox = 0, oy = 0;
  double blurX, blurY;
  int quality;
  bool inner, knockout, hide = false;
  if (auto* g = std::get_if<GlowFilter>(&filter)) {
    color = g->color, alpha = g->alpha, strength = g->strength, blurX = g->blurX, blurY = g->blurY;
    quality = g->quality, inner = g->inner, knockout = g->knockout;
  } else {
    auto& d = std::get<DropShadowFilter>(filter);
    color = d.color, alpha = d.alpha, strength = d.strength, blurX = d.blurX, blurY = d.blurY;
    quality = d.quality, inner = d.inner, knockout = d.knockout, hide = d.hideObject;
    ox = d.distance * std::cos(d.angle * kPi / 180) * scale;
    oy = d.distance * std::sin(d.angle * kPi / 180) * scale;
  }
  int passes = std::clamp(quality, 1, 15);
  // The shadow moves by whole pixels: distance 4 at 45 degrees and scale 1 is 2.83 each way, so 3.
  int dx = toInt(std::round(ox)), dy = toInt(std::round(oy));
  // The effect's alpha: the object's alpha moved by the offset (inverted for inner effects,
  // where everything outside the picture counts as empty), then blurred.
  std::vector<uint8_t> a(std::size_t(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int sx = x - dx, sy = y - dy;
      uint32_t v = (sx >= 0 && sy >= 0 && sx < w && sy < h) ? (px.at(sx, sy) >> 24) : 0;
      a[std::size_t(y) * w + x] = uint8_t(inner ? 255 - v : v);
    }
  }
  // The edge value matches what the loop above stores for pixels outside the surface. With 0 for
  // an inner effect, it would fade wherever the object touches the border.
  boxBlur(a.data(), w, h, blurRadius(blurX, scale), blurRadius(blurY, scale), passes,
          inner ? 255 : 0);
  uint32_t cr = (color >> 16) & 0xFF, cg = (color >> 8) & 0xFF, cb = color & 0xFF;
  uint8_t gain[256];
  for (int v = 0; v < 256; ++v) {
    // Strength saturates before alpha applies, so alpha caps the opacity: 200 at strength 2 and
    // alpha 0.5 becomes 255, then 128, not 200.
    double g = std::min(255.0, v * std::max(0.0, strength));
    gain[v] = uint8_t(std::min(255.0, g * std::clamp(alpha, 0.0, 1.0)) + 0.5);
  }
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint32_t& p = px.at(x, y);
      uint32_t sa = p >> 24;
      uint32_t ga = gain[a[std::size_t(y) * w + x]];
      if (inner) ga = mul255(ga, sa);  // only inside the object
      uint32_t g = (ga << 24) | (mul255(cr, ga) << 16) | (mul255(cg, ga) << 8) | mul255(cb, ga);
      auto over = [](uint32_t top, uint32_t bottom) {
        uint32_t ia = 255 - (top >> 24);
        auto ch = [&](int sh) {
          // The cap keeps a sum above 255 from carrying into the neighbouring channel.
          return std::min<uint32_t>(255, ((top >> sh) & 0xFF) + mul255((bottom >> sh) & 0xFF, ia)) << sh;
        };
        return ch(24) | ch(16) | ch(8) | ch(0);
      };
      auto scaleBy = [](uint32_t c, uint32_t f) {
        return (mul255(c >> 24, f) << 24) | (mul255((c >> 16) & 0xFF, f) << 16) |
               (mul255((c >> 8) & 0xFF, f) << 8) | mul255(c & 0xFF, f);
      };
      uint32_t out;
      if (inner) {
        // The effect over the object, inside it; knockout keeps the effect alone.
        out = knockout ? g : over(g, p);
      } else if (knockout) {
        out = scaleBy(g, 255 - sa);  // the effect where the object is not
      } else if (hide) {
        // Reached only when inner and knockout are both off, so either of them overrides hide.
        out = g;
      } else {
        out = over(p, g);  // the object over its glow or shadow
      }
      p = out;
    }
  }
  cairo_surface_mark_dirty(surface);
}

void blendCustom(cairo_surface_t* dst, int dx, int dy, cairo_surface_t* src, BlendMode mode,
                 double alpha, const PixelBox* clip) {
  Pixels d = pixels(dst), s = pixels(src);
  // Cutting the clip to the surface keeps d.at in bounds for any dx and dy. An empty box fails the
  // tests below for each pixel, so nothing is drawn.
  const PixelBox within = clip ? intersect(*clip, PixelBox{0, 0, d.w, d.h}) : PixelBox{0, 0, d.w, d.h};
  uint32_t k = uint32_t(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5);
  bool dstOpaque = cairo_image_surface_get_format(dst) == CAIRO_FORMAT_RGB24;
  for (int y = 0; y < s.h; ++y) {
    int ty = y + dy;
    if (ty < within.y0 || ty >= within.y1) continue;
    for (int x = 0; x < s.w; ++x) {
      int tx = x + dx;
      if (tx < within.x0 || tx >= within.x1) continue;
      uint32_t sp = s.at(x, y);
      if (k != 255) {
        sp = (mul255(sp >> 24, k) << 24) | (mul255((sp >> 16) & 0xFF, k) << 16) |
             (mul255((sp >> 8) & 0xFF, k) << 8) | mul255(sp & 0xFF, k);
      }
      uint32_t sa = sp >> 24;
      if (sa == 0) continue;
      uint32_t& dp = d.at(tx, ty);
      // An opaque target has no usable alpha byte; setting it makes da 255 for the sums below.
      uint32_t dq = dstOpaque ? (dp | 0xFF000000u) : dp;
      uint32_t da = dq >> 24;
      uint32_t out = 0;
      for (int sh = 0; sh <= 16; sh += 8) {
        uint32_t sc = (sp >> sh) & 0xFF, dc = (dq >> sh) & 0xFF;
        uint32_t v;
        if (mode == BlendMode::Subtract) {
          // Straight source colour taken from the backdrop, weighted by the source's alpha.
          v = dc > sc ? dc - sc : 0;
        } else {  // Invert: the backdrop inverted where the source covers it
          // Needs dc <= da, as premultiplied pixels have, or the unsigned difference wraps. The
          // source's colour plays no part, only its alpha: over an opaque 200, source alpha 128
          // mixes 55 and 200 into 28 + 100 = 128.
          uint32_t inv = da - dc;  // premultiplied inverse
          v = mul255(inv, sa) + mul255(dc, 255 - sa);
        }
        out |= std::min<uint32_t>(v, 255) << sh;
      }
      // Alpha grows as in ordinary "over" compositing: 128 on 128 gives 128 + 64 = 192.
      out |= (dstOpaque ? 0xFFu : std::min<uint32_t>(255, da + mul255(sa, 255 - da))) << 24;
      dp = out;
    }
  }
  cairo_surface_mark_dirty(dst);
}

}  // namespace zen::pixelops
