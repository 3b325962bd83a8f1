/*
 * Paints a field block's ground and walls as pixel art from its tile layout and theme, and also
 * paints cloudy skies and enlarges finished art by whole pixels. A theme selects a palette and a
 * wall kind; the painter then decides each pixel from whether it and its neighbours are wall, plus
 * hashed noise seeded by the block's clip name. No pixel reads back another pixel's colour, so the
 * scan order does not matter, but the order of the overrides within one pixel does: later rules,
 * such as the outline, win over earlier ones.
 */
#include "assets/field/BlockArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "assets/field/BlockLayout.h"
#include "assets/field/FieldNoise.h"

namespace zen {

namespace {

// Several themes share one kind and differ only in colour: Meadow, Forest and Snow all grow Trees.
// Each kind needs its own case in the switch of paint, because a wall pixel that no case colours
// keeps 0 and comes out transparent.
enum class WallKind { Trees, Rocks, Water, Lava, Bricks, Crystals, Void, Stars };

// The wall shades are read by each kind in its own way. Stars, for one, takes wall[0] as a bright
// rim and wall[1] as the dark band inside it, so its entries do not run from dark to light.
struct Look {
  uint32_t ground[4];  // shadow, dark, mid, light
  uint32_t wall[4];    // outline, dark, mid, light
  uint32_t accent[2];
  WallKind kind;
};

// The switch has no default, so a compiler that warns about unhandled enum values can point at a
// theme without a palette. Room, and a value outside the enum, leave the switch and get the plain
// grey look at the end.
Look lookOf(BlockTheme t) {
  switch (t) {
    case BlockTheme::Meadow:
      return {{0xFF3E7B2E, 0xFF5FA83A, 0xFF72BE45, 0xFF8ED35A}, {0xFF10240F, 0xFF23532A, 0xFF2F7236, 0xFF4A9A45}, {0xFFF4E26B, 0xFFE86A8A}, WallKind::Trees};
    case BlockTheme::Forest:
      return {{0xFF2F5A25, 0xFF447A30, 0xFF538E38, 0xFF66A443}, {0xFF08160B, 0xFF163D1E, 0xFF1F5A2A, 0xFF2F7A38}, {0xFFC8E070, 0xFFF0F0F0}, WallKind::Trees};
    case BlockTheme::Highland:
      return {{0xFF5E4F33, 0xFF8C7A4E, 0xFF9E8C5A, 0xFFB3A36C}, {0xFF1E1A17, 0xFF5C5048, 0xFF7D7064, 0xFFA89C8E}, {0xFFCFD86A, 0xFF6E9A3E}, WallKind::Rocks};
    case BlockTheme::Desert:
      return {{0xFFA88545, 0xFFD9B56B, 0xFFE6C57E, 0xFFF2D898}, {0xFF3A2214, 0xFF8A5A34, 0xFFA8744A, 0xFFC99466}, {0xFF5E8C3A, 0xFFE8E0C0}, WallKind::Rocks};
    case BlockTheme::Oasis:
      return {{0xFFA88545, 0xFFD9B56B, 0xFFE6C57E, 0xFFF2D898}, {0xFF0E2A4E, 0xFF1F5B99, 0xFF2F7CC4, 0xFF6FB3E8}, {0xFFE8F4FF, 0xFF5E8C3A}, WallKind::Water};
    case BlockTheme::Swamp:
      return {{0xFF2E3C20, 0xFF50633A, 0xFF5E7444, 0xFF6F8752}, {0xFF0C1610, 0xFF22402F, 0xFF2E5640, 0xFF4F7A5A}, {0xFFA8C070, 0xFFD0D890}, WallKind::Water};
    case BlockTheme::Snow:
      return {{0xFF8FA4BA, 0xFFCBD8E6, 0xFFDDE7F1, 0xFFF2F6FB}, {0xFF0C1C20, 0xFF24484A, 0xFF33655F, 0xFFDDEBF2}, {0xFFA0C8E8, 0xFFFFFFFF}, WallKind::Trees};
    case BlockTheme::Volcano:
      return {{0xFF231C1C, 0xFF4A3E3A, 0xFF5A4C46, 0xFF6C5C54}, {0xFF2A0804, 0xFFB8300A, 0xFFE8601A, 0xFFFFC040}, {0xFFFF8A30, 0xFF8A7A70}, WallKind::Lava};
    case BlockTheme::Ruins:
      return {{0xFF4A5A3A, 0xFF7E8C66, 0xFF8C9A72, 0xFF9CAA80}, {0xFF1A1712, 0xFF3E382C, 0xFF8A7C62, 0xFFA8987A}, {0xFFE8E070, 0xFFB0B090}, WallKind::Bricks};
    case BlockTheme::Beach:
      return {{0xFFB89858, 0xFFE3C88A, 0xFFEED79C, 0xFFF7E6B6}, {0xFF0A2E52, 0xFF1E6FA8, 0xFF2E93CC, 0xFF7CC8EE}, {0xFFFFFFFF, 0xFFE89A7A}, WallKind::Water};
    case BlockTheme::Cave:
      return {{0xFF221E2A, 0xFF4A4254, 0xFF564C62, 0xFF645A72}, {0xFF060408, 0xFF221C2A, 0xFF362E42, 0xFF4E4560}, {0xFF8AD0E0, 0xFF6A5A80}, WallKind::Rocks};
    case BlockTheme::Causeway:
      return {{0xFF55432C, 0xFF8C7048, 0xFF9C7E52, 0xFFB0905E}, {0xFF08283C, 0xFF1A5878, 0xFF287898, 0xFF70B8D0}, {0xFFFFFFFF, 0xFF5A4430}, WallKind::Water};
    case BlockTheme::Glacier:
      return {{0xFF6F96B4, 0xFFA8C8E0, 0xFFBCD8EC, 0xFFD8ECF8}, {0xFF142A44, 0xFF4A7AA8, 0xFF6E9CC8, 0xFFC8E8FF}, {0xFFFFFFFF, 0xFF90C0E0}, WallKind::Crystals};
    case BlockTheme::Crystal:
      return {{0xFF2E2442, 0xFF54446E, 0xFF62517E, 0xFF72608E}, {0xFF120A22, 0xFF6A3AA8, 0xFF9A62D8, 0xFFD8B0FF}, {0xFF80F0FF, 0xFFF0D0FF}, WallKind::Crystals};
    case BlockTheme::Dungeon:
      return {{0xFF26242E, 0xFF4E4C5A, 0xFF5A5866, 0xFF666474}, {0xFF0C0A0E, 0xFF2A2430, 0xFF7A6450, 0xFF947A60}, {0xFFE0B040, 0xFF8A8494}, WallKind::Bricks};
    case BlockTheme::Tower:
      return {{0xFF221F2C, 0xFF433E52, 0xFF4E485E, 0xFF5A546C}, {0xFF08060C, 0xFF1E1828, 0xFF5A4A70, 0xFF72608A}, {0xFFFF9040, 0xFF9A90B0}, WallKind::Bricks};
    case BlockTheme::Astral:
      return {{0xFF201C40, 0xFF3E3670, 0xFF4A4084, 0xFF5A4E98}, {0xFF6048B0, 0xFF05040C, 0xFF0C0A1E, 0xFF141030}, {0xFFFFE080, 0xFF80FFD0}, WallKind::Stars};
    case BlockTheme::Inferno:
      return {{0xFF140C10, 0xFF2E2024, 0xFF38282C, 0xFF443034}, {0xFF300604, 0xFFC0200A, 0xFFF05A14, 0xFFFFD050}, {0xFFFF7030, 0xFF705058}, WallKind::Lava};
    case BlockTheme::Sky:
      // The two zero shades are never read: Void colours only its rim, from wall[0] and wall[1],
      // and leaves the rest transparent.
      return {{0xFF4E8A3E, 0xFF6EAA4E, 0xFF84C05C, 0xFF9ED470}, {0xFFF4F8FF, 0xFFD8E6F8, 0, 0}, {0xFFF8E070, 0xFFFFFFFF}, WallKind::Void};
    case BlockTheme::Room:
      break;
  }
  return {{0xFF808080, 0xFF909090, 0xFFA0A0A0, 0xFFB0B0B0}, {0xFF000000, 0xFF404040, 0xFF606060, 0xFF808080}, {0xFFFFFFFF, 0xFFFFFFFF}, WallKind::Rocks};
}

constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Thresholds run from 1/32 to 31/32 and never reach 0 or 1, so adding one before truncating to int
// moves a value up by at most one step. Over a 4 x 4 block the share of raised pixels follows the
// fraction.
double bayer(int32_t x, int32_t y) { return (kBayer[y & 3][x & 3] + 0.5) / 16.0; }

// Nearest and second-nearest jittered feature points, one per tile: the cells of canopies,
// boulders and crystals.
struct Cells {
  // The huge start values let the first point found become the nearest and push 1e9 into f2, which
  // the later points then replace. dx and dy run from the nearest point to the pixel, so both are
  // negative up and to the left of it.
  double f1 = 1e9, f2 = 1e9, dx = 0, dy = 0;
};

// Looks at the points of the pixel's own tile and its eight neighbours. A small f2 - f1 means the
// pixel is almost as close to a second point, which is how callers find the seams between cells.
// ax and ay must not be negative, since the division truncates towards zero.
Cells worley(int32_t ax, int32_t ay, int32_t tile, uint32_t seed) {
  Cells c;
  const int32_t tx = ax / tile, ty = ay / tile;
  for (int32_t j = ty - 1; j <= ty + 1; ++j)
    for (int32_t i = tx - 1; i <= tx + 1; ++i) {
      const uint32_t h = fieldHash(i, j, seed);
      const double px = i * tile + (h & 0xFF) / 255.0 * tile, py = j * tile + ((h >> 8) & 0xFF) / 255.0 * tile;
      const double dx = ax + 0.5 - px, dy = ay + 0.5 - py, d = std::sqrt(dx * dx + dy * dy);
      if (d < c.f1) {
        c.f2 = c.f1;
        c.f1 = d, c.dx = dx, c.dy = dy;
      } else if (d < c.f2) {
        c.f2 = d;
      }
    }
  return c;
}

}  // namespace

Image BlockArt::paint(const BlockDesign& design) {
  const BlockLayout& layout = BlockLayout::of(design);
  const Look look = lookOf(design.theme);
  const int32_t w = design.width() / ArtScale, h = design.height() / ArtScale;
  const int32_t tileArt = BlockLayout::TileSize / ArtScale;
  const uint32_t seed = fieldSeed(design.clipName);
  // Negative coordinates are sent to tile -1 by hand: plain division would turn pixel -1 into tile
  // 0 and repeat the first row or column beyond the border.
  const auto wallAt = [&](int32_t x, int32_t y) {
    return layout.wallTile(x < 0 ? -1 : x / tileArt, y < 0 ? -1 : y / tileArt);
  };
  // Each pixel asks about its neighbours' tiles up to six pixels away: the answers for every
  // pixel and the margin around the art those reach, looked up once.
  constexpr int32_t kLeft = 2, kTop = 2, kRight = 2, kBottom = 6;
  const int32_t mw = w + kLeft + kRight, mh = h + kTop + kBottom;
  std::vector<uint8_t> walls(std::size_t(std::max(mw, 0)) * std::size_t(std::max(mh, 0)));
  for (int32_t y = 0; y < mh; ++y)
    for (int32_t x = 0; x < mw; ++x) walls[std::size_t(y) * mw + x] = wallAt(x - kLeft, y - kTop);
  // A question beyond the stored margin goes to the layout itself, so a longer reach stays correct
  // and only costs more.
  const auto wall = [&](int32_t x, int32_t y) {
    const int32_t mx = x + kLeft, my = y + kTop;
    if (mx < 0 || my < 0 || mx >= mw || my >= mh) return wallAt(x, y);
    return walls[std::size_t(my) * mw + mx] != 0;
  };
  Image img(w, h, 0);
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      uint32_t colour = 0;
      if (!wall(x, y)) {
        const double n = 0.7 * valueNoise(x / 9.0, y / 9.0, seed + 11) + 0.3 * valueNoise(x / 3.0, y / 3.0, seed + 12);
        // For n = 0.5 the sum lies between 1.03 and 1.97, so the shade is 1 everywhere. For n =
        // 0.6 it passes 2 at the five highest of the sixteen thresholds, which mixes the light
        // shade in. Shade 0 maps to ground[1], as ground[0] is kept for shadows and details.
        const int shade = std::clamp(int(n * 3.0 + bayer(x, y) - 0.5), 0, 2);
        colour = look.ground[1 + shade];
        // Walls cast their shadow down and to the right.
        if (wall(x, y - 1) || wall(x - 1, y - 1) || (wall(x, y - 2) && ((x + y) & 1))) colour = look.ground[0];
        // Small details, each kept inside its own ground tile.
        const int32_t tx = x / tileArt, ty = y / tileArt, lx = x % tileArt, ly = y % tileArt;
        // One hash per tile, so all pixels of a tile agree on its detail. About one tile in six
        // gets one, in the 3 x 3 square from local pixel (1, 1); other bits of the hash choose
        // which. It is drawn after the shadow and covers it.
        const uint32_t hd = fieldHash(tx, ty, seed + 13);
        if (hd % 6 == 0 && lx >= 1 && lx <= 3 && ly >= 1 && ly <= 3) {
          const int32_t px = lx - 1, py = ly - 1;
          switch ((hd >> 8) % 3) {
            case 0:  // flower
              // True for the four pixels beside the centre, which form a plus of petals.
              if ((px == 1) != (py == 1)) colour = look.accent[0];
              else if (px == 1 && py == 1) colour = look.accent[1];
              break;
            case 1:  // tuft
              if ((py == 2 && px != 1) || (py == 1 && px == 1)) colour = look.ground[0];
              else if (py == 0 && px == 1) colour = look.ground[3];
              break;
            default:  // pebble
              if (py == 1 && px < 2) colour = look.ground[3];
              else if (py == 2 && px < 2) colour = look.ground[0];
              break;
          }
        }
        img.set(x, y, colour);
        continue;
      }
      // Wall pixels with ground on one of their four sides. The kinds test this last, so the
      // outline stays unbroken over whatever texture was chosen before.
      const bool edge = !wall(x - 1, y) || !wall(x + 1, y) || !wall(x, y - 1) || !wall(x, y + 1);
      int32_t below = 0;  // art pixels down to the ground, up to 5
      while (below < 5 && wall(x, y + below + 1)) ++below;
      // True when the ground starts within five pixels below, which makes this pixel part of the
      // wall's visible front. With ground from row 21, row 18 has below = 2 and row 20 has below =
      // 0.
      const bool face = below < 5 && wall(x, y + below + 1) == false;
      switch (look.kind) {
        case WallKind::Trees: {
          const Cells c = worley(x, y, tileArt, seed + 21);
          const double r = 3.4;
          // The crown is lit from the upper left: dx + dy below -1.87 is light and above 2.55
          // dark. Pixels beyond the radius or near a seam are dark too, which separates
          // neighbouring crowns.
          if (c.f1 > r) colour = look.wall[1];
          else if (c.dx + c.dy < -r * 0.55) colour = look.wall[3];
          else if (c.dx + c.dy > r * 0.75 || c.f2 - c.f1 < 0.7) colour = look.wall[1];
          else colour = look.wall[2];
          // The lowest row is outlined just after this, so the brown trunk, one column per tile,
          // shows in the row above it.
          if (face && below <= 1) colour = (x % tileArt == 2) ? 0xFF4A3320 : look.wall[0];
          if (edge) colour = look.wall[0];
          break;
        }
        case WallKind::Rocks: {
          // Cells one pixel larger than a tile keep the boulders from lining up with the tile
          // grid.
          const Cells c = worley(x, y, tileArt + 1, seed + 22);
          if (c.f2 - c.f1 < 0.9) colour = look.wall[0];
          else if (c.dx + c.dy < -1.6) colour = look.wall[3];
          else if (c.dx + c.dy > 1.4) colour = look.wall[1];
          else colour = look.wall[2];
          if (face && below <= 2) colour = below == 0 ? look.wall[0] : look.wall[1];
          if (edge) colour = look.wall[0];
          break;
        }
        case WallKind::Water:
        case WallKind::Lava: {
          const double n = valueNoise(x / 7.0, y / 5.0, seed + 23);
          colour = n > 0.62 ? look.wall[1] : look.wall[2];
          // Hashing x / 4 with the full y gives streaks four pixels wide and one high.
          const uint32_t hw = fieldHash(x / 4, y, seed + 24);
          if (hw % 23 == 0 || (hw % 23 == 1 && n < 0.45)) colour = look.wall[3];
          const bool nearShore = !wall(x - 2, y) || !wall(x + 2, y) || !wall(x, y - 2) || !wall(x, y + 2);
          if (look.kind == WallKind::Water) {
            if (nearShore) colour = look.wall[3];
            if (edge) colour = 0xFFEFF7FF;  // foam
          } else {
            if (hw % 41 == 2) colour = look.wall[3];
            if (nearShore) colour = look.wall[1];
            if (edge) colour = look.wall[0];
          }
          break;
        }
        case WallKind::Bricks: {
          if (face && below <= 3) {
            // The wall's front, in courses of brick.
            const bool mortar = (y % 3 == 0) || ((x + (y / 3 % 2) * 3) % 6 == 0);
            colour = mortar ? look.wall[0] : ((fieldHash(x / 6, y / 3, seed) & 3) == 0 ? look.wall[3] : look.wall[2]);
          } else {
            // The top of the wall, seen from above: dark slabs.
            const bool seam = (x % 10 == 0) || (y % 10 == 0);
            colour = seam ? look.wall[0] : look.wall[1];
          }
          if (edge) colour = look.wall[0];
          break;
        }
        case WallKind::Crystals: {
          const Cells c = worley(x, y, tileArt + 2, seed + 26);
          if (c.f2 - c.f1 < 0.8) colour = look.wall[3];
          else if (c.dx < 0 && c.dy < 0) colour = look.wall[2];
          else if (c.dx >= 0 && c.dy < 0) colour = (x + y) & 1 ? look.wall[2] : look.wall[1];
          else colour = look.wall[1];
          if (face && below == 0) colour = look.wall[0];
          if (edge) colour = look.wall[0];
          break;
        }
        case WallKind::Stars: {
          const uint32_t hs = fieldHash(x, y, seed + 27);
          colour = valueNoise(x / 12.0, y / 12.0, seed + 28) > 0.6 ? look.wall[3] : look.wall[2];
          if (hs % 61 == 0) colour = 0xFFFFFFFF;
          else if (hs % 61 == 1) colour = 0xFFB0A0FF;
          if (!edge && (!wall(x - 2, y) || !wall(x + 2, y) || !wall(x, y - 2) || !wall(x, y + 2))) colour = look.wall[1];
          if (edge) colour = look.wall[0];
          break;
        }
        case WallKind::Void: {
          colour = 0;  // the sky shows through
          if (!wall(x - 2, y) || !wall(x + 2, y) || !wall(x, y - 2) || !wall(x, y + 2)) colour = look.wall[1];
          if (edge) colour = look.wall[0];
          break;
        }
      }
      img.set(x, y, colour);
    }
  }
  return img;
}

// Four flat blues, deepest at the top, with dithered borders. Halfway down, 1.5 plus 0.9 times the
// threshold reaches 2 for seven pixels in sixteen, so the second and third blues mix there.
Image BlockArt::paintSky(int32_t width, int32_t height, uint32_t seed) {
  const uint32_t tops[4] = {0xFF7EB6EE, 0xFF94C6F2, 0xFFACD4F6, 0xFFC6E2FA};
  Image img(width, height, 0xFFFFFFFF);
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) {
      // The max keeps a sky one row high from dividing zero by zero.
      const double t = double(y) / std::max(1, height - 1);
      const int band = std::clamp(int(t * 3.0 + bayer(x, y) * 0.9), 0, 3);
      uint32_t colour = tops[band];
      // Dividing x by more than y stretches the noise sideways into flat clouds. Values from 0.64
      // to 0.68 give them a pale border.
      const double cloud = 0.6 * valueNoise(x / 22.0, y / 10.0, seed) + 0.4 * valueNoise(x / 8.0, y / 5.0, seed + 1);
      if (cloud > 0.68) colour = 0xFFFFFFFF;
      else if (cloud > 0.64) colour = 0xFFE4EEFA;
      img.set(x, y, colour);
    }
  return img;
}

// Widens each source row once, then copies the finished row down factor - 1 times: with factor 2,
// a b c becomes a a b b c c on two rows. Colours are never blended, so the pixel edges stay hard.
// factor must be at least 1.
Image BlockArt::enlarge(const Image& art, int32_t factor) {
  Image big(art.width * factor, art.height * factor, 0);
  for (int32_t y = 0; y < art.height; ++y) {
    const uint32_t* src = &art.pixels[std::size_t(y) * art.width];
    uint32_t* first = &big.pixels[std::size_t(y) * factor * big.width];
    for (int32_t x = 0; x < art.width; ++x) std::fill_n(first + std::size_t(x) * factor, factor, src[x]);
    for (int32_t r = 1; r < factor; ++r) std::copy_n(first, big.width, first + std::size_t(r) * big.width);
  }
  return big;
}

}  // namespace zen
