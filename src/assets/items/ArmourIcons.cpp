// The armour sheet "item1png": body armour seen from the front, lit from the left.
// Styles give the silhouette (leather jerkin, plate, scale, lamellar, robe, cape...);
// material, trim and ornaments tell the tiers apart.
#include <cmath>

#include "assets/items/IconCanvas.h"
#include "assets/items/ItemPalette.h"
#include "assets/items/ItemSheets.h"

namespace zen::item_art {

namespace {

// Selects the case in drawArmour(), whose switch has no default: a new style without a case would
// draw no garment.
enum class Style { Leather, Plate, Scale, Spike, Robe, FullPlate, Samurai, Knight, Half, Cape, Belted };

// Bit flags, combined with | in the marks field. drawArmour() and its helpers read kGem and kTrim;
// drawArmourSheet() reads kGlow and kTwinkle.
constexpr int kGem = 1, kGlow = 2, kTwinkle = 4, kTrim = 8;

// One icon of the sheet, with its cell given as column and row. The gem ramp also colours the glow
// and the twinkles, so it matters even where kGem is not set.
struct ArmourArt {
  int cx, cy;
  Style style;
  Ramp body;
  Ramp trim;
  int marks;
  Ramp gem;
};

using namespace pal;

// Entries whose marks are 0 still name a gem ramp, but nothing reads it. Cells without an entry
// are not drawn.
const ArmourArt kArt[] = {
    {0, 0, Style::Leather, kLeather, kWood, 0, kRuby},
    {1, 0, Style::Plate, kIron, kLeather, 0, kRuby},
    {2, 0, Style::Plate, kBronze, kLeather, 0, kRuby},
    {3, 0, Style::Plate, kSteel, kLeather, 0, kRuby},
    {5, 0, Style::Scale, kSteel, kLeather, 0, kRuby},
    {6, 0, Style::Spike, kIron, kLeather, 0, kRuby},
    {7, 0, Style::Plate, kSilver, kGold, kTrim, kSapphire},
    {8, 0, Style::Samurai, kHard, kCordRed, 0, kRuby},
    {9, 0, Style::Spike, kDark, kHard, 0, kAmethyst},
    {10, 0, Style::Plate, kRare, kGold, kTrim, kPink},
    {11, 0, Style::Knight, kKnight, kGold, kTrim, kSapphire},
    {12, 0, Style::FullPlate, kHard, kHard, 0, kRuby},
    {13, 0, Style::Belted, kCursed, kGold, 0, kRuby},
    {14, 0, Style::Plate, kGold, kGold, kTrim, kRuby},
    {15, 0, Style::FullPlate, kHoly, kGold, kTrim | kGem, kSapphire},

    {0, 1, Style::Half, kSteel, kLeather, 0, kRuby},
    {2, 1, Style::Plate, kWhite, kGold, kTrim | kGlow, kTopaz},
    {3, 1, Style::Cape, kCrystal, kSilver, 0, kAqua},
    {5, 1, Style::Robe, kRobe, kGold, kGem, kEmerald},
    {6, 1, Style::FullPlate, kSteel, kLeather, 0, kRuby},
    {7, 1, Style::Scale, kGreenGod, kGold, kTrim | kGem, kEmerald},
    {8, 1, Style::Scale, kYellowGod, kBronze, kTrim | kGem, kAmber},
    {9, 1, Style::Samurai, kCursed, kGold, kGlow, kRuby},
    {11, 1, Style::Knight, kKnight, kGold, kTrim | kGem | kGlow, kSapphire},
    {13, 1, Style::Belted, kCursed, kGold, kGem | kGlow, kAmethyst},
    {15, 1, Style::FullPlate, kHoly, kGold, kTrim | kGem | kGlow | kTwinkle, kSapphire},

    {0, 2, Style::Half, kSilver, kGold, kTrim | kGem | kGlow, kRuby},
    {2, 2, Style::Plate, kWhite, kGold, kTrim | kGem | kGlow | kTwinkle, kTopaz},
    {3, 2, Style::Cape, kCrystal, kGold, kGem | kGlow, kAqua},
    {5, 2, Style::Robe, kRobe, kGold, kGem | kGlow | kTwinkle, kRuby},
    {6, 2, Style::Spike, kSteel, kGold, kTrim | kGem | kGlow, kRuby},
    {7, 2, Style::Scale, kGreenGod, kGold, kTrim | kGem | kGlow, kEmerald},
    {8, 2, Style::Scale, kYellowGod, kBronze, kTrim | kGem | kGlow, kAmber},
};

// Half width of the torso at row y (centre between columns 11 and 12).
double torsoHalf(int y) {
  // One entry for each row from 3 to 16. Outside them the result is -1, which no distance can be
  // within, so callers skip the row. Row 7 gives 7, which fills columns 5 to 18.
  static constexpr double kRows[] = {4, 5, 6, 6.5, 7, 7, 6.5, 6.5, 6, 6, 5.5, 5.5, 5.5, 6};
  return y >= 3 && y <= 16 ? kRows[y - 3] : -1;
}

// Body shade by column: lit from the left, with a bright band left of centre.
uint32_t bodyShade(const Ramp& r, double dx) {
  // The far left is a step darker than the band beside it, so the body looks round: dx = -5.5
  // gives r[2], -4.5 gives r[3] and 5.5 gives r[0].
  if (dx < -5) return r[2];
  if (dx < -2) return r[3];
  if (dx < 1.5) return r[2];
  if (dx < 4.5) return r[1];
  return r[0];
}

void torso(IconCanvas& cv, const ArmourArt& a, int bottom) {
  // The limit of 16 matches the end of the width table; a smaller bottom gives a shorter garment.
  for (int y = 3; y <= bottom && y <= 16; ++y)
    for (int x = 0; x < 24; ++x) {
      const double dx = x + 0.5 - 12;
      if (std::abs(dx) > torsoHalf(y)) continue;
      // Leaves columns 9 to 14 open in the top two rows.
      if (y <= 4 && std::abs(dx) < 2.6) continue;  // neck
      cv.put(x, y, bodyShade(a.body, dx));
    }
  // collar and a chest line
  for (int x = 9; x <= 14; ++x) cv.put(x, 5, a.body[0]);
  // The line skips columns 11 and 12, so it reads as two breast plates.
  for (int x = 8; x <= 15; ++x)
    if (x != 11 && x != 12) cv.put(x, 10, a.body[1]);
}

// Draws an ellipse with half axes rx and ry over each shoulder, centred on x = 5 and x = 19. Both
// use the same light direction, so the right one is not a mirror image of the left.
void pauldrons(IconCanvas& cv, const ArmourArt& a, double rx, double ry) {
  for (int side : {-1, 1}) {
    const double cx = 12 + side * 7.0, cy = 6.5;
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 24; ++x) {
        const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
        if (dx * dx + dy * dy > 1) continue;
        const double lit = -dx * 0.8 - dy;
        cv.put(x, y, lit > 0.6 ? a.body[3] : lit > -0.1 ? a.body[2] : lit > -0.7 ? a.body[1] : a.body[0]);
        // The lower rim replaces the shade just written, so it has to come second.
        if (dy > 0.55) cv.put(x, y, (a.marks & kTrim) ? a.trim[2] : a.body[0]);
      }
  }
}

// Fills rows y and y + 1. The strap colour is passed in, but the buckle takes the armour's own
// trim. Placed at row 15 it ends at 16, which is why the tassets start at 17.
void belt(IconCanvas& cv, const ArmourArt& a, int y, const Ramp& r) {
  for (int x = 6; x <= 17; ++x) {
    cv.put(x, y, r[x < 12 ? 2 : 1]);
    cv.put(x, y + 1, r[x < 12 ? 1 : 0]);
  }
  cv.rect(11, y, 12, y + 1, a.trim[3]);
}

void tassets(IconCanvas& cv, const ArmourArt& a, int from, int to) {
  for (int y = from; y <= to; ++y)
    for (int x = 0; x < 24; ++x) {
      const double dx = x + 0.5 - 12;
      // The skirt widens by about a pixel on each side every three rows. Skipping |dx| < 1 below
      // leaves a slit at columns 11 and 12.
      const double half = 5.5 + (y - from) * 0.35;
      if (std::abs(dx) > half || std::abs(dx) < 1) continue;
      uint32_t c = bodyShade(a.body, dx);
      if ((y - from) % 2 == 1) c = a.body[1];
      // The hem overrides both the body shade and the darker odd rows, so this test stays last.
      if (y == to) c = (a.marks & kTrim) ? a.trim[2] : a.body[0];
      cv.put(x, y, c);
    }
}

void chestGem(IconCanvas& cv, const Ramp& g, int y) {
  // Fills a 2 x 2 stone, then replaces its upper left pixel with a highlight and its lower right
  // one with shadow.
  cv.rect(11, y, 12, y + 1, g[1]);
  cv.put(11, y, g[3]);
  cv.put(12, y + 1, g[0]);
}

// Recolours pixels that are already there, so it must follow torso(). It stops at row 14, just
// above the belt.
void trimEdges(IconCanvas& cv, const ArmourArt& a) {
  for (int y = 4; y <= 14; ++y) {
    const double h = torsoHalf(y);
    // Turns the half width into the outermost columns: h = 7 gives l = 5 and r = 18.
    const int l = int(std::floor(12 - h + 0.5)), r = int(std::ceil(12 + h - 0.5)) - 1;
    cv.put(l, y, a.trim[2]);
    cv.put(r, y, a.trim[1]);
  }
  for (int x = 9; x <= 14; ++x) cv.put(x, 5, a.trim[2]);
}

// Paints one garment from back to front. Later parts overwrite earlier ones, so the order of calls
// within a case decides what stays visible.
void drawArmour(IconCanvas& cv, const ArmourArt& a) {
  switch (a.style) {
    case Style::Leather:
      torso(cv, a, 16);
      pauldrons(cv, a, 2.6, 2.2);
      // The cord zigzags: column 11 on even rows, column 12 on the odd row below.
      for (int y = 6; y <= 13; y += 2) {  // lacing
        cv.put(11, y, a.trim[0]);
        cv.put(12, y + 1, a.trim[0]);
      }
      belt(cv, a, 15, kWood);
      tassets(cv, a, 17, 19);
      break;
    case Style::Plate:
    case Style::Knight:
      torso(cv, a, 16);
      pauldrons(cv, a, 3.6, 3.0);
      // Coming after the pauldrons, the trim line stays visible where they overlap the torso.
      if (a.marks & kTrim) trimEdges(cv, a);
      belt(cv, a, 15, (a.marks & kTrim) ? a.trim : kLeather);
      tassets(cv, a, 17, 21);
      if (a.style == Style::Knight) {  // cross on the breast
        cv.rect(11, 6, 12, 13, a.trim[2]);
        cv.rect(9, 8, 14, 9, a.trim[2]);
        // Lightens the left column of the upright last, because the crossbar has just painted over
        // part of it.
        cv.rect(11, 6, 11, 13, a.trim[3]);
      }
      break;
    case Style::FullPlate:
      torso(cv, a, 16);
      pauldrons(cv, a, 4.2, 3.4);
      // Fills the neck opening that torso() leaves and covers its collar line. Trim, when set,
      // then recolours row 5.
      for (int y = 3; y <= 5; ++y)  // gorget
        for (int x = 9; x <= 14; ++x) cv.put(x, y, a.body[x < 12 ? 2 : 1]);
      if (a.marks & kTrim) trimEdges(cv, a);
      belt(cv, a, 15, (a.marks & kTrim) ? a.trim : a.body);
      tassets(cv, a, 17, 22);
      break;
    case Style::Scale:
      torso(cv, a, 16);
      pauldrons(cv, a, 3.4, 2.8);
      // Marks every fourth column on even rows, shifted by two on alternate ones: row 6 gets
      // columns 6, 10 and 14, row 8 gets 8, 12 and 16. The filled test keeps the pattern on the
      // armour.
      for (int y = 6; y <= 14; ++y)
        for (int x = 6; x <= 17; ++x)
          if (cv.filled(x, y) && (x + (y / 2 % 2) * 2) % 4 == 0 && y % 2 == 0) cv.put(x, y, a.body[0]);
      if (a.marks & kTrim) trimEdges(cv, a);
      belt(cv, a, 15, (a.marks & kTrim) ? a.trim : kLeather);
      tassets(cv, a, 17, 20);
      break;
    case Style::Spike:
      torso(cv, a, 16);
      pauldrons(cv, a, 3.6, 3.0);
      for (int side : {-1, 1})
        for (int k = 0; k < 3; ++k) {
          // Gives columns 17, 19 and 21 on the right and 6, 4 and 2 on the left; the extra -1
          // mirrors them about the line between columns 11 and 12.
          const int x = 12 + side * (5 + k * 2) - (side < 0 ? 1 : 0);
          cv.put(x, 2, a.body[3]);
          cv.put(x, 1, a.body[2]);
          // The middle spike reaches row 0. For the other two this rewrites row 1 in the brighter
          // shade as their tip.
          cv.put(x, 0 + (k == 1 ? 0 : 1), a.body[3]);
        }
      if (a.marks & kTrim) trimEdges(cv, a);
      belt(cv, a, 15, (a.marks & kTrim) ? a.trim : kLeather);
      tassets(cv, a, 17, 21);
      break;
    case Style::Samurai:
      torso(cv, a, 16);
      for (int side : {-1, 1})  // square shoulder plates
        for (int y = 4; y <= 11; ++y)
          for (int k = 0; k < 4; ++k) {
            // The plates move one column inward after four rows: the left one covers columns 1 to
            // 4, then 2 to 5.
            const int x = side < 0 ? 1 + k + (y - 4) / 4 : 22 - k - (y - 4) / 4;
            cv.put(x, y, y % 2 ? a.body[1] : a.body[2]);
          }
      // The skirt does not exist yet, so the filled test limits this pass to torso and shoulder
      // plates.
      for (int y = 7; y <= 21; y += 2)  // lacing rows
        for (int x = 0; x < 24; ++x)
          if (cv.filled(x, y) && x % 3 == 0) cv.put(x, y, a.trim[2]);
      belt(cv, a, 15, kCordRed);
      tassets(cv, a, 17, 21);
      // The skirt's own lacing, possible only after tassets(). It sits one column over from the
      // rows above.
      for (int y = 18; y <= 21; y += 2)
        for (int x = 0; x < 24; ++x)
          if (cv.filled(x, y) && x % 3 == 1) cv.put(x, y, a.trim[2]);
      break;
    case Style::Half:
      // The torso ends at row 14, directly above the belt, and there is no skirt below it.
      torso(cv, a, 14);
      for (int y = 3; y <= 6; ++y) {  // straps over the shoulders
        cv.put(7, y, kLeather[1]);
        cv.put(16, y, kLeather[1]);
      }
      if (a.marks & kTrim) trimEdges(cv, a);
      belt(cv, a, 15, (a.marks & kTrim) ? a.trim : kLeather);
      break;
    case Style::Robe:
      // The hood goes first, as the gown covers most of its lower rows. In row 5 it is a pixel
      // wider on each side and shows behind the shoulders.
      for (int y = 1; y <= 5; ++y)  // hood, down behind the shoulders
        for (int x = 0; x < 24; ++x) {
          const double dx = x + 0.5 - 12;
          if (std::abs(dx) <= 1.5 + (y - 1) * 1.1) cv.put(x, y, dx < 0 ? a.body[1] : a.body[0]);
        }
      for (int y = 4; y <= 22; ++y)
        for (int x = 0; x < 24; ++x) {
          const double dx = x + 0.5 - 12;
          // Shoulders widen quickly down to row 6, then the gown flares slowly, from 6.5 at row 7
          // to 9.8 at row 22.
          const double half = y < 7 ? 4.5 + (y - 4) * 0.7 : 6.5 + (y - 7) * 0.22;
          if (std::abs(dx) > half) continue;
          uint32_t c = bodyShade(a.body, dx);
          // Starts at row 13, just under the sash that is drawn at rows 11 and 12.
          if (std::abs(dx) < 1 && y > 12) c = a.trim[y % 2 ? 2 : 1];  // embroidered front
          cv.put(x, y, c);
        }
      for (int side : {-1, 1})  // sleeves, wide at the cuff
        for (int y = 6; y <= 15; ++y)
          for (int k = 0; k <= (y - 6) / 3 + 1; ++k) {
            // The outer edge moves out a pixel every three rows while the inner edge stays put:
            // the left sleeve covers columns 4 and 5 at row 6, and 1 to 5 at row 15.
            const int x = side < 0 ? 4 - (y - 6) / 3 + k : 19 + (y - 6) / 3 - k;
            const bool inner = k == (y - 6) / 3 + 1;  // fold against the body
            cv.put(x, y, y >= 14 ? a.trim[2] : inner ? kRobe[0] : side < 0 ? a.body[3] : a.body[1]);
          }
      for (int x = 9; x <= 14; ++x) cv.put(x, 5, a.trim[2]);  // collar
      cv.rect(10, 4, 13, 4, a.body[0]);
      belt(cv, a, 11, a.trim);
      for (int x = 0; x < 24; ++x)  // hem
        if (cv.filled(x, 22)) cv.put(x, 22, a.trim[1]);
      break;
    case Style::Cape:
      for (int y = 3; y <= 22; ++y)
        for (int x = 0; x < 24; ++x) {
          const double dx = x + 0.5 - 12;
          // rounded shoulders, then a flare; the hem waves
          const double half = y < 7 ? 5 + (y - 3) * 1.1 : 9.4 + (y - 7) * 0.12;
          if (std::abs(dx) > half) continue;
          if (y >= 21 && (x / 3) % 2 == (y == 22 ? 0 : 2)) continue;
          if (y == 22 && (x / 3) % 2 == 0) continue;
          // Half the width of the opening: nothing above row 8, 0.8 there and about 4.7 at the
          // hem.
          const double open = y < 8 ? 0 : 0.8 + (y - 8) * 0.28;  // the cape parts in front
          uint32_t c = bodyShade(a.body, dx);
          // The lining shows inside the opening, with a lighter strip about a pixel wide next to
          // the cloth.
          if (std::abs(dx) < open) c = std::abs(dx) < open - 1 ? kRobe[0] : kRobe[1];
          // The remainder scatters the glints without random numbers, so the icon is the same on
          // every run. Pixel (9, 10) gives 27 + 50 = 77, a multiple of 11, and is lit.
          if (std::abs(dx) >= open && (x * 3 + y * 5) % 11 == 0) c = a.body[3];  // crystal glints
          cv.put(x, y, c);
        }
      cv.rect(8, 4, 15, 5, a.trim[1]);  // collar
      cv.rect(10, 5, 13, 6, a.trim[2]);  // clasp
      cv.put(11, 5, a.trim[3]);
      break;
    case Style::Belted:
      torso(cv, a, 16);
      pauldrons(cv, a, 3.6, 3.0);
      for (int side : {-1, 1}) {
        cv.put(12 + side * 7 - (side < 0 ? 1 : 0), 2, a.body[3]);
        cv.put(12 + side * 7 - (side < 0 ? 1 : 0), 1, a.body[2]);
      }
      // Four rows deep, this takes the place of belt() and ends at row 16, so the skirt again
      // follows at 17.
      for (int y = 13; y <= 16; ++y)  // the great belt
        for (int x = 5; x <= 18; ++x) cv.put(x, y, y == 13 ? a.trim[3] : a.trim[y == 16 ? 0 : 2]);
      cv.rect(10, 13, 13, 16, a.trim[1]);
      cv.rect(11, 14, 12, 15, a.body[0]);
      tassets(cv, a, 17, 21);
      break;
  }
  // Set last so that nothing covers the stone. The row depends on the style: on the cape it lands
  // on the clasp, on the robe just under the collar.
  if (a.marks & kGem) chestGem(cv, a.gem, a.style == Style::Robe ? 6 : a.style == Style::Cape ? 5 : 7);
}

}  // namespace

// Each icon is outlined before its glow and twinkles are added, so the effects are not part of the
// outlined shape.
void drawArmourSheet(Image& sheet) {
  for (const auto& a : kArt) {
    IconCanvas cv;
    drawArmour(cv, a);
    cv.outline();
    if (a.marks & kGlow) cv.glow(a.gem[2], 110);
    if (a.marks & kTwinkle) cv.twinkle(2, a.gem[3]);
    cv.blitTo(sheet, a.cx, a.cy);
  }
}

}  // namespace zen::item_art
