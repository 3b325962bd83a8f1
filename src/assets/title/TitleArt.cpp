/*
 * Draws the title screen's pictures pixel by pixel and builds its stat clips from text fields and
 * vector plates. The backdrop is painted back to front on one canvas, so later steps cover, and in
 * one case read back, what earlier ones left. The logos start as a Mask of square blocks, which
 * paintLetters turns into fill, rim, outline and shadow. registerAll gives the registry a maker
 * for each listed name, and picture and clip choose the drawing function by that name. Seeds are
 * fixed in the code, so the shapes do not depend on when or how often they are made.
 */
#include "assets/title/TitleArt.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/AssetRegistry.h"
#include "assets/field/FieldNoise.h"
#include "assets/style/Palette.h"
#include "assets/style/PixelCanvas.h"
#include "assets/style/SeededRandom.h"
#include "assets/style/Terrain.h"
#include "platform/display/Make.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"

namespace zen {
namespace {

constexpr int kW = 640, kH = 1080;
// The sky ends here and the far range stands on it, so both move with this value. The moon, castle
// and meadow sit at rows of their own and would stay behind.
constexpr int kHorizon = 600;  // where the far mountains meet the sky

// --- Backdrop -------------------------------------------------------------------------------

// Dusk: deep indigo overhead, violet, then a warm glow above the mountains. Bands are
// dithered into each other like the field's sky.
void sky(PixelCanvas& c) {
  const std::array<uint32_t, 6> bands = {rgb(14, 12, 40),  rgb(26, 22, 66),   rgb(48, 34, 96),
                                         rgb(86, 50, 118), rgb(150, 74, 120), rgb(224, 128, 104)};
  const int top = 0, bottom = kHorizon;
  // Six colours leave five spans of 120 rows. At y = 135, f is 1.125, so the row mixes bands 1 and
  // 2 with t = 0.125.
  const double span = double(bottom - top) / (bands.size() - 1);
  for (int y = top; y < bottom; ++y) {
    const double f = (y - top) / span;
    // The cap keeps bands[i + 1] inside the array even if f reached the last colour.
    const int i = std::min(int(f), int(bands.size()) - 2);
    const double t = f - i;
    for (int x = 0; x < kW; ++x) {
      // Four steps between two bands, chosen by an ordered 2 x 2 pattern.
      static constexpr double order[2][2] = {{0.125, 0.625}, {0.875, 0.375}};
      // t is cut to quarters and the remainder decides, pixel by pixel, whether to go up one. At y
      // = 135 the remainder is 0.5: on this odd row even columns need more than 0.875 and stay at
      // 0, odd ones need more than 0.375 and take 0.25, so half the row is a step further on.
      const double q = std::floor(t * 4) / 4 + (t * 4 - std::floor(t * 4) > order[y & 1][x & 1] ? 0.25 : 0);
      c.plot(x, y, Palette::mix(bands[std::size_t(i)], bands[std::size_t(i) + 1], std::min(q, 1.0)));
    }
  }
}

// Each star takes its draws in one order: x, y, brightness, then the chance of a cross. One draw
// more or less shifts every star after it.
void stars(PixelCanvas& c, SeededRandom& rng) {
  for (int i = 0; i < 260; ++i) {
    const int x = rng.range(0, kW - 1), y = rng.range(0, 420);
    const int b = rng.range(150, 255);
    const uint32_t col = rgb(b, b, std::min(255, b + 30));
    if (rng.chance(0.08)) {  // a bright one with a cross of light
      c.plot(x, y, rgb(255, 255, 236));
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) c.plot(x + dx, y + dy, withAlpha(col, 150));
    } else {
      // Dim stars are fainter in alpha too: brightness 150 gives alpha 140, and 255 gives 175.
      c.plot(x, y, withAlpha(col, 90 + b / 3));
    }
  }
}

void moon(PixelCanvas& c) {
  const int cx = 92, cy = 430, r = 30;
  for (int y = -r - 14; y <= r + 14; ++y)
    for (int x = -r - 14; x <= r + 14; ++x) {
      const double d = std::sqrt(double(x * x + y * y));
      // The halo fills only the ring outside the disc and fades linearly over 14 pixels: alpha is
      // near 40 at the rim, 20 at d = 37 and gone at 44, where the loops end.
      if (d > r && d < r + 14) c.plot(cx + x, cy + y, withAlpha(rgb(255, 220, 170), int(40 * (1 - (d - r) / 14))));
    }
  const Ramp m = Palette::fromBase(rgb(250, 226, 176));
  c.shadedEllipse(cx - r, cy - r, 2 * r, 2 * r, m);
  // Two craters.
  c.ellipse(cx - 12, cy - 6, 10, 8, m[1]);
  c.ellipse(cx + 6, cy + 10, 7, 5, m[1]);
}

// A ridge line from layered noise: height above the base at column x.
int ridge(int x, double amp, double freq, uint32_t seed) {
  // Four octaves are added, each with half the weight and 2.1 times the frequency of the one
  // before. The weights sum to 1.875, and dividing by that keeps amp the overall scale whatever
  // the number of octaves.
  double v = 0, a = 1, f = freq, sum = 0;
  for (int o = 0; o < 4; ++o) {
    // Each octave reads its own row of the noise with its own seed, so their bumps do not line up.
    v += a * valueNoise(x * f, 0.5 + o * 3.1, seed + uint32_t(o) * 131u);
    sum += a;
    a *= 0.5;
    f *= 2.1;
  }
  return int(amp * v / sum);
}

void mountains(PixelCanvas& c) {
  struct Layer {
    int base;
    double amp, freq;
    uint32_t color, snow;
    uint32_t seed;
  };
  const Layer layers[] = {
      {kHorizon, 190, 1 / 90.0, rgb(70, 56, 112), rgb(170, 150, 200), 11u},
      {kHorizon + 60, 140, 1 / 70.0, rgb(48, 42, 88), rgb(120, 110, 170), 23u},
  };
  // The far range comes first. The near one is painted over it down to the bottom of the picture,
  // so the array's order is the depth order.
  for (const auto& l : layers) {
    const Ramp r = Palette::fromBase(l.color);
    for (int x = 0; x < kW; ++x) {
      const int top = l.base - ridge(x, l.amp, l.freq, l.seed);
      // Slopes rising to the right face the light from the upper left, those falling lie in
      // shade; near the ridge only, lower down the slopes fade into the haze. The slope is the
      // column's, found once for it.
      const int rise = ridge(x + 5, l.amp, l.freq, l.seed) - ridge(x - 5, l.amp, l.freq, l.seed);
      for (int y = top; y < kH; ++y) {
        const int depth = y - top;
        uint32_t col = r[2];
        // The lit or shaded tone is solid for 40 rows and chequered with the middle tone for 12
        // more. A rise within 2 either way counts as flat. Below depth 70 every other pixel is
        // darkened.
        if (depth < 40 || (depth < 52 && ((x + y) & 1))) col = rise > 2 ? r[3] : rise < -2 ? r[1] : r[2];
        else if (depth > 70 && ((x + y) & 1)) col = r[1];
        // Snow lies only where the ridge climbs past 55% of amp: for the far range, more than 104
        // pixels above its base. The first seven rows are solid, the next three chequered into the
        // rock.
        if (y < top + 10 && top < l.base - int(l.amp * 0.55)) col = ((x + y) & 1) && y > top + 6 ? col : l.snow;
        c.plot(x, y, col);
      }
    }
  }
}

// The castle on the hill: a keep with three towers, its windows lit.
void castle(PixelCanvas& c) {
  const Ramp stone = Palette::fromBase(rgb(38, 30, 64));
  const uint32_t lamp = rgb(255, 206, 110);
  // The foot is two rows below the meadow's top at 700, so the grass painted later covers it and
  // no gap shows.
  const int base = 702, cx = 430;
  auto tower = [&](int x, int w, int h, bool roof) {
    c.shadedRect(x, base - h, w, h, stone);
    for (int i = 0; i < w; i += 4) c.rect(x + i, base - h - 3, 2, 3, stone[1]);
    if (roof)
      for (int i = 0; i < w / 2 + 2; ++i) c.hline(x + i - 1, x + w - i, base - h - 4 - i, stone[0]);
    // A window every 14 pixels, from 10 below the tower's top to 10 above its base.
    for (int wy = base - h + 10; wy < base - 10; wy += 14) c.rect(x + w / 2 - 1, wy, 2, 4, lamp);
  };
  tower(cx - 46, 22, 70, true);
  tower(cx - 20, 40, 96, true);
  tower(cx + 24, 22, 62, true);
  // The wall spans all three towers and is drawn after them, hiding their lower windows. The gate
  // then goes over the wall.
  c.shadedRect(cx - 56, base - 34, 112, 34, stone);
  c.rect(cx - 6, base - 16, 12, 16, stone[0]);
  // A banner on the keep.
  c.vline(cx, base - 96 - 40, base - 96 - 22, stone[0]);
  c.rect(cx + 1, base - 96 - 40, 9, 6, rgb(210, 60, 60));
}

void meadow(PixelCanvas& c) {
  const int top = 700;
  // The grass must be down before the dusk pass below, which reads the pixels back and darkens
  // them. The road and trees come after that pass and are not touched by it.
  Terrain::fill(c, 0, top, kW, kH - top, Ground::Grass, 0x7171u);
  // The far edge of the grass rolls a little.
  for (int x = 0; x < kW; ++x) {
    // The edge rises above the flat top by a ridge of amplitude 26. Its two uppermost rows take
    // the lighter tone, as a lit rim.
    const int rise = ridge(x, 26, 1 / 60.0, 77u);
    for (int y = top - rise; y < top; ++y) c.plot(x, y, Terrain::rampOf(Ground::Grass)[y < top - rise + 2 ? 3 : 2]);
  }
  // Dusk falls on the grass: darker towards the mountains.
  for (int y = top - 30; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      // The shade is 0.55 at the far edge and above it, about 0.34 at y = 850, and rests at 0.12
      // from about y = 1001. The loop starts 30 rows above top to take in the rolling edge, so the
      // castle's foot and the hills in that strip darken too.
      const double shade = std::clamp(0.55 - (y - top) / 700.0, 0.12, 0.55);
      c.plot(x, y, Palette::darken(c.at(x, y), shade));
    }
  // A road from the bottom towards the castle.
  const Ramp sand = Terrain::rampOf(Ground::Sand);
  for (int y = top; y < kH; ++y) {
    const double f = double(y - top) / (kH - top);
    // The road starts under the castle's centre, column 430, and swings left as it widens.
    // Halfway, at y = 890, f is 0.5: the centre is 381 and half is 41, so it covers columns 340 to
    // 422.
    const int cx = int(430 - 170 * f * f + 18 * std::sin(f * 7));
    const int half = int(6 + 70 * f);
    for (int x = cx - half; x <= cx + half; ++x) {
      const bool edge = x < cx - half + 2 || x > cx + half - 2;
      c.plot(x, y,
             Palette::darken(edge ? sand[1] : ((x * 7 + y * 3) % 11 == 0 ? sand[3] : sand[2]),
                             std::clamp(0.5 - f * 0.4, 0.1, 0.5)));
    }
  }
  // Woods on both sides, small far away, large near the bottom.
  SeededRandom rng(0x7EEu);
  for (int i = 0; i < 34; ++i) {
    // Two runs of 17 trees, the left side and then the right. In each, f goes from 0 to 1, so y
    // goes from 720 to 1050 and size from 12 to 52, and nearer trees are drawn over farther ones.
    const double f = (i % 17) / 16.0;
    const int y = top + 20 + int(f * f * 330);
    const int size = 12 + int(f * 40);
    const int x = i < 17 ? rng.range(0, 150 - int(f * 40)) : rng.range(500 + int(f * 20), kW - 1);
    Terrain::tree(c, x, y, size, 0x1000u + uint32_t(i), i % 3 == 0);
  }
}

// The order of the calls is the depth order, and meadow has to follow castle to cover its foot.
// The generator here feeds the stars alone; the other steps carry their own seeds, so a change to
// the stars leaves them as they are.
Image backdrop() {
  Image img(kW, kH, rgb(0, 0, 0));
  PixelCanvas c(img);
  SeededRandom rng("titlebackpng");
  sky(c);
  stars(c, rng);
  moon(c);
  mountains(c);
  castle(c);
  meadow(c);
  return img;
}

// --- Logos ----------------------------------------------------------------------------------

using Glyph = std::array<const char*, 8>;

// Letters are 5 x 7 in the 8-row Glyph, with an empty last row. Any character but these six gives
// nullptr, and the logos dereference the result unchecked, so their words must keep to this set.
const Glyph* latin(char ch) {
  static const Glyph Z = {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####", ""};
  static const Glyph E = {"#####", "#....", "#....", "####.", "#....", "#....", "#####", ""};
  static const Glyph N = {"#...#", "##..#", "##..#", "#.#.#", "#..##", "#..##", "#...#", ""};
  static const Glyph F = {"#####", "#....", "#....", "####.", "#....", "#....", "#....", ""};
  static const Glyph A = {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#", ""};
  static const Glyph L = {"#....", "#....", "#....", "#....", "#....", "#....", "#####", ""};
  switch (ch) {
    case 'Z':
      return &Z;
    case 'E':
      return &E;
    case 'N':
      return &N;
    case 'F':
      return &F;
    case 'A':
      return &A;
    case 'L':
      return &L;
  }
  return nullptr;
}

// The name in katakana, drawn on an 8 x 8 grid.
const std::array<Glyph, 6>& kana() {
  static const std::array<Glyph, 6> g = {{
      {"..#..#.#", "..#..#.#", "#######.", "..#...#.", "..#..#..", "..#.....", "..#.....", "...####."},
      {"#.......", ".#.....#", "......#.", ".....#..", "....#...", "...#....", ".##.....", "#......."},
      {"#######.", "......#.", "......#.", ".....#..", "....#...", "...#....", ".##.....", "#......."},
      {"........", "........", ".....#..", ".######.", "....##..", "...#.#..", ".##..#..", "....##.."},
      {"........", "........", "........", "........", "#######.", "........", "........", "........"},
      {".#...#..", ".#...#..", ".#...#..", ".#...#..", ".#...#.#", "#....##.", "#....#..", "#......."},
  }};
  return g;
}

// A one-byte-per-pixel stencil of where the letters are. Reads outside it count as empty and
// writes outside it are dropped, so outline and shadow tests may look past the edges.
struct Mask {
  int w, h;
  std::vector<uint8_t> on;
  Mask(int w, int h) : w(w), h(h), on(std::size_t(w) * h, 0) {}
  bool at(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && on[std::size_t(y) * w + x]; }
  void set(int x, int y) {
    if (x >= 0 && y >= 0 && x < w && y < h) on[std::size_t(y) * w + x] = 1;
  }
  // Each '#' becomes a scale x scale block. A row ends at its string's terminator, so 5-wide
  // letters, 8-wide kana and empty rows all go through the same loop.
  void glyph(const Glyph& g, int x0, int y0, int scale) {
    for (int r = 0; r < 8; ++r)
      for (int col = 0; g[std::size_t(r)][col]; ++col)
        if (g[std::size_t(r)][col] == '#')
          for (int y = 0; y < scale; ++y)
            for (int x = 0; x < scale; ++x) set(x0 + col * scale + x, y0 + r * scale + y);
  }
  // Tests a disc around the point. The + 1 takes in cells such as (4, 1) for r = 4, since 17 <=
  // 17, which stops the outline from having single-pixel spikes.
  bool near(int x, int y, int r) const {
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx)
        if (dx * dx + dy * dy <= r * r + 1 && at(x + dx, y + dy)) return true;
    return false;
  }
};

// Letters filled with a dithered ramp from the top down, a thick ink outline and a drop
// shadow: the lettering of the game's buttons and panels, blown up.
void paintLetters(Image& img, const Mask& m, int top, int height, const Ramp& fill, int outline) {
  PixelCanvas c(img);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      if (m.at(x, y)) {
        // `top` and `height` must match the rows the glyphs were set on, or the gradient is cut
        // short.
        const double f = std::clamp(double(y - top) / height, 0.0, 1.0);
        // s runs from 4 at the top to 0.4 at the bottom, and the quarter either way makes the
        // chequer. At f = 0.4 it is 2.56, so neighbours round to 3 and 2. Rounded values stay
        // within 0 to 4.
        const double s = 4 - f * 3.6 + (((x + y) & 1) ? 0.25 : -0.25);
        c.plot(x, y, fill[int(std::lround(s))]);
        // A bright rim on each block's top edge.
        if (!m.at(x, y - 1)) c.plot(x, y, rgb(255, 250, 220));
      } else if (m.near(x, y, outline)) {
        // The branch order sets what is on top: letter, then outline, then the shadow, which is
        // the outlined shape moved 4 right and 5 down. Pixels that match none stay transparent.
        c.plot(x, y, Palette::kInk);
      } else if (m.near(x - 4, y - 5, outline)) {
        c.plot(x, y, withAlpha(rgb(20, 10, 40), 150));
      }
    }
}

Image logoEN() {
  Image img(480, 110, 0);
  Mask m(480, 110);
  const std::string word = "ZENFALL";
  // Letters are 50 wide with a gap of 10, and the gap after the last is taken off before centring:
  // 480 - 410 leaves x0 = 35.
  const int scale = 10, adv = 60, x0 = (480 - (7 * adv - 10)) / 2;
  for (std::size_t i = 0; i < word.size(); ++i) m.glyph(*latin(word[i]), x0 + int(i) * adv, 14, scale);
  paintLetters(img, m, 14, 70, Palette::ramp(Material::Gold), 4);
  // A sword laid under the name.
  PixelCanvas c(img);
  const Ramp steel = Palette::ramp(Material::Metal);
  c.rect(x0 + 40, 96, 300, 4, steel[3]);
  c.hline(x0 + 40, x0 + 340, 100, steel[1]);
  for (int i = 0; i < 8; ++i) c.vline(x0 + 340 + i, 96 + i / 2, 100 - i / 2, steel[3]);
  c.rect(x0 + 24, 92, 6, 12, Palette::ramp(Material::Gold)[2]);
  c.rect(x0 + 8, 96, 16, 4, Palette::ramp(Material::Leather)[2]);
  return img;
}

Image logoJA() {
  Image img(640, 130, 0);
  Mask big(640, 130), small(640, 130);
  // A kana is 64 wide with a gap of 6, so the six take 414 pixels and start at x0 = 113.
  const int scale = 8, adv = 70, x0 = (640 - (6 * adv - 6)) / 2;
  for (std::size_t i = 0; i < kana().size(); ++i) big.glyph(kana()[i], x0 + int(i) * adv, 10, scale);
  paintLetters(img, big, 10, 64, Palette::ramp(Material::Gold), 4);
  const std::string word = "ZENFALL";
  const int s2 = 3, adv2 = 24, x2 = (640 - (7 * adv2 - 9)) / 2;
  for (std::size_t i = 0; i < word.size(); ++i) small.glyph(*latin(word[i]), x2 + int(i) * adv2, 96, s2);
  Image sub(640, 130, 0);
  paintLetters(sub, small, 96, 21, Palette::ramp(Material::Metal), 2);
  // The small name is painted apart and copied whole, without blending, wherever its alpha is not
  // zero. The big letters' shadow ends by row 82 and the small outline starts at row 94, so
  // neither cuts into the other.
  for (std::size_t i = 0; i < img.pixels.size(); ++i)
    if (sub.pixels[i] >> 24) img.pixels[i] = sub.pixels[i];
  return img;
}

// --- Clips ----------------------------------------------------------------------------------

std::shared_ptr<TextField> field(MovieClip& clip, const std::string& name, double x, double y, double size,
                                 uint32_t color, const std::string& text, TextAlign align = TextAlign::Left,
                                 double width = -1) {
  auto tf = clip.addChild(make<TextField>());
  TextFormat f;
  f.font = "mainFont";
  f.size = size;
  f.color = color;
  f.align = align;
  tf->setDefaultTextFormat(f);
  tf->setSelectable(false);
  tf->setMouseEnabled(false);
  tf->setName(name);
  tf->setX(x);
  tf->setY(y);
  // Centre and right alignment need a box of known width. Without one the field sizes itself,
  // growing from its left edge.
  if (width > 0) {
    tf->setWidth(width);
    tf->setHeight(size * 1.5);
  } else {
    tf->setAutoSize(TextFieldAutoSize::Left);
  }
  tf->setText(text);
  return tf;
}

// A dark glass plate with a pale rim: what the title's panels sit on.
void plate(MovieClip& clip, double w, double h) {
  auto& g = clip.graphics();
  g.lineStyle(2, 0xE8D8A8, 0.7);
  g.beginFill(0x140C28, 0.55);
  g.drawRoundRect(1, 1, w - 2, h - 2, 14);
  g.endFill();
  // The fill has ended, so this second, inner rectangle is only a thin line.
  g.lineStyle(1, 0x000000, 0.5);
  g.drawRoundRect(4, 4, w - 8, h - 8, 10);
}

std::shared_ptr<MovieClip> statsLeft() {
  auto clip = make<MovieClip>();
  plate(*clip, 232, 148);
  const char* labels[] = {"hp", "atk", "def", "agi", "luc"};
  const char* ja[] = {"H P", "攻撃", "防御", "素早", "幸運"};
  for (int i = 0; i < 5; ++i) {
    field(*clip, labels[i], 12, 8 + 27.0 * i, 18, 0xFFE08A, ja[i]);
    // The value fields are st1 to st5 in the order of the labels: st1 goes with hp, st5 with luc.
    // The text is a placeholder.
    field(*clip, "st" + std::to_string(i + 1), 72, 8 + 27.0 * i, 18, 0xFFFFFF, "0(+0)", TextAlign::Right, 150);
  }
  return clip;
}

std::shared_ptr<MovieClip> statsRight() {
  auto clip = make<MovieClip>();
  plate(*clip, 240, 110);
  const char* letters[] = {"L", "V", ""};
  for (int i = 0; i < 3; ++i)
    field(*clip, "lvstrtf" + std::to_string(i + 1), 10 + 24.0 * i, 24, 40, 0xFFC860, letters[i]);
  const double sizes[] = {18, 21, 24};
  double y = 6;
  for (int i = 0; i < 3; ++i) {
    // Rows grow in size downwards, so each starts 1.45 times the last size lower: y is 6, 32.1 and
    // 62.55.
    field(*clip, "l" + std::to_string(i + 1), 80, y, sizes[i], 0xFFFFFF, "0", TextAlign::Right, 150);
    y += sizes[i] * 1.45;
  }
  return clip;
}

// The stat guide: a cross over the character grid, the grid's centre at (300, 232), with the
// four stats on its arms and the heart of the grid marked HP.
std::shared_ptr<MovieClip> statGuide() {
  auto clip = make<MovieClip>();
  auto& g = clip->graphics();
  g.lineStyle(2, 0xFFF0C0, 0.35);
  g.drawCircle(300, 232, 26);
  g.lineStyle(1, 0xFFF0C0, 0.25);
  g.drawCircle(300, 232, 32);
  // DEF sits under the bottom row's level texts, clear of them.
  field(*clip, "atk", 260, 0, 18, 0xFFFFFF, "攻撃力", TextAlign::Center, 80);
  // Boxes are placed by their left edge, so an 80-wide one starts at 260 to centre on column 300.
  // The two side labels centre on 36 and 564, each 264 away from it.
  field(*clip, "def", 260, 452, 18, 0xFFFFFF, "防御力", TextAlign::Center, 80);
  field(*clip, "agi", -4, 220, 18, 0xFFFFFF, "素早さ", TextAlign::Center, 80);
  field(*clip, "luc", 524, 220, 18, 0xFFFFFF, "運", TextAlign::Center, 80);
  field(*clip, "hp", 270, 218, 20, 0xFFB0B0, "HP", TextAlign::Center, 60);
  return clip;
}

}  // namespace

// These lists decide what gets registered. A name added here needs its branch in picture or clip
// as well, or its maker returns an empty image or a null clip.
std::vector<std::string> TitleArt::pictureNames() { return {"titlebackpng", "logopng", "logoENpng"}; }
std::vector<std::string> TitleArt::clipNames() {
  return {"titlesutetasuLmc", "titlesutetasuRmc", "kyarakutasentaku_1"};
}

Image TitleArt::picture(std::string_view name) {
  if (name == "titlebackpng") return backdrop();
  if (name == "logopng") return logoJA();
  if (name == "logoENpng") return logoEN();
  return {};
}

std::shared_ptr<MovieClip> TitleArt::clip(std::string_view name) {
  if (name == "titlesutetasuLmc") return statsLeft();
  if (name == "titlesutetasuRmc") return statsRight();
  if (name == "kyarakutasentaku_1") return statGuide();
  return nullptr;
}

void TitleArt::registerAll(AssetRegistry& registry) {
  // The makers capture nothing and are given the name when called, so registering does not itself
  // draw.
  for (const auto& n : pictureNames()) registry.addPicture(n, [](std::string_view s) { return picture(s); });
  for (const auto& n : clipNames()) registry.addClip(n, [](std::string_view s) { return clip(s); });
}

}  // namespace zen
