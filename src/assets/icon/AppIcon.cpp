#include "assets/icon/AppIcon.h"

#include "assets/heroes/HeroLook.h"
#include "assets/heroes/HeroPainter.h"
#include "assets/style/Palette.h"
#include "assets/style/PixelCanvas.h"

namespace zen {

namespace {

// A badge with its corners cut by two pixels, as the game's panels round theirs.
bool onBadge(int x, int y) {
  const int n = AppIcon::kArt - 1;
  const int dx = x < 2 ? 2 - x : x > n - 2 ? x - (n - 2) : 0;
  const int dy = y < 2 ? 2 - y : y > n - 2 ? y - (n - 2) : 0;
  return dx + dy <= 2;
}

}  // namespace

Image AppIcon::art() {
  Image img(kArt, kArt);
  PixelCanvas c(img);
  const Ramp sky = Palette::fromBase(rgb(28, 40, 92));
  const Ramp grass = Palette::ramp(Material::Grass);
  c.ditherGradient(0, 0, kArt, 24, sky, 0, 3);
  c.ditherGradient(0, 24, kArt, 8, grass, 3, 1);
  c.hline(0, kArt - 1, 24, grass[4]);
  // A moon and a few stars over the hero's shoulder.
  c.ellipse(22, 3, 6, 6, rgb(250, 236, 170));
  c.ellipse(24, 3, 5, 5, sky[1]);
  for (auto [x, y] : {std::pair{4, 4}, {9, 2}, {15, 6}, {3, 11}, {27, 13}}) c.plot(x, y, rgb(236, 240, 255));

  const Image hero = HeroPainter::frame(heroLook(0), HeroView::Front, HeroPose::Victory, 1);
  for (int y = 0; y < hero.height; ++y)
    for (int x = 0; x < hero.width; ++x)
      if (const uint32_t p = hero.at(x, y); (p >> 24) != 0) c.plot(x, y + 1, p);

  // Cut the corners and ink the badge's edge.
  for (int y = 0; y < kArt; ++y)
    for (int x = 0; x < kArt; ++x) {
      if (!onBadge(x, y)) {
        img.set(x, y, 0);
        continue;
      }
      const bool edge = !onBadge(x - 1, y) || !onBadge(x + 1, y) || !onBadge(x, y - 1) || !onBadge(x, y + 1);
      if (edge) img.set(x, y, Palette::kInk);
    }
  return img;
}

Image AppIcon::atSize(int size) {
  const Image a = art();
  Image out(size, size);
  if (size <= 0) return out;
  if (size * 2 == kArt) {
    // Straight-alpha average, weighted by coverage, so the cut corners fade rather than darken.
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        double r = 0, g = 0, b = 0, al = 0;
        for (int k = 0; k < 4; ++k) {
          const uint32_t p = a.at(2 * x + k % 2, 2 * y + k / 2);
          const double w = (p >> 24) / 255.0;
          r += ((p >> 16) & 255) * w;
          g += ((p >> 8) & 255) * w;
          b += (p & 255) * w;
          al += w;
        }
        if (al == 0) continue;
        out.set(x, y, (uint32_t(al / 4 * 255 + 0.5) << 24) | (uint32_t(r / al + 0.5) << 16) |
                          (uint32_t(g / al + 0.5) << 8) | uint32_t(b / al + 0.5));
      }
    return out;
  }
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) out.set(x, y, a.at(x * kArt / size, y * kArt / size));
  return out;
}

}  // namespace zen
