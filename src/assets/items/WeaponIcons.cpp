// The weapon sheet "item0png": swords, knives, axes and polearms held on the diagonal.
// Families share a silhouette; materials and ornaments tell the tiers apart (a set gem for
// "+1", an aura for the hard-mode pieces, twinkles on the finest).
#include <cmath>
#include <cstdlib>

#include "assets/items/IconCanvas.h"
#include "assets/items/ItemPalette.h"
#include "assets/items/ItemSheets.h"

namespace zen::item_art {

namespace {

// A new value needs its own case in drawWeapon: the switch there has no default, so without one
// the cell would stay blank.
enum class Shape {
  Dagger, Bowie, Kukri, Sword, Broad, Scimitar, Katana, Tachi, Rapier, Estoc, Gladius,
  Axe, BattleAxe, Francisca, Tomahawk, Spear, Lance, Trident, Glaive, Mace, Hammer,
};
// Read only by drawHilt, so it has no effect on shafted weapons such as axes and spears, which
// draw no hilt.
enum class Guard { Cross, Wide, Winged, Spiked, Tsuba };

// Separate bits, combined with | in WeaponArt::marks and tested one by one with &. kGem shows only
// on shapes that draw a hilt or a socket, and on the trident, which places its own stone.
constexpr int kGem = 1, kGlow = 2, kTwinkle = 4;

struct WeaponArt {
  // Column and row of the cell, not pixels: {4, 3} lands at pixel (96, 72) of the sheet.
  int cx, cy;
  Shape shape;
  Ramp blade;
  // Also colours the pommel, the socket of shafted weapons and the whole shaft of the mace.
  Ramp guard;
  // The wrapped grip of a hilt, or the shaft of a shafted weapon other than the mace.
  Ramp grip;
  Guard guardStyle;
  int marks;
  // Matters even without kGem, because the glow and the twinkles take their colours from it; with
  // marks at 0 it is not read.
  Ramp gem;
};

using namespace pal;

// blitTo writes the whole cell, blank pixels included, so no two rows may share a position, and
// positions must stay within 16 columns and 8 rows.
const WeaponArt kArt[] = {
    {0, 0, Shape::Dagger, kIron, kIron, kLeather, Guard::Cross, 0, kRuby},
    {1, 0, Shape::Sword, kIron, kIron, kLeather, Guard::Cross, 0, kRuby},
    {2, 0, Shape::Sword, kBronze, kBronze, kLeather, Guard::Cross, 0, kRuby},
    {3, 0, Shape::Sword, kSteel, kSteel, kGrip, Guard::Cross, 0, kRuby},
    {4, 0, Shape::Sword, kWind, kSilver, kGrip, Guard::Winged, 0, kEmerald},
    {5, 0, Shape::Broad, kIron, kSteel, kGrip, Guard::Wide, 0, kRuby},
    {6, 0, Shape::Scimitar, kSilver, kGold, kCordRed, Guard::Cross, 0, kRuby},
    {7, 0, Shape::Sword, kSilver, kSilver, kCordBlue, Guard::Cross, 0, kSapphire},
    {8, 0, Shape::Katana, kSilver, kHard, kCordBlue, Guard::Tsuba, 0, kRuby},
    {9, 0, Shape::Sword, kDark, kDark, kHard, Guard::Spiked, 0, kAmethyst},
    {10, 0, Shape::Sword, kRare, kGold, kGrip, Guard::Cross, 0, kPink},
    {11, 0, Shape::Broad, kKnight, kGold, kCordBlue, Guard::Wide, kGem, kSapphire},
    {12, 0, Shape::Broad, kHard, kHard, kGrip, Guard::Wide, 0, kRuby},
    {13, 0, Shape::Sword, kCursed, kDark, kDark, Guard::Spiked, kGem, kRuby},
    {14, 0, Shape::Sword, kGold, kGold, kCordRed, Guard::Cross, 0, kRuby},
    {15, 0, Shape::Broad, kHoly, kGold, kCordBlue, Guard::Winged, kGem, kSapphire},

    {0, 1, Shape::Bowie, kSteel, kBronze, kWood, Guard::Cross, 0, kRuby},
    {1, 1, Shape::Kukri, kSilver, kGold, kWood, Guard::Cross, kGem | kGlow, kAmber},
    {4, 1, Shape::Sword, kFire, kGold, kGrip, Guard::Cross, 0, kRuby},
    {6, 1, Shape::Scimitar, kSilver, kGold, kCordRed, Guard::Winged, kGem | kGlow, kRuby},
    {8, 1, Shape::Katana, kSilver, kGold, kCordRed, Guard::Tsuba, kGem | kGlow, kRuby},
    {10, 1, Shape::Gladius, kRare, kGold, kGrip, Guard::Cross, 0, kPink},
    {11, 1, Shape::Rapier, kKnight, kGold, kCordBlue, Guard::Cross, 0, kSapphire},
    {13, 1, Shape::Kukri, kCursed, kDark, kDark, Guard::Spiked, kGem, kAmethyst},

    {0, 2, Shape::Kukri, kIron, kIron, kWood, Guard::Cross, 0, kRuby},
    {1, 2, Shape::Axe, kIron, kIron, kWood, Guard::Cross, 0, kRuby},
    {2, 2, Shape::Axe, kSteel, kGold, kWood, Guard::Cross, kGem | kGlow, kSapphire},
    {3, 2, Shape::Axe, kSteel, kSteel, kWood, Guard::Cross, 0, kRuby},
    {4, 2, Shape::Sword, kIce, kSilver, kCordBlue, Guard::Cross, 0, kAqua},
    {5, 2, Shape::Francisca, kIron, kIron, kWood, Guard::Cross, 0, kRuby},
    {6, 2, Shape::BattleAxe, kSteel, kSteel, kWood, Guard::Cross, 0, kRuby},
    {7, 2, Shape::Trident, kSilver, kGold, kWood, Guard::Cross, kGem | kGlow, kAqua},
    {9, 2, Shape::BattleAxe, kDark, kDark, kHard, Guard::Cross, 0, kAmethyst},
    {12, 2, Shape::Axe, kHard, kHard, kHard, Guard::Cross, 0, kRuby},
    {13, 2, Shape::BattleAxe, kCursed, kDark, kDark, Guard::Cross, kGem, kRuby},
    {14, 2, Shape::Axe, kGold, kGold, kWood, Guard::Cross, 0, kRuby},
    {15, 2, Shape::BattleAxe, kHoly, kGold, kCordBlue, Guard::Cross, kGem, kSapphire},

    {0, 3, Shape::Tomahawk, kIron, kIron, kWood, Guard::Cross, 0, kRuby},
    {1, 3, Shape::Estoc, kSteel, kSteel, kGrip, Guard::Cross, 0, kRuby},
    {2, 3, Shape::Sword, kGreenLight, kSilver, kHard, Guard::Cross, kGlow, kEmerald},
    {3, 3, Shape::Sword, kGreenLight, kGold, kHard, Guard::Winged, kGem | kGlow | kTwinkle,
     kEmerald},
    {4, 3, Shape::Sword, kThunder, kSilver, kCordBlue, Guard::Cross, 0, kTopaz},
    {5, 3, Shape::Glaive, kSteel, kSteel, kWood, Guard::Cross, 0, kRuby},
    {6, 3, Shape::Trident, kIron, kIron, kWood, Guard::Cross, 0, kRuby},
    {7, 3, Shape::Spear, kSilver, kSilver, kWood, Guard::Cross, 0, kSapphire},
    {11, 3, Shape::Lance, kKnight, kGold, kCordBlue, Guard::Cross, 0, kSapphire},
    {12, 3, Shape::Lance, kHard, kHard, kGrip, Guard::Cross, 0, kRuby},
    {13, 3, Shape::Spear, kCursed, kDark, kDark, Guard::Cross, kGem, kRuby},
    {15, 3, Shape::Spear, kHoly, kGold, kCordBlue, Guard::Cross, kGem, kSapphire},

    {0, 4, Shape::Tachi, kSilver, kGold, kCordRed, Guard::Tsuba, 0, kRuby},
    {1, 4, Shape::Mace, kIron, kIron, kWood, Guard::Cross, 0, kRuby},
    {2, 4, Shape::Sword, kRedLight, kSilver, kHard, Guard::Cross, kGlow, kRuby},
    {3, 4, Shape::Sword, kRedLight, kGold, kHard, Guard::Winged, kGem | kGlow | kTwinkle, kRuby},
    {4, 4, Shape::Sword, kWind, kSilver, kGrip, Guard::Winged, kGem, kEmerald},
    {5, 4, Shape::Sword, kWind, kGold, kGrip, Guard::Winged, kGem | kGlow | kTwinkle, kEmerald},
    {8, 4, Shape::Lance, kRedGod, kGold, kCordRed, Guard::Cross, kGem, kAmber},
    {13, 4, Shape::Sword, kCursed, kDark, kDark, Guard::Spiked, kGem | kGlow | kTwinkle, kRuby},
    {15, 4, Shape::Broad, kHoly, kGold, kCordBlue, Guard::Winged, kGem | kGlow | kTwinkle,
     kSapphire},

    {4, 5, Shape::Sword, kFire, kGold, kGrip, Guard::Cross, kGem, kRuby},
    {5, 5, Shape::Sword, kFire, kGold, kGrip, Guard::Winged, kGem | kGlow | kTwinkle, kAmber},
    {7, 5, Shape::Broad, kBlueGod, kGold, kCordBlue, Guard::Wide, kGem, kSapphire},
    {8, 5, Shape::Lance, kRedGod, kGold, kCordRed, Guard::Cross, kGem | kGlow, kAmber},
    {11, 5, Shape::Rapier, kKnight, kGold, kCordBlue, Guard::Cross, kGem | kGlow, kSapphire},
    {13, 5, Shape::Kukri, kCursed, kDark, kDark, Guard::Spiked, kGem | kGlow, kAmethyst},

    {0, 6, Shape::Hammer, kCrystal, kSilver, kCordBlue, Guard::Cross, 0, kAqua},
    {1, 6, Shape::Estoc, kSilver, kSilver, kCordBlue, Guard::Cross, kGem, kSapphire},
    {2, 6, Shape::Estoc, kGold, kGold, kCordRed, Guard::Winged, kGem | kGlow, kRuby},
    {4, 6, Shape::Sword, kIce, kSilver, kCordBlue, Guard::Winged, kGem, kAqua},
    {5, 6, Shape::Sword, kIce, kGold, kCordBlue, Guard::Winged, kGem | kGlow | kTwinkle, kAqua},
    {7, 6, Shape::Broad, kBlueGod, kGold, kCordBlue, Guard::Wide, kGem | kGlow, kSapphire},
    {13, 6, Shape::BattleAxe, kCursed, kDark, kDark, Guard::Cross, kGem | kGlow, kRuby},
    {15, 6, Shape::BattleAxe, kHoly, kGold, kCordBlue, Guard::Cross, kGem | kGlow, kSapphire},

    {0, 7, Shape::Lance, kCrystal, kSilver, kCordBlue, Guard::Cross, 0, kAqua},
    {1, 7, Shape::Lance, kCrystal, kGold, kCordBlue, Guard::Cross, kGem | kGlow, kAqua},
    {4, 7, Shape::Sword, kThunder, kSilver, kCordBlue, Guard::Winged, kGem, kTopaz},
    {5, 7, Shape::Sword, kThunder, kGold, kCordBlue, Guard::Winged, kGem | kGlow | kTwinkle, kTopaz},
    {13, 7, Shape::Spear, kCursed, kDark, kDark, Guard::Cross, kGem | kGlow, kRuby},
    {15, 7, Shape::Spear, kHoly, kGold, kCordBlue, Guard::Cross, kGem | kGlow | kTwinkle, kSapphire},
};

// Shade of a blade pixel at offset rel from its centre line, half width hw: lit from the
// top-left, a bright ridge, the far edge in shadow.
uint32_t bladeShade(const Ramp& r, double rel, double hw) {
  // Too thin for a ridge and a shadow, so two light tones are enough.
  if (hw < 0.75) return rel <= 0 ? r[3] : r[2];
  if (rel <= -hw + 0.5) return r[2];
  if (rel < 0) return r[3];
  if (rel < 0.5) return r[2];
  // With half width 2, offsets -2 to 2 give shades 2, 3, 2, 1, 0. A blade of half width 1 skips
  // this step and ends in shade 1, since it has no room for a deep shadow.
  if (rel >= hw - 0.5 && hw >= 1.75) return r[0];
  return r[1];
}

// Draws a blade whose outline depends only on a: width and centre are asked at each pixel for the
// half width and the sideways offset there. They are plain function pointers, so a lambda passed
// here must not capture anything. Both from and tip are included.
void drawBlade(IconCanvas& cv, const Ramp& r, int from, int tip, double hwMax,
               double (*width)(int, int, int, double), double (*centre)(int, int, int)) {
  cv.eachBladePixel([&](int x, int y, int a, int b) {
    if (a < from || a > tip) return;
    const double hw = width(a, from, tip, hwMax);
    const double c = centre(a, from, tip);
    const double rel = b - c;
    // The 0.01 absorbs rounding, so a pixel exactly on the edge is kept, and a half width of 0
    // still draws a pixel lying on the centre line. A negative half width beyond that draws
    // nothing.
    if (std::abs(rel) <= hw + 0.01) cv.put(x, y, bladeShade(r, rel, hw));
  });
}

double straightCentre(int, int, int) { return 0; }
// Keeps the full width until close to the tip, then narrows by half a unit per step. With tip 44
// and hw 2, a = 40 gives 2.5, capped to 2, a = 42 gives 1.5 and a = 44 gives 0.5.
double taper(int a, int, int tip, double hw) {
  const double t = (tip - a + 1) / 2.0;
  return t < hw ? t : hw;
}

// Cross-guard, grip and pommel of a sword-like hilt; the guard sits at a = g.
void drawHilt(IconCanvas& cv, const WeaponArt& w, int g, int gripFrom) {
  // Half width of the guard. Along the diagonal the parts follow without gaps: for g = 12 and
  // gripFrom = 5 the pommel covers 2 to 4, the grip 5 to 10 and the guard 11 to 13, which is why
  // callers start the blade at g + 2.
  const int gw = w.guardStyle == Guard::Wide ? 6 : w.guardStyle == Guard::Tsuba ? 3 : 5;
  cv.eachBladePixel([&](int x, int y, int a, int b) {
    const int ab = std::abs(b);
    // grip, wrapped
    if (a >= gripFrom && a < g - 1 && ab <= 1) {
      // Bands two steps long, with the top-left side shifted by one step so the wrapping looks
      // slanted. At b = -1, a = 5 gives 3, an odd band, and a = 7 gives 4, a light one.
      const bool wrap = ((a + (b < 0 ? 1 : 0)) / 2) % 2 == 0;
      cv.put(x, y, b < 0 ? w.grip[wrap ? 3 : 2] : w.grip[wrap ? 2 : 1]);
    }
    // pommel
    if (a >= gripFrom - 3 && a < gripFrom && ab <= 2 && ab + (gripFrom - 1 - a) <= 3)
      cv.put(x, y, b < 0 ? w.guard[2] : w.guard[1]);
    // guard
    if (a >= g - 1 && a <= g + 1 && ab <= gw) {
      // The row nearest the blade is lightest and the one nearest the grip darkest; the next line
      // lifts the top-left half of the light row to the highlight.
      uint32_t c = a == g + 1 ? w.guard[2] : a == g ? w.guard[1] : w.guard[0];
      if (b < 0 && a == g + 1) c = w.guard[3];
      cv.put(x, y, c);
    }
    // The wings rise from the guard's ends toward the tip: for g = 12 and half width 5 they cover
    // a = 13 to 16 at 4 to 6 from the centre. Spikes, below, point back toward the grip instead.
    if (w.guardStyle == Guard::Winged && ab >= gw - 1 && ab <= gw + 1 && a >= g + 1 && a <= g + 4)
      cv.put(x, y, a == g + 4 ? w.guard[3] : w.guard[2]);
    if (w.guardStyle == Guard::Spiked && ab >= gw - 1 && ab <= gw && a >= g - 4 && a <= g - 1)
      cv.put(x, y, w.guard[1]);
  });
  // A second pass, so the stone lands on top of the finished guard. Because a and b share parity,
  // b = 0 exists only where a is even; g must therefore be even, as it is in every call, or the
  // middle of the stone has no pixel.
  if (w.marks & kGem) {
    cv.eachBladePixel([&](int x, int y, int a, int b) {
      if ((a == g && b == 0) || (a == g + 1 && b == -1)) cv.put(x, y, a == g ? w.gem[1] : w.gem[3]);
      if (a == g + 1 && b == 1) cv.put(x, y, w.gem[2]);
      if (a == gripFrom - 2 && std::abs(b) <= 0) cv.put(x, y, w.gem[2]);
    });
  }
}

// A wooden or metal shaft from a = from to a = to.
void drawShaft(IconCanvas& cv, const Ramp& r, int from, int to) {
  cv.eachBladePixel([&](int x, int y, int a, int b) {
    if (a >= from && a <= to && std::abs(b) <= 1) cv.put(x, y, b < 0 ? r[2] : b == 0 ? r[1] : r[0]);
    // Light bands at each multiple of 8, painted over the middle tone just laid down; b = 0 needs
    // an even a, which these are.
    if (a >= from && a <= to && b == 0 && a % 8 == 0) cv.put(x, y, r[3]);
  });
}

// A metal sleeve one step wider than the shaft on both sides. It has to be drawn after the shaft,
// and after an axe head, to cover the joint.
void drawSocket(IconCanvas& cv, const WeaponArt& w, int from, int to) {
  cv.eachBladePixel([&](int x, int y, int a, int b) {
    if (a >= from && a <= to && std::abs(b) <= 2) cv.put(x, y, b < 0 ? w.guard[2] : w.guard[1]);
  });
  if (w.marks & kGem)
    cv.eachBladePixel([&](int x, int y, int a, int b) {
      // The middle of the socket, rounded up to an even a so that a pixel with b = 0 exists: 30 to
      // 36 has its middle at 33 and the stone goes to 34.
      if (a == (from + to) / 2 + ((from + to) / 2 % 2) && b == 0) cv.put(x, y, w.gem[2]);
    });
}

// An axe head on one side of the shaft (side -1 top-left, +1 bottom-right), centred at a = c.
void drawAxeHead(IconCanvas& cv, const Ramp& r, int c, int side, int reach, double flare,
                 double sweep) {
  cv.eachBladePixel([&](int x, int y, int a, int b) {
    // Multiplying by side folds both halves onto positive distances, so one set of formulas serves
    // either side.
    const int d = b * side;  // distance out from the shaft
    if (d < 2 || d > reach) return;
    // The head slides toward the hilt as it leaves the shaft. With c = 35 and sweep 0.6 its centre
    // is at 35 for d = 2 and at 29.6 for d = 11.
    const double centre = c - (d - 2) * sweep;
    // Widens outward from 1.5: a flare of 0.55 gives about 6.5 at d = 11.
    const double half = 1.5 + (d - 2) * flare;
    if (std::abs(a - centre) > half) return;
    uint32_t col;
    // The two outermost distances form the bright cutting edge and the two inside them a middle
    // tone.
    if (d >= reach - 1) col = r[3];
    else if (d >= reach - 3) col = r[2];
    else col = a > centre ? r[2] : r[1];
    // Comes last so the dark root wins even on a short head: with reach 4, d = 3 also counts as
    // cutting edge, but only d = 4 stays bright.
    if (d <= 3) col = r[0];
    cv.put(x, y, col);
  });
}

// Paints one weapon, later calls covering earlier ones, so the order inside a case decides what
// lies on top. Positions are in blade space; x is (a + b) / 2 and y is 23 - (a - b) / 2, so a tip
// at a = 44, b = 0 is pixel (22, 1), with one pixel left beyond it for the outline.
void drawWeapon(IconCanvas& cv, const WeaponArt& w) {
  switch (w.shape) {
    case Shape::Dagger:
      drawBlade(cv, w.blade, 20, 40, 2, taper, straightCentre);
      drawHilt(cv, w, 18, 10);
      break;
    case Shape::Bowie:
      // Straight up to a = 32; beyond it the width shrinks from 2 to 0 while the centre drifts
      // from 0 to 2. The bottom-right edge thus stays near b = 2 and the top-left edge slopes down
      // to meet it.
      drawBlade(cv, w.blade, 18, 40, 2,
                [](int a, int, int tip, double hw) { return a > 32 ? (tip - a) / 3.5 : hw; },
                [](int a, int, int) { return a > 32 ? (a - 32) * 0.25 : 0.0; });
      drawHilt(cv, w, 16, 8);
      break;
    case Shape::Kukri:
      drawBlade(cv, w.blade, 18, 42, 3,
                [](int a, int from, int tip, double hw) {
                  // The smallest of three limits wins: growth from the hilt reaches 3 at a = 30,
                  // and the closing tip takes over from a = 35. The centre curves toward the
                  // top-left, by 1 at a = 27 and by 4 at a = 36.
                  const double grow = 1 + (a - from) / 6.0;
                  const double end = (tip - a) / 2.5;
                  double v = grow < hw ? grow : hw;
                  return end < v ? end : v;
                },
                [](int a, int from, int) { return -std::pow((a - from) / 9.0, 2.0); });
      drawHilt(cv, w, 16, 8);
      break;
    case Shape::Sword:
      drawBlade(cv, w.blade, 14, 44, 1, taper, straightCentre);
      drawHilt(cv, w, 12, 5);
      break;
    case Shape::Broad:
      drawBlade(cv, w.blade, 14, 44, 2, taper, straightCentre);
      cv.eachBladePixel([&](int x, int y, int a, int b) {
        // Replaces the middle tone with a darker one and stops at 36, before the blade starts to
        // narrow at 42.
        if (a >= 16 && a <= 36 && b == 0) cv.put(x, y, w.blade[1]);  // fuller
      });
      drawHilt(cv, w, 12, 5);
      break;
    case Shape::Scimitar:
      drawBlade(cv, w.blade, 14, 44, 3,
                [](int a, int from, int tip, double hw) {
                  // Swells more slowly than the kukri, reaching 3 at a = 32, and bends the other
                  // way: the centre is at 1 for a = 27 and at 4 for a = 40.
                  const double grow = 1 + (a - from) / 9.0;
                  const double end = (tip - a) / 2.5;
                  double v = grow < hw ? grow : hw;
                  return end < v ? end : v;
                },
                [](int a, int from, int) { return std::pow((a - from) / 13.0, 2.0); });
      drawHilt(cv, w, 12, 5);
      break;
    case Shape::Katana:
    case Shape::Tachi: {
      const bool tachi = w.shape == Shape::Tachi;
      // Has its own loop because the shading is reversed: bladeShade lights the top-left side,
      // while here the bright edge is at the bottom-right.
      cv.eachBladePixel([&](int x, int y, int a, int b) {
        if (a < 14 || a > 44) return;
        // A smaller divisor bends more: at a = 36 the tachi is 4 off the diagonal and the katana
        // about 2.5.
        const double c = std::pow((a - 14) / (tachi ? 11.0 : 14.0), 2.0);
        // The point closes over the last steps: 1 at a = 42, 0.5 at 43 and 0 at 44.
        const double hw = a > 41 ? (44 - a) / 2.0 : 1.0;
        const double rel = b - c;
        if (std::abs(rel) > hw + 0.01) return;
        // cutting edge bright, spine darker, a temper line between
        cv.put(x, y, rel > 0.5 ? w.blade[3] : rel > -0.5 ? w.blade[2] : w.blade[1]);
      });
      drawHilt(cv, w, 12, 4);
      break;
    }
    case Shape::Rapier:
      // Half width 0.5 admits only b = 0, so the blade is a one-pixel diagonal in the brightest
      // shade.
      drawBlade(cv, w.blade, 14, 44, 0.5, taper, straightCentre);
      drawHilt(cv, w, 12, 5);
      cv.eachBladePixel([&](int x, int y, int a, int b) {  // knuckle bow
        // This part runs beside the grip on the bottom-right, from the guard's lowest row at a =
        // 11 down to a = 4; the next line joins it to the pommel.
        if (b >= 4 && b <= 5 && a >= 4 && a <= 11) cv.put(x, y, w.guard[2]);
        if (b >= 1 && b <= 5 && a >= 3 && a <= 4) cv.put(x, y, w.guard[1]);
      });
      break;
    case Shape::Estoc:
      // Halves its width in one step at a = 30, leaving a long needle of single pixels instead of
      // a tapered tip.
      drawBlade(cv, w.blade, 14, 44, 1, [](int a, int, int, double) { return a < 30 ? 1.0 : 0.5; },
                straightCentre);
      drawHilt(cv, w, 12, 5);
      break;
    case Shape::Gladius:
      drawBlade(cv, w.blade, 16, 42, 3,
                [](int a, int, int tip, double) {
                  // Swells from 2 at the hilt to 3 at a = 32; the tip limit falls below that after
                  // a = 33 and reaches 2 at 36 and 0 at 42. The hwMax argument is ignored.
                  const double belly = a < 32 ? 2.0 + (a - 16) / 16.0 : 3.0;
                  const double end = (tip - a) / 3.0;
                  return end < belly ? end : belly;
                },
                straightCentre);
      drawHilt(cv, w, 14, 7);
      break;
    case Shape::Axe:
      drawShaft(cv, w.grip, 2, 40);
      drawAxeHead(cv, w.blade, 34, -1, 11, 0.55, 0.1);
      drawSocket(cv, w, 31, 37);
      break;
    case Shape::BattleAxe:
      drawShaft(cv, w.grip, 2, 42);
      // Same centre, reach and flare on both sides and no sweep, so the two heads mirror each
      // other.
      drawAxeHead(cv, w.blade, 33, -1, 11, 0.6, 0.0);
      drawAxeHead(cv, w.blade, 33, 1, 11, 0.6, 0.0);
      drawSocket(cv, w, 30, 36);
      cv.eachBladePixel([&](int x, int y, int a, int b) {  // spike on top
        // Integer division steps the spike: half width 2 at a = 38, 1 from 39 to 41, then 0.
        if (a >= 38 && a <= 44 && std::abs(b) <= (44 - a) / 3) cv.put(x, y, b < 0 ? w.guard[3] : w.guard[2]);
      });
      break;
    case Shape::Francisca:
      drawShaft(cv, w.grip, 2, 38);
      drawAxeHead(cv, w.blade, 35, -1, 11, 0.5, 0.6);
      drawSocket(cv, w, 32, 38);
      break;
    case Shape::Tomahawk:
      drawShaft(cv, w.grip, 4, 38);
      drawAxeHead(cv, w.blade, 34, -1, 8, 0.45, 0.2);
      // With no flare and a reach of 4 this is a small block behind the shaft, opposite the real
      // edge.
      drawAxeHead(cv, w.blade, 34, 1, 4, 0.0, 0.0);
      cv.eachBladePixel([&](int x, int y, int a, int b) {  // feather tie
        if (a >= 6 && a <= 9 && std::abs(b) <= 1) cv.put(x, y, pal::kCordRed[2]);
      });
      break;
    case Shape::Spear:
      drawShaft(cv, w.grip, 2, 34);
      drawSocket(cv, w, 30, 34);
      // Starts on the socket's last row, 34, so head and shaft join without a gap.
      drawBlade(cv, w.blade, 34, 44, 3,
                [](int a, int from, int tip, double hw) {
                  // A leaf shape: it widens quickly from 0.8 at a = 34, is held at 3 around a = 37
                  // and 38, then narrows to 2 at a = 40 and 0 at 44.
                  const double up = (a - from + 1) / 1.2;
                  const double down = (tip - a) / 2.0;
                  double v = up < down ? up : down;
                  return v < hw ? v : hw;
                },
                straightCentre);
      break;
    case Shape::Lance:
      // One long cone from half width 5 at a = 14 to 0 at the tip; 5 is not read from hwMax but
      // follows from the division by 6.
      drawBlade(cv, w.blade, 14, 44, 5, [](int a, int, int tip, double) { return (tip - a) / 6.0; },
                straightCentre);
      cv.eachBladePixel([&](int x, int y, int a, int b) {  // vamplate
        // Reaches 6 from the centre, one more than the cross guard, so its rim still shows after
        // drawHilt paints over the middle.
        if (a >= 11 && a <= 13 && std::abs(b) <= 6) cv.put(x, y, a == 13 ? w.guard[2] : w.guard[1]);
      });
      drawHilt(cv, w, 12, 5);
      break;
    case Shape::Trident:
      drawShaft(cv, w.grip, 2, 32);
      cv.eachBladePixel([&](int x, int y, int a, int b) {
        if (a >= 31 && a <= 33 && std::abs(b) <= 6) cv.put(x, y, a == 33 ? w.blade[2] : w.blade[1]);
        for (int c : {-5, 0, 5}) {
          // Each top has the parity of its prong's b, 44 with 0 and 41 with -5 or 5, so every
          // prong ends in a single pixel.
          const int top = c == 0 ? 44 : 41;
          if (a >= 33 && a <= top && std::abs(b - c) <= 1)
            cv.put(x, y, b - c < 0 ? w.blade[3] : b - c == 0 ? w.blade[2] : w.blade[1]);
          if (a >= top - 4 && a <= top - 2 && std::abs(b - c) == 2) cv.put(x, y, w.blade[2]);  // barbs
        }
      });
      if (w.marks & kGem)
        cv.eachBladePixel([&](int x, int y, int a, int b) {
          if (a == 32 && b == 0) cv.put(x, y, w.gem[2]);
        });
      break;
    case Shape::Glaive:
      drawShaft(cv, w.grip, 2, 30);
      drawSocket(cv, w, 27, 30);
      cv.eachBladePixel([&](int x, int y, int a, int b) {
        if (a < 30 || a > 44) return;
        // The back is a straight line at b = -1; only the other edge changes along the blade.
        const double back = -1;
        double edge = 1 + (a - 30) / 2.0;
        if (edge > 5) edge = 5;
        // Cuts the edge off toward the tip. The edge would reach 5 at a = 38, but the cut already
        // allows just 4.4 there, and at a = 43 only b = -1 is left.
        const double tipCut = (44 - a) * 0.9 - 1;
        if (edge > tipCut) edge = tipCut;
        if (b < back || b > edge) return;
        cv.put(x, y, b >= edge - 1 ? w.blade[3] : b <= back + 1 ? w.blade[1] : w.blade[2]);
      });
      break;
    case Shape::Mace: {
      // The shaft is metal here, hence the guard ramp. The head is round, so it is drawn in plain
      // pixel coordinates, not blade space.
      drawShaft(cv, w.guard, 2, 28);
      const double cx = 17, cy = 6.5;
      for (int k = 0; k < 8; ++k) {
        const double ang = k * 3.14159265358979 / 4;
        // Taking off 0.5 turns a position into a pixel index: k = 0 gives (22, 6). The studs lie
        // outside the ball's radius of 4.6, so filling the ball afterwards does not cover them.
        const int sx = int(std::lround(cx - 0.5 + std::cos(ang) * 5.5));
        const int sy = int(std::lround(cy - 0.5 + std::sin(ang) * 5.5));
        cv.put(sx, sy, w.blade[2]);
      }
      for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
          const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
          const double d = std::sqrt(dx * dx + dy * dy);
          if (d > 4.6) continue;
          // Positive toward the top-left, where the light comes from, and negative on the far
          // side; the thresholds cut the ball into four shaded zones.
          const double lit = (-dx - dy) / 4.6;
          cv.put(x, y, lit > 0.8 ? w.blade[3] : lit > 0.1 ? w.blade[2] : lit > -0.6 ? w.blade[1] : w.blade[0]);
        }
      break;
    }
    case Shape::Hammer:
      drawShaft(cv, w.grip, 2, 32);
      cv.eachBladePixel([&](int x, int y, int a, int b) {
        if (a < 30 || a > 40 || std::abs(b) > 9) return;
        uint32_t c = b < -5 ? w.blade[3] : b < 0 ? w.blade[2] : b < 5 ? w.blade[1] : w.blade[0];
        if (a == 40 && b < 6) c = w.blade[3];
        // a + b equals 2x, so this picks each third pixel column and the facets run vertically,
        // not along the handle.
        if ((a + b) % 6 == 0 && b > -6 && b < 6) c = w.blade[3];  // facets
        cv.put(x, y, c);
      });
      break;
  }
}

}  // namespace

void drawWeaponSheet(Image& sheet) {
  for (const auto& w : kArt) {
    // A fresh canvas for each weapon, so no pixel of one reaches the next.
    IconCanvas cv;
    drawWeapon(cv, w);
    // Must come before the glow: outline skips filled pixels, and halo pixels already count as
    // filled, so the dark edge would be missing wherever the halo lay.
    cv.outline();
    // An alpha of 110 out of 255 keeps the halo translucent, just outside the dark edge.
    if (w.marks & kGlow) cv.glow(w.gem[2], 110);
    if (w.marks & kTwinkle) cv.twinkle(2, w.gem[3]);
    cv.blitTo(sheet, w.cx, w.cy);
  }
}

}  // namespace zen::item_art
