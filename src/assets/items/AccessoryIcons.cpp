// The accessory sheet "item2png": cut gems by stat and tier, rings, necklaces, crystals and
// a medal. A gem column keeps its colour; each tier down the column gets a finer cut and
// setting, so the strongest read as the most precious.
#include <cmath>
#include <cstdlib>

#include "assets/items/IconCanvas.h"
#include "assets/items/ItemPalette.h"
#include "assets/items/ItemSheets.h"

namespace zen::item_art {

namespace {

using namespace pal;

// Round, Oval and Diamond each have their own outline formula in gem(). Brilliant, Set and Royal
// share one octagon and differ there by radius alone.
enum class Cut { Round, Oval, Diamond, Brilliant, Set, Royal };

// Callers pass a light value that grows towards the upper left, scaled to run roughly from -1 to
// 1. A round gem's pixel at offset (-2.5, -2.5) gives 5 / 6.5 = 0.77, hence the brightest step
// r[3].
uint32_t litShade(const Ramp& r, double lit) {
  return lit > 0.55 ? r[3] : lit > 0.05 ? r[2] : lit > -0.5 ? r[1] : r[0];
}

// Facet shade: the gem's four quarters and its table catch the light differently.
uint32_t facetShade(const Ramp& r, double dx, double dy, bool table) {
  // The table is tested first because it lies across all four quarters and would otherwise be
  // split into their shades.
  if (table) return r[2];
  if (dx <= 0 && dy <= 0) return r[3];
  if (dx > 0 && dy <= 0) return r[2];
  if (dx <= 0 && dy > 0) return r[1];
  return r[0];
}

void gem(IconCanvas& cv, double cx, double cy, Cut cut, const Ramp& g, double scale = 1.0) {
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x) {
      const double dx = (x + 0.5 - cx) / scale, dy = (y + 0.5 - cy) / scale;
      switch (cut) {
        case Cut::Round: {
          // This break leaves the switch, not the loops: a pixel outside the stone keeps what was
          // drawn earlier, such as a chain or a setting.
          if (dx * dx + dy * dy > 30) break;
          cv.put(x, y, litShade(g, (-dx - dy) / 6.5));
          break;
        }
        case Cut::Oval: {
          // An ellipse with half axes 5 and 7. Since e is a squared distance, e < 0.25 below is
          // the inner half of the stone, shaded flat as its table.
          const double e = dx * dx / 25.0 + dy * dy / 49.0;
          if (e > 1.0) break;
          cv.put(x, y, e < 0.25 ? g[2] : litShade(g, (-dx / 5 - dy / 7)));
          break;
        }
        case Cut::Diamond: {
          // A rhombus 7 pixels to each side and 8.5 up and down; e is 0 at the centre and 1 on the
          // edge.
          const double e = std::abs(dx) / 7.0 + std::abs(dy) / 8.5;
          if (e > 1.0) break;
          cv.put(x, y, facetShade(g, dx, dy, e < 0.35));
          break;
        }
        case Cut::Brilliant:
        case Cut::Set:
        case Cut::Royal: {
          // The Set and Royal radii must match the inner edge used in setting(), or a gap or
          // overlap appears between stone and gold.
          const double r = cut == Cut::Brilliant ? 6.2 : cut == Cut::Set ? 5.6 : 6.0;
          // The larger of a square's distance and a diagonal one, which cuts the corners. Along an
          // axis the edge lies at r, but at dx = dy it lies at r / 1.44, about 4.3 for the
          // Brilliant.
          const double oct = std::max(std::max(std::abs(dx), std::abs(dy)), (std::abs(dx) + std::abs(dy)) * 0.72);
          if (oct > r) break;
          cv.put(x, y, facetShade(g, dx, dy, oct < r * 0.45));
          break;
        }
      }
    }
  // specular glint
  const int gx = int(cx - 2 * scale), gy = int(cy - 2.5 * scale);
  // For a stone centred on (12, 12) at scale 1 the glint lands on (10, 9); the faceted and oval
  // cuts get a second, softer pixel to its right.
  cv.put(gx, gy, 0xFFFFFFFF);
  if (cut != Cut::Round) cv.put(gx + 1, gy, g[3]);
}

// The gold setting of the two finest tiers: a bezel around the stone, prongs, and for the
// royal tier side flourishes.
void setting(IconCanvas& cv, double cx, double cy, bool royal) {
  const Ramp& m = kGold;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      const double oct = std::max(std::max(std::abs(dx), std::abs(dy)), (std::abs(dx) + std::abs(dy)) * 0.72);
      // The bezel starts just beyond this distance and the stone ends on it, so the two never
      // paint the same pixel.
      const double in = royal ? 6.0 : 5.6;
      if (oct > in && oct <= in + 1.3) cv.put(x, y, litShade(m, (-dx - dy) / 7));
      // With the royal centre at y = 12.5, dy takes whole values and this covers three rows, the
      // middle one bright. Each side is four pixels long: columns 19 to 22 on the right, 1 to 4 on
      // the left.
      if (royal && std::abs(dy) <= 1.5 && std::abs(dx) > in + 1 && std::abs(dx) <= in + 4.5)
        cv.put(x, y, std::abs(dy) < 0.6 ? m[3] : m[1]);  // side flourishes
      if (royal && std::abs(dx) <= 1 && dy < -in - 1 && dy >= -in - 3.5) cv.put(x, y, m[2]);
    }
  for (int k = 0; k < 4; ++k) {  // prongs
    // Offsets -5 and 4 are mirror images, as the centre 12 lies between pixels 11 and 12: the
    // prongs land on 7 and 16. Those corners are outside the stone's octagon, so the gem drawn
    // afterwards leaves them visible.
    const int px = int(cx) + (k % 2 ? 4 : -5), py = int(cy) + (k < 2 ? -5 : 4);
    cv.put(px, py, m[3]);
  }
}

// The row number doubles as the tier. Any row not listed falls to the royal cut, so a new tier
// needs its own case.
void statGem(IconCanvas& cv, int row, const Ramp& g) {
  switch (row) {
    case 0: gem(cv, 12, 12, Cut::Round, g); break;
    case 1: gem(cv, 12, 12, Cut::Oval, g); break;
    case 2: gem(cv, 12, 12, Cut::Diamond, g); break;
    case 3: gem(cv, 12, 12, Cut::Brilliant, g); break;
    case 7:
      setting(cv, 12, 12, false);
      gem(cv, 12, 12, Cut::Set, g);
      break;
    default:
      setting(cv, 12, 12.5, true);
      gem(cv, 12, 12.5, Cut::Royal, g);
      break;
  }
}

// A ring seen a little from above, the stones mounted on top.
void ring(IconCanvas& cv, const Ramp& band, const Ramp& stone, int stones, bool bigStone = false) {
  const double cx = 12, cy = 15;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      // The band is what lies between two ellipses: eo is the outer edge, about 7.5 by 5.5, and ei
      // the hole, about 4.7 by 3.2. The wider sides give the tilted look.
      const double eo = dx * dx / 56.0 + dy * dy / 30.0;
      const double ei = dx * dx / 22.0 + dy * dy / 10.0;
      if (eo > 1.0 || ei <= 1.0) continue;
      uint32_t c = litShade(band, (-dx / 7.5) * 0.8 - (dy / 5.5) * 0.6);
      if (ei < 1.5 && dy < 0) c = band[0];  // inner face in shadow
      cv.put(x, y, c);
    }
  // One stone crowns the band; several sit in a row on a bar across its top.
  const double spacing = stones > 2 ? 4.8 : 5.4;
  if (stones > 1) {
    // Half the distance between the outer stones plus 3 pixels of overhang: two stones give 5.7,
    // rounded to 6, so the bar spans columns 6 to 17; three give 8 and columns 4 to 19.
    const int half = int(std::lround(spacing * (stones - 1) / 2.0 + 3));
    for (int x = int(cx) - half; x < int(cx) + half; ++x) {
      cv.put(x, 9, band[3]);
      cv.put(x, 10, band[2]);
      cv.put(x, 11, band[1]);
    }
  }
  for (int i = 0; i < stones; ++i) {
    // Centres the row on the band: three stones sit at -4.8, 0 and 4.8, a single one at 0.
    const double off = (i - (stones - 1) / 2.0) * spacing;
    const double r = bigStone ? 4.0 : stones > 1 ? 2.3 : 3.2;
    const double sx = cx + off, sy = stones > 1 ? 8.0 : 8.5;
    // The metal disc is 0.9 wider than the stone and goes down first, so what the stone leaves
    // uncovered becomes its rim.
    cv.disc(sx, sy, r + 0.9, band[2]);
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 24; ++x) {
        const double dx = x + 0.5 - sx, dy = y + 0.5 - sy;
        if (dx * dx + dy * dy <= r * r) cv.put(x, y, litShade(stone, (-dx - dy) / (r * 1.3)));
      }
    cv.put(int(sx - r * 0.5), int(sy - r * 0.5), 0xFFFFFFFF);
  }
}

// A chain hanging in a U from the top corners down to a pendant at (12, py).
void chain(IconCanvas& cv, const Ramp& m, int py) {
  // A negative px marks that there is no previous point yet, so the first column only records its
  // position.
  int px = -1, pyPrev = -1;
  for (int x = 3; x <= 20; ++x) {
    const double t = (x + 0.5 - 12) / 9.0;
    // A parabola whose lowest point is py - 2. With py = 15 it starts at y = 3 in column 3, sinks
    // to 13 in the middle and climbs back to 3 in column 20.
    const int y = int(std::lround(py - 2 - (py - 4) * t * t));
    // Joining neighbouring points with lines closes the gaps on the steep ends, and the
    // alternating shade suggests links.
    if (px >= 0) cv.line(px, pyPrev, x, y, m[(x % 2) ? 3 : 1]);
    px = x;
    pyPrev = y;
  }
}

void heart(IconCanvas& cv, double cx, double cy, double s, const Ramp& g) {
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x) {
      // The curve is defined with y pointing up, so the canvas row is negated. That is also why
      // the shading below adds dy to light the top.
      const double dx = (x + 0.5 - cx) / s, dy = -(y + 0.5 - cy) / s;
      const double a = dx * dx + dy * dy - 1;
      // The implicit heart curve (x² + y² - 1)³ = x²y³; positive values lie outside. One unit of
      // the curve is s pixels.
      if (a * a * a - dx * dx * dy * dy * dy > 0) continue;
      cv.put(x, y, litShade(g, -dx * 0.6 + dy * 0.8));
    }
}

void ankh(IconCanvas& cv, int cx, int top, const Ramp& m, const Ramp& g) {
  cv.rect(cx - 1, top + 4, cx, top + 10, m[2]);  // stem
  cv.rect(cx - 4, top + 5, cx + 3, top + 6, m[2]);  // arms
  // The darker right column and lower row go over the finished stem and arms, giving them a shaded
  // side.
  cv.rect(cx, top + 4, cx, top + 10, m[1]);
  cv.rect(cx - 4, top + 6, cx + 3, top + 6, m[1]);
  for (int y = top; y <= top + 4; ++y)  // loop
    for (int x = cx - 3; x <= cx + 2; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - (top + 2.2);
      const double e = dx * dx / 6.0 + dy * dy / 5.0;
      if (e <= 1.2 && e >= 0.35) cv.put(x, y, dx < 0 ? m[3] : m[1]);
    }
  // The stone is drawn last because it replaces the metal where stem and arms cross.
  cv.rect(cx - 1, top + 5, cx, top + 6, g[2]);
  cv.put(cx - 1, top + 5, g[3]);
}

void wings(IconCanvas& cv, int cy, int span) {
  for (int side : {-1, 1})
    for (int k = 0; k < span; ++k) {
      // Feathers grow outward from columns 7 and 16, mirrored about the canvas centre. Callers
      // draw the wings before the gem so that the stone hides their roots.
      const int x = side < 0 ? 7 - k : 16 + k;
      // The upper edge rises faster than the lower one, so the wing sweeps up and widens: for cy =
      // 11, k = 0 covers rows 10 to 12 and k = 5 rows 8 to 11.
      for (int y = cy - k / 2 - 1; y <= cy + 1 - k / 3; ++y) cv.put(x, y, k == span - 1 ? kWhite[1] : kWhite[2 + (y % 2)]);
    }
}

void crystals(IconCanvas& cv, const Ramp& c, bool big) {
  struct Prism { int x0, x1, top; };
  const Prism small[] = {{5, 8, 10}, {15, 18, 8}, {10, 13, 3}};
  // Order matters: the tall middle prism comes last and wins column 10, which it shares with its
  // left neighbour.
  const Prism large[] = {{3, 6, 8}, {17, 20, 6}, {7, 10, 5}, {14, 16, 9}, {10, 13, 1}};
  auto draw = [&](const Prism& p) {
    const double mid = (p.x0 + p.x1) / 2.0;
    for (int x = p.x0; x <= p.x1; ++x) {
      // Columns away from the middle start lower, forming the point. The prism {5, 8, 10} starts
      // at rows 12, 10, 10 and 12.
      const int tip = p.top + int(std::abs(x + 0.5 - mid - 0.5) * 1.5);
      for (int y = tip; y <= 19; ++y) cv.put(x, y, x + 0.5 < mid + 0.5 ? c[y == tip ? 3 : 2] : c[x == p.x1 ? 0 : 1]);
    }
  };
  if (big)
    for (const auto& p : large) draw(p);
  else
    for (const auto& p : small) draw(p);
  // The rock base overlaps the prisms' last row, 19, so no gap shows under them.
  cv.rect(4, 19, 19, 21, kHard[2]);
  cv.rect(5, 21, 18, 21, kHard[1]);
}

void medal(IconCanvas& cv) {
  for (int y = 1; y <= 9; ++y) {  // ribbon
    // Both strips move inward a pixel every three rows. They cross in rows 7 to 9, where the blue
    // one, drawn second, lies on top.
    cv.rect(7 + (y - 1) / 3, y, 10 + (y - 1) / 3, y, kCordRed[y % 2 ? 2 : 1]);
    cv.rect(13 - (y - 1) / 3, y, 16 - (y - 1) / 3, y, kCordBlue[y % 2 ? 2 : 1]);
  }
  // The dark disc is larger than the face drawn over it, which leaves a rim.
  cv.disc(12, 15, 6.5, kGold[0]);
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x) {
      const double dx = x + 0.5 - 12, dy = y + 0.5 - 15;
      if (dx * dx + dy * dy <= 30) cv.put(x, y, litShade(kGold, (-dx - dy) / 7));
      // five-pointed star
      const double ang = std::atan2(dy, dx) + 3.14159265358979 / 2;
      const double rr = std::sqrt(dx * dx + dy * dy);
      // The fraction of the way from one star point to the next. Adding a quarter turn to the
      // angle above puts one point straight up.
      const double k = std::fmod(std::abs(ang) * 5 / (2 * 3.14159265358979) + 100.0, 1.0);
      const double lim = 1.8 + 2.6 * std::abs(0.5 - k) * 2;
      // The allowed radius falls from about 4.5 at a point (k = 0) to 1.8 in the notch between two
      // points (k = 0.5).
      if (rr <= 4.6 - (4.6 - 1.8) * (1 - std::abs(0.5 - k) * 2) && rr <= lim + 0.1)
        cv.put(x, y, dx < 0 ? kWhite[3] : kTopaz[2]);
    }
}

// One hand-drawn icon: cx and cy are its column and row in the sheet, not pixels. draw is a plain
// function pointer, so the lambdas in the table cannot capture anything. glowRgb is read only when
// glow is set.
struct Special {
  int cx, cy;
  void (*draw)(IconCanvas&);
  bool glow;
  uint32_t glowRgb;
  int twinkles;
};

// No cell appears twice here or coincides with a stat gem's cell; keep it so when adding entries.
const Special kSpecials[] = {
    // Hero Gems and the God of War gems
    {9, 0, [](IconCanvas& cv) { setting(cv, 12, 12.5, true); gem(cv, 12, 12.5, Cut::Royal, kWhite); },
     true, kTopaz[2], 1},
    {9, 1, [](IconCanvas& cv) { setting(cv, 12, 12.5, true); gem(cv, 12, 12.5, Cut::Royal, kPrism); },
     true, kPink[2], 2},
    {9, 5, [](IconCanvas& cv) {
       setting(cv, 12, 12.5, true);
       gem(cv, 12, 12.5, Cut::Royal, kCursed);
       // The crossed lines must follow the gem, which would otherwise paint over them.
       cv.line(9, 10, 15, 16, kSilver[3]);
       cv.line(15, 10, 9, 16, kSilver[3]);
     }, true, kRuby[2], 1},
    {10, 0, [](IconCanvas& cv) { medal(cv); }, true, kTopaz[2], 1},
    // Stat Point Crystals
    {0, 6, [](IconCanvas& cv) { crystals(cv, kAqua, false); }, false, 0, 0},
    {10, 6, [](IconCanvas& cv) { crystals(cv, kAmethyst, true); }, true, kAmethyst[2], 2},
    // Movement Gems
    {0, 5, [](IconCanvas& cv) { wings(cv, 11, 4); gem(cv, 12, 12, Cut::Oval, kAqua); }, false, 0, 0},
    {1, 5, [](IconCanvas& cv) { wings(cv, 11, 6); gem(cv, 12, 12, Cut::Diamond, kAqua); }, false, 0, 1},
    // Play Gems
    {5, 5, [](IconCanvas& cv) { gem(cv, 12, 12, Cut::Diamond, kPink); }, false, 0, 0},
    {5, 6, [](IconCanvas& cv) { gem(cv, 12, 12, Cut::Brilliant, kPink); }, false, 0, 1},
    {6, 6, [](IconCanvas& cv) { setting(cv, 12, 12, false); gem(cv, 12, 12, Cut::Set, kPink); }, false,
     0, 2},
    // Rings
    {1, 4, [](IconCanvas& cv) { ring(cv, kSilver, kEmerald, 1); }, false, 0, 0},
    {4, 4, [](IconCanvas& cv) { ring(cv, kGold, kRuby, 1); }, false, 0, 0},
    {6, 4, [](IconCanvas& cv) {
       ring(cv, kSilver, kTopaz, 1, true);
       // A zigzag bolt across the large stone, drawn after the ring for the same reason.
       cv.line(13, 6, 11, 9, kWhite[3]);
       cv.line(11, 9, 13, 9, kWhite[3]);
       cv.line(13, 9, 11, 12, kWhite[3]);
     }, false, 0, 0},
    {7, 4, [](IconCanvas& cv) {
       ring(cv, kGold, kRuby, 1, true);
       // Three points above the stone at columns 9, 12 and 15, the middle one a row higher.
       for (int k = -1; k <= 1; ++k) cv.put(12 + k * 3, 2 + std::abs(k), kGold[3]);  // crown points
     }, false, 0, 0},
    {8, 4, [](IconCanvas& cv) { ring(cv, kSilver, kRuby, 1); }, false, 0, 0},
    {8, 5, [](IconCanvas& cv) { ring(cv, kGold, kRuby, 2); }, true, kRuby[2], 0},
    {8, 6, [](IconCanvas& cv) { ring(cv, kGold, kRuby, 3); }, true, kRuby[2], 1},
    {4, 5, [](IconCanvas& cv) {
       // The second ring needs its own canvas so that its pixels can be merged selectively.
       // Shifted by (3, 2), it goes behind the first ring down to row 15 and in front of it below,
       // so the two look linked.
       IconCanvas second;
       ring(second, kGold, kSapphire, 1);
       ring(cv, kSilver, kRuby, 1);
       for (int y = 0; y < 24; ++y)  // the second band, offset, drawn through the first
         for (int x = 0; x < 21; ++x)
           if (second.filled(x, y) && (!cv.filled(x + 3, y + 2) || y + 2 > 15))
             cv.put(x + 3, y + 2, second.get(x, y));
     }, false, 0, 0},
    {1, 6, [](IconCanvas& cv) { ring(cv, kBronze, kSapphire, 1); }, false, 0, 0},
    {2, 6, [](IconCanvas& cv) { ring(cv, kSilver, kSapphire, 1); }, false, 0, 0},
    {3, 6, [](IconCanvas& cv) { ring(cv, kGold, kSapphire, 1, true); }, false, 0, 0},
    {4, 6, [](IconCanvas& cv) { ring(cv, kGold, kSapphire, 3); }, false, 0, 1},
    // Necklaces
    {6, 5, [](IconCanvas& cv) { chain(cv, kSilver, 15); gem(cv, 12, 16.5, Cut::Round, kEmerald, 0.8); },
     false, 0, 0},
    {2, 5, [](IconCanvas& cv) { chain(cv, kGold, 13); heart(cv, 12, 16, 5.2, kEmerald); }, false, 0, 0},
    {3, 5, [](IconCanvas& cv) { chain(cv, kGold, 11); ankh(cv, 12, 10, kGold, kRuby); }, false, 0, 0},
    {8, 7, [](IconCanvas& cv) { chain(cv, kSilver, 11); ankh(cv, 12, 10, kHoly, kSapphire); }, true,
     kTopaz[2], 2},
};

}  // namespace

void drawAccessorySheet(Image& sheet) {
  // Stat gems by column: HP, ATK, DEF, AGI, LUC, EXP; rows 0-3, 7 and 8 are the tiers.
  const struct {
    int col;
    Ramp g;
  } columns[] = {{7, kRuby}, {2, kAmber}, {5, kSapphire}, {6, kEmerald}, {4, kTopaz}, {0, kAmethyst}};
  for (const auto& c : columns)
    for (int row : {0, 1, 2, 3, 7, 8}) {
      // Column 0 has no row 8 tier, so that cell is not drawn.
      if (c.col == 0 && row == 8) continue;
      IconCanvas cv;
      statGem(cv, row, c.g);
      // The outline comes before glow and twinkle, while the canvas holds just the gem, so the
      // sparks are not part of the shape being outlined.
      cv.outline();
      if (row == 8) cv.glow(c.g[2], 100);
      if (row >= 7) cv.twinkle(row == 8 ? 2 : 1, c.g[3]);
      cv.blitTo(sheet, c.col, row);
    }
  for (const auto& s : kSpecials) {
    IconCanvas cv;
    // Every special starts on a fresh canvas and takes the same finishing order as the stat gems.
    s.draw(cv);
    cv.outline();
    if (s.glow) cv.glow(s.glowRgb, 110);
    if (s.twinkles) cv.twinkle(s.twinkles, 0xFFFFF6C0);
    cv.blitTo(sheet, s.cx, s.cy);
  }
}

}  // namespace zen::item_art
