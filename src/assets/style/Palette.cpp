/*
 * Builds five-shade ramps from one base colour by going to HSV, moving hue, saturation and value
 * for each shade, and coming back to packed ARGB. Ramp lookups by material only choose a base and
 * hand it to fromBase, so the look of every material is tuned in its offset tables. Outlines and
 * darkening skip HSV and blend the packed channels through mix. Nothing here keeps state.
 */
#include "assets/style/Palette.h"

#include <algorithm>
#include <cmath>

namespace zen {
namespace {

struct Hsv { double h, s, v; };

Hsv toHsv(uint32_t c) {
  const double r = ((c >> 16) & 255) / 255.0, g = ((c >> 8) & 255) / 255.0, b = (c & 255) / 255.0;
  const double mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
  double h = 0;
  if (d > 0) {
    // Adding 6 before fmod keeps reds that lean to blue positive: (255, 0, 128) gives about -0.5,
    // then 5.5, so 330 degrees instead of -30.
    if (mx == r) h = std::fmod((g - b) / d + 6.0, 6.0);
    else if (mx == g) h = (b - r) / d + 2.0;
    else h = (r - g) / d + 4.0;
    h *= 60.0;
  }
  return {h, mx > 0 ? d / mx : 0.0, mx};
}

uint32_t fromHsv(Hsv x, int alpha = 255) {
  // Hue shifts may leave 0..360, so the hue is wrapped first: 380 becomes 20. The result is in
  // sectors of 60 degrees, which the switch picks from.
  double h = std::fmod(x.h + 360.0, 360.0) / 60.0;
  const double s = std::clamp(x.s, 0.0, 1.0), v = std::clamp(x.v, 0.0, 1.0);
  const double c = v * s, k = c * (1 - std::fabs(std::fmod(h, 2.0) - 1)), m = v - c;
  double r = 0, g = 0, b = 0;
  switch (int(h)) {
    case 0: r = c; g = k; break;
    case 1: r = k; g = c; break;
    case 2: g = c; b = k; break;
    case 3: g = k; b = c; break;
    case 4: r = k; b = c; break;
    default: r = c; b = k; break;
  }
  auto q = [&](double u) { return int(std::lround((u + m) * 255.0)); };
  return withAlpha(rgb(q(r), q(g), q(b)), alpha);
}

// Moves a hue towards a target hue by at most `step` degrees, the short way round.
double towards(double h, double target, double step) {
  // Wraps the difference into -180..180. From 350 to 55 it is 245 - 180 = 65, so the hue climbs
  // through 360 rather than falling back by 295. The step must not be negative, or the clamp's
  // bounds would cross.
  double d = std::fmod(target - h + 540.0, 360.0) - 180.0;
  return h + std::clamp(d, -step, step);
}

}  // namespace

uint32_t Ramp::outline() const { return Palette::mix(shade[0], rgb(8, 4, 14), 0.6); }

Ramp Palette::fromBase(uint32_t base) {
  const Hsv b = toHsv(base);
  Ramp r;
  // Greys stay grey: hue shifting only means something once there is some saturation.
  const double shift = b.s < 0.08 ? 0.0 : 1.0;
  const double dv[5] = {-0.42, -0.22, 0.0, 0.14, 0.26};
  const double ds[5] = {0.10, 0.06, 0.0, -0.10, -0.22};
  const double dh[5] = {-24, -12, 0, 10, 18};
  for (int i = 0; i < 5; ++i) {
    Hsv x = b;
    // The two dark shades have negative entries in dh, negated here because towards needs a
    // positive step.
    x.h = i < 2 ? towards(b.h, 250.0, -dh[i] * shift) : towards(b.h, 55.0, dh[i] * shift);
    x.s = b.s + ds[i] * (b.s < 0.08 ? 0.0 : 1.0);
    // Dark offsets scale with the base's value and light ones with 1 - v / 2. For v = 0.8, shade 0
    // gets 0.464 and shade 4 gets 0.956; anything above 1 is clamped in fromHsv.
    x.v = b.v + dv[i] * (i < 2 ? b.v : (1.0 - b.v * 0.5));
    r.shade[std::size_t(i)] = i == 2 ? base : fromHsv(x);
  }
  return r;
}

Ramp Palette::ramp(Material m) {
  switch (m) {
    case Material::Skin: return fromBase(rgb(246, 196, 152));
    case Material::SkinTan: return fromBase(rgb(214, 154, 104));
    case Material::SkinDark: return fromBase(rgb(150, 96, 64));
    case Material::HairBlack: return fromBase(rgb(58, 52, 78));
    case Material::HairBrown: return fromBase(rgb(132, 78, 44));
    case Material::HairBlond: return fromBase(rgb(238, 196, 84));
    case Material::HairRed: return fromBase(rgb(206, 62, 44));
    case Material::HairSilver: return fromBase(rgb(190, 196, 214));
    case Material::HairBlue: return fromBase(rgb(64, 118, 214));
    case Material::HairGreen: return fromBase(rgb(72, 164, 92));
    case Material::HairPink: return fromBase(rgb(238, 120, 170));
    case Material::Cloth: return fromBase(rgb(84, 110, 190));
    case Material::Metal: return fromBase(rgb(160, 170, 186));
    case Material::Gold: return fromBase(rgb(226, 178, 48));
    case Material::Leather: return fromBase(rgb(140, 90, 56));
    case Material::Wood: return fromBase(rgb(150, 102, 58));
    case Material::Grass: return fromBase(rgb(92, 168, 72));
    case Material::Stone: return fromBase(rgb(136, 132, 140));
    case Material::Sand: return fromBase(rgb(222, 196, 130));
    case Material::Water: return fromBase(rgb(60, 128, 206));
    case Material::Fire: return fromBase(rgb(240, 110, 30));
    case Material::Snow: return fromBase(rgb(220, 232, 244));
    case Material::Shadow: return fromBase(rgb(40, 34, 60));
  }
  // The switch has no default, so a value outside the enum ends up here with a neutral grey.
  return fromBase(rgb(128, 128, 128));
}

uint32_t Palette::mix(uint32_t a, uint32_t b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto ch = [&](int s) {
    const double x = double((a >> s) & 255), y = double((b >> s) & 255);
    return uint32_t(std::lround(x + (y - x) * t)) << s;
  };
  return ch(24) | ch(16) | ch(8) | ch(0);
}

uint32_t Palette::darken(uint32_t c, double amount) {
  // mix also blends alpha towards the ink's 255, so the colour's own alpha is put back.
  return withAlpha(mix(c, kInk, amount), int(c >> 24));
}

}  // namespace zen
