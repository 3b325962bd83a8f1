/*
 * Paints textured ground, trees, rocks and brick walls pixel by pixel, taking shades from a
 * five-step Ramp that runs from dark at 0 to light at 4. Ground fill works on an image of its own
 * and copies it to the target, while the other shapes go straight onto the caller's canvas, back
 * parts first. Where chance plays a part, a generator is made from the seed inside the call, so
 * nothing carries over between calls, but adding or moving a draw changes everything drawn after
 * it.
 */
#include "assets/style/Terrain.h"

#include <algorithm>

#include "assets/style/SeededRandom.h"

namespace zen {

Ramp Terrain::rampOf(Ground g) {
  switch (g) {
    case Ground::Grass: return Palette::ramp(Material::Grass);
    case Ground::Sand: return Palette::ramp(Material::Sand);
    case Ground::Stone: return Palette::ramp(Material::Stone);
    case Ground::Water: return Palette::ramp(Material::Water);
    case Ground::Snow: return Palette::ramp(Material::Snow);
    // Dirt has no material of its own here and borrows the leather ramp.
    case Ground::Dirt: return Palette::ramp(Material::Leather);
  }
  // Reached only by a value outside the enumerators.
  return Palette::ramp(Material::Grass);
}

void Terrain::fill(PixelCanvas& out, int x0, int y0, int w, int h, Ground g, uint64_t seed, int phase) {
  if (w <= 0 || h <= 0) return;
  // Drawn on a box of its own, so tufts and cobbles never spill past the box's edges.
  Image box(w, h);
  PixelCanvas c(box);
  const int x = 0, y = 0;
  const Ramp r = rampOf(g);
  SeededRandom rng(seed);
  c.rect(x, y, w, h, r[2]);
  const int area = w * h;
  switch (g) {
    case Ground::Grass:
    case Ground::Dirt:
      // Tufts: a lit blade with a shadow under it, scattered.
      for (int k = 0; k < area / 18; ++k) {
        // The count follows the area, so density stays the same at any size: a 32 x 32 box gets
        // 1024 / 18 = 56 tufts and 17 bright specks.
        const int px = x + rng.range(0, w - 1), py = y + rng.range(0, h - 1);
        c.plot(px, py, r[3]);
        c.plot(px, py + 1, r[1]);
        if (rng.chance(0.4)) c.plot(px + 1, py - 1, r[3]);
      }
      for (int k = 0; k < area / 60; ++k) c.plot(x + rng.range(0, w - 1), y + rng.range(0, h - 1), r[4]);
      break;
    case Ground::Sand:
    case Ground::Snow:
      for (int k = 0; k < area / 10; ++k) c.plot(x + rng.range(0, w - 1), y + rng.range(0, h - 1), rng.chance(0.5) ? r[1] : r[3]);
      break;
    case Ground::Stone: {
      // Cobbles: rows of rounded stones of uneven width, joints in the darkest shade.
      c.rect(x, y, w, h, r[0]);
      for (int row = y; row < y + h; row += 6) {
        // Each row starts up to 5 pixels left of the box, so the joints of neighbouring rows do
        // not line up.
        int col = x - rng.range(0, 5);
        while (col < x + w) {
          const int sw = rng.range(6, 10);
          c.shadedEllipse(col, row, sw, 6, r);
          col += sw;
        }
      }
      break;
    }
    case Ground::Water:
      c.rect(x, y, w, h, r[1]);
      for (int row = y; row < y + h; row += 4) {
        // Each row has its own random offset, the same in every frame as the seed is the same;
        // phase then moves all rows left together, and the picture repeats every 12 phases.
        const int off = int(rng.range(0, 7)) + phase;
        for (int col = x; col < x + w; ++col) {
          // The second modulo keeps a negative phase in 0..11: -5 gives 7.
          const int k = ((col - x + off) % 12 + 12) % 12;
          // A ripple is 4 pixels in every 12: the middle two sit a row higher than the ends, and
          // the first of them catches the light.
          if (k < 4) c.plot(col, row + (k == 1 || k == 2 ? 0 : 1), r[k == 1 ? 4 : 3]);
        }
      }
      break;
  }
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) out.plot(x0 + i, y0 + j, box.at(i, j));
}

void Terrain::tree(PixelCanvas& c, int cx, int baseY, int size, uint64_t seed, bool pine) {
  SeededRandom rng(seed);
  const Ramp leaf = pine ? Palette::fromBase(rgb(52, 120, 84)) : Palette::ramp(Material::Grass);
  const Ramp wood = Palette::ramp(Material::Wood);
  // The crown is size rows high and stands on the trunk: size 24 gives a trunk of 4 x 8 and a top
  // 32 rows above baseY.
  const int trunkH = std::max(3, size / 3), trunkW = std::max(2, size / 5);
  c.ellipse(cx - size / 2, baseY - 2, size, 4, withAlpha(Palette::kInk, 70));
  c.shadedRect(cx - trunkW / 2, baseY - trunkH, trunkW, trunkH, wood);
  const int top = baseY - trunkH - size;
  if (pine) {
    for (int j = 0; j < size; ++j) {
      // The half width grows from the tip to about size / 2, and a row one pixel narrower now and
      // then notches the outline into tiers. At size 24 that is every 9th row; row 12 has a half
      // width of 6 + 1 = 7, so 14 pixels.
      const int half = (j * size / 2) / size + 1 - (j % (size / 3 + 1) == 0 ? 1 : 0);
      c.hline(cx - half, cx + half - 1, top + j, leaf[j < size / 3 ? 3 : j < 2 * size / 3 ? 2 : 1]);
      c.plot(cx - half, top + j, leaf[3]);
    }
  } else {
    // Three overlapping blobs read as a crown of leaves; the lit one is drawn last.
    const int s3 = size * 2 / 3;
    c.shadedEllipse(cx - size / 2, top + size / 4, s3, s3, leaf);
    c.shadedEllipse(cx - size / 2 + size - s3, top + size / 4, s3, s3, leaf);
    c.shadedEllipse(cx - s3 / 2 - 1, top, s3 + 2, s3, leaf);
    for (int k = 0; k < size / 2; ++k) c.plot(cx - size / 3 + rng.range(0, size / 2), top + 2 + rng.range(0, size / 2), leaf[4]);
  }
}

void Terrain::rock(PixelCanvas& c, int x, int y, int w, int h, uint64_t seed) {
  SeededRandom rng(seed);
  const Ramp r = Palette::ramp(Material::Stone);
  // The shadow goes first so that the stone covers its upper part.
  c.ellipse(x, y + h - 3, w, 4, withAlpha(Palette::kInk, 70));
  c.shadedEllipse(x, y, w, h - 1, r);
  const int cx = x + w / 2 + rng.range(-w / 6, w / 6);
  c.line(cx, y + 2, cx + rng.range(-2, 2), y + h / 2, r[0]);
}

void Terrain::wall(PixelCanvas& c, int x, int y, int w, int h, const Ramp& stone) {
  // The darkest shade under everything becomes the joints: bricks are 9 x 4 on a 10 x 5 grid,
  // which leaves one pixel free.
  c.rect(x, y, w, h, stone[0]);
  for (int row = 0; row * 5 < h; ++row) {
    const int off = row % 2 ? 5 : 0;
    for (int col = -off; col < w; col += 10) {
      // Cuts bricks at the wall's sides: in a shifted row the first starts at -5, so 4 pixels of
      // it remain.
      const int bx = x + std::max(0, col), bw = std::min(col + 9, w) - std::max(0, col);
      if (bw <= 0) continue;
      c.rect(bx, y + row * 5, bw, 4, stone[2]);
      c.hline(bx, bx + bw - 1, y + row * 5, stone[3]);
      c.hline(bx, bx + bw - 1, y + row * 5 + 3, stone[1]);
    }
  }
  // Comes last, over the top row of the first course and its joints.
  c.hline(x, x + w - 1, y, stone[4]);
}

}  // namespace zen
