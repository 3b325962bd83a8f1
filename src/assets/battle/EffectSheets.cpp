/*
 * Paints the battle's effect sheets pixel by pixel, using a table that gives each sheet its grid,
 * frame count, cell size and blend mode. effectSheet finds the row, lays down a black or clear
 * ground, points the canvas at one cell after another and has frame() draw that moment of the
 * effect. Each effect is a function of t, the share of the animation that has passed. Additive
 * sheets fade by darkening and the others by losing alpha, so a drawing helper has to match its
 * sheet's mode.
 */
#include "assets/battle/EffectSheets.h"

#include <algorithm>
#include <cmath>

#include "assets/style/Palette.h"
#include "assets/style/PixelCanvas.h"
#include "assets/style/SeededRandom.h"

namespace zen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Each row gives name, columns, rows, frames, cell size and the additive flag. columns * rows must
// be at least frames, or the last frames fall outside the image; 5 by 3 holds the 14 frames of
// ef_Skougeki1 with one cell spare.
const std::vector<EffectSheetSpec> kSpecs = {
    {"ef_kougeki1", 9, 1, 9, 96, true},    {"ef_kougeki2", 9, 1, 9, 96, false},
    {"ef_kougeki3", 9, 1, 9, 96, true},    {"ef_kougeki4", 9, 1, 9, 96, false},
    {"ef_kaihuku", 12, 1, 12, 96, false},  {"ef_Skougeki1", 5, 3, 14, 128, true},
    {"ef_Skougeki2", 5, 3, 13, 128, true}, {"ef_Skougeki3", 5, 6, 29, 128, true},
    {"ef_Skougeki4", 5, 6, 27, 128, true}, {"ef_Skougeki5", 5, 6, 27, 128, true},
    {"ef_Skougeki6", 5, 6, 25, 128, true}, {"ef_Enekougeki1", 7, 1, 7, 96, false},
};

// A thick hard-edged stroke: a line of discs.
void stroke(PixelCanvas& c, double x0, double y0, double x1, double y1, double r, uint32_t col) {
  const double len = std::hypot(x1 - x0, y1 - y0);
  // At least one step, so that a stroke of no length doesn't divide by zero and still leaves a
  // disc. Steps are about a pixel apart, which leaves no gaps.
  const int steps = std::max(1, int(len));
  for (int i = 0; i <= steps; ++i) {
    const double t = double(i) / steps;
    const double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
    // A radius that rounds to 0 still gives a disc one pixel wide, so thinning strokes shrink to a
    // hairline and don't vanish by width alone.
    const int ri = std::max(0, int(std::lround(r)));
    c.ellipse(int(x) - ri, int(y) - ri, 2 * ri + 1, 2 * ri + 1, col);
  }
}

// A ring of width w at radius r.
void ring(PixelCanvas& c, double cx, double cy, double r, double w, uint32_t col) {
  const int R = int(r + w) + 1;
  for (int y = -R; y <= R; ++y)
    for (int x = -R; x <= R; ++x) {
      const double d = std::hypot(x, y);
      if (d >= r - w / 2 && d <= r + w / 2) c.plot(int(cx) + x, int(cy) + y, col);
    }
}

void star(PixelCanvas& c, double cx, double cy, double r, uint32_t col) {
  stroke(c, cx - r, cy, cx + r, cy, 0, col);
  stroke(c, cx, cy - r, cx, cy + r, 0, col);
  // The centre is plotted last and in plain white, whatever fading col already carries.
  c.plot(int(cx), int(cy), rgb(255, 255, 255));
}

uint32_t fade(uint32_t col, double a) { return withAlpha(col, int(std::clamp(a, 0.0, 1.0) * 255)); }

// Additive sheets darken towards black instead of fading out.
uint32_t dim(uint32_t col, double k) {
  k = std::clamp(k, 0.0, 1.0);
  // Each channel is scaled on its own: rgb(255, 200, 80) at 0.5 becomes (127, 100, 40). At 0 the
  // result is black, which adds nothing to the screen.
  auto ch = [&](int s) { return int(((col >> s) & 255) * k); };
  return rgb(ch(16), ch(8), ch(0));
}

void slash(PixelCanvas& c, int n, double t, bool add, double cx = 48, double cy = 48) {
  // Three parallel cuts sweep in, then thin out.
  const uint32_t core = rgb(255, 250, 220), edge = rgb(255, 200, 80);
  // The cuts reach full length at about t = 0.45, the moment they begin to thin, and thin reaches
  // 0 at t = 1.
  const double grow = std::min(1.0, t * 2.2), thin = t < 0.45 ? 1 : 1 - (t - 0.45) / 0.55;
  for (int k = -1; k <= 1; ++k) {
    const double ox = cx + k * 16, oy = cy - k * 4;
    const double x0 = ox - 36, y0 = oy + 36, x1 = x0 + 72 * grow, y1 = y0 - 72 * grow;
    const uint32_t e = add ? dim(edge, thin) : fade(edge, thin);
    const uint32_t m = add ? dim(core, thin) : fade(core, thin);
    stroke(c, x0, y0, x1, y1, 3 * thin + (n == 0 ? 1 : 0), e);
    stroke(c, x0, y0, x1, y1, 1.2 * thin, m);
  }
}

void cross(PixelCanvas& c, double t) {
  const uint32_t a = rgb(200, 240, 255), b = rgb(90, 170, 255);
  // The arms are fully drawn at t = 0.4, hold until 0.5 and then fade to nothing at 1. The wide
  // blue strokes go down first so the narrow pale ones form their core.
  const double g = std::min(1.0, t * 2.5), k = t < 0.5 ? 1 : 1 - (t - 0.5) * 2;
  stroke(c, 14, 14, 14 + 68 * g, 14 + 68 * g, 3.5 * k, fade(b, k));
  stroke(c, 82, 14, 82 - 68 * g, 14 + 68 * g, 3.5 * k, fade(b, k));
  stroke(c, 14, 14, 14 + 68 * g, 14 + 68 * g, 1.2 * k, fade(a, k));
  stroke(c, 82, 14, 82 - 68 * g, 14 + 68 * g, 1.2 * k, fade(a, k));
}

void burst(PixelCanvas& c, double t, double cx, double cy, double size, uint32_t hot, uint32_t warm, int rays,
           SeededRandom& rnd, bool add) {
  const double k = 1 - t;
  auto col = [&](uint32_t x, double a) { return add ? dim(x, a) : fade(x, a); };
  // The radius grows from 0.15 to 1 times size, fast at first because of the square root.
  const double r = size * (0.15 + 0.85 * std::sqrt(t));
  ring(c, cx, cy, r, 2 + 6 * k, col(warm, k));
  ring(c, cx, cy, r * 0.7, 1 + 3 * k, col(hot, k));
  if (t < 0.4) c.ellipse(int(cx - size * 0.3 * (1 - t)), int(cy - size * 0.3 * (1 - t)),
                         int(size * 0.6 * (1 - t)), int(size * 0.6 * (1 - t)), col(rgb(255, 255, 255), 1 - t * 2));
  for (int i = 0; i < rays; ++i) {
    // Each ray takes two random values and each spark two more, in this order; changing the number
    // of draws moves everything drawn after it.
    const double a = 2 * kPi * i / rays + rnd.next() * 0.2;
    const double r0 = r * 0.4, r1 = r * (1.05 + 0.25 * rnd.next());
    stroke(c, cx + std::cos(a) * r0, cy + std::sin(a) * r0, cx + std::cos(a) * r1, cy + std::sin(a) * r1,
           1.5 * k, col(hot, k));
  }
  for (int i = 0; i < rays * 2; ++i) {
    const double a = rnd.next() * 2 * kPi, d = size * (0.3 + 0.9 * t) * (0.6 + 0.4 * rnd.next());
    star(c, cx + std::cos(a) * d, cy + std::sin(a) * d, 1 + 2 * k, col(i % 2 ? hot : warm, k));
  }
}

void claws(PixelCanvas& c, double t, uint32_t colour) {
  const double g = std::min(1.0, t * 2.4), k = t < 0.5 ? 1 : 1 - (t - 0.5) * 2;
  for (int i = 0; i < 3; ++i) {
    const double x = 24 + i * 20;
    stroke(c, x, 14, x + 14 * g, 14 + 66 * g, 2.5 * k + 0.5, fade(Palette::darken(colour, 0.4), k));
    stroke(c, x, 14, x + 14 * g, 14 + 66 * g, 1 * k, fade(colour, k));
  }
}

void heal(PixelCanvas& c, double t, SeededRandom& rnd) {
  const uint32_t g1 = rgb(140, 255, 170), g2 = rgb(60, 200, 120), w = rgb(240, 255, 240);
  // The sparkles keep full strength until t = 0.7. The cross of light follows its own curve, a
  // sine that peaks halfway and is near zero at both ends.
  const double k = t < 0.7 ? 1 : 1 - (t - 0.7) / 0.3;
  ring(c, 48, 70, 10 + 30 * t, 2, fade(g2, k * 0.8));
  for (int i = 0; i < 14; ++i) {
    const double x = 14 + rnd.next() * 68, start = 86 - rnd.next() * 20;
    const double y = start - t * (50 + 30 * rnd.next());
    const double s = 1 + 2 * rnd.next();
    star(c, x, y, s + 1, fade(i % 3 ? g1 : w, k));
  }
  // A cross of light in the middle.
  const double p = std::sin(t * kPi);
  stroke(c, 48, 48 - 14 * p, 48, 48 + 14 * p, 2 * p, fade(w, p));
  stroke(c, 48 - 14 * p, 48, 48 + 14 * p, 48, 2 * p, fade(w, p));
}

void bite(PixelCanvas& c, double t) {
  const uint32_t r = rgb(230, 40, 50), d = rgb(120, 10, 30);
  // The jaws finish closing at t = 0.5 with the tips at 40 and 56, so 16 pixels stay open between
  // the rows.
  const double close = std::min(1.0, t * 2), k = t < 0.55 ? 1 : 1 - (t - 0.55) / 0.45;
  for (int i = 0; i < 4; ++i) {
    const double x = 20 + i * 18;
    const double top = 14 + 26 * close, bottom = 82 - 26 * close;
    stroke(c, x, 14, x + 8, top, 3 * k, fade(d, k));
    stroke(c, x + 9, 82, x + 17, bottom, 3 * k, fade(d, k));
    stroke(c, x, 14, x + 8, top, 1 * k, fade(r, k));
    stroke(c, x + 9, 82, x + 17, bottom, 1 * k, fade(r, k));
  }
}

struct CriticalLook {
  uint32_t hot, warm;
  int rays;
};
CriticalLook criticalLook(int level) {
  static const CriticalLook looks[6] = {
      {rgb(255, 240, 160), rgb(255, 140, 40), 8},  {rgb(255, 210, 120), rgb(255, 70, 40), 10},
      {rgb(255, 170, 220), rgb(220, 40, 120), 12}, {rgb(200, 190, 255), rgb(120, 60, 255), 14},
      {rgb(180, 240, 255), rgb(40, 140, 255), 16}, {rgb(255, 255, 200), rgb(255, 200, 0), 20}};
  // Clamping keeps an unexpected level inside the six looks.
  return looks[std::clamp(level, 0, 5)];
}

void frame(PixelCanvas& c, const EffectSheetSpec& s, int f) {
  // Frame centres: the last frame is a faint remainder, never empty.
  const double t = (f + 0.35) / s.frames;
  // Seeding with f % 3 gives frames 0, 3, 6 and so on the same scatter, so sparks flicker between
  // three layouts while t moves them outwards.
  SeededRandom rnd(std::string(s.name) + std::to_string(f % 3));
  const std::string name = s.name;
  if (name == "ef_kougeki1") slash(c, 0, t, true);
  else if (name == "ef_kougeki2") cross(c, t);
  else if (name == "ef_kougeki3") burst(c, t, 48, 48, 40, rgb(255, 255, 210), rgb(255, 170, 60), 8, rnd, true);
  else if (name == "ef_kougeki4") claws(c, t, rgb(250, 250, 255));
  else if (name == "ef_kaihuku") heal(c, t, rnd);
  else if (name == "ef_Enekougeki1") bite(c, t);
  else if (name.rfind("ef_Skougeki", 0) == 0) {
    const int level = name.back() - '1';
    const CriticalLook look = criticalLook(level);
    // A slash first, then the burst it sets off; longer sheets burst twice.
    if (t < 0.3) slash(c, 1, t / 0.3 * 0.6, true, 64, 64);
    // The burst starts at t = 0.2, while the slash still runs until 0.3, so the two overlap. In
    // sheets of more than 20 frames a smaller second burst follows from about t = 0.48, with the
    // colours swapped and half the rays.
    const double bt = t < 0.2 ? 0 : (t - 0.2) / 0.8;
    if (t >= 0.2) burst(c, bt, 64, 64, 54, look.hot, look.warm, look.rays, rnd, true);
    if (s.frames > 20 && bt > 0.35) burst(c, (bt - 0.35) / 0.65, 64, 64, 36, look.warm, look.hot, look.rays / 2, rnd, true);
  }
}

}  // namespace

const std::vector<EffectSheetSpec>& effectSheetSpecs() { return kSpecs; }

std::optional<Image> effectSheet(std::string_view name) {
  for (const auto& s : kSpecs) {
    if (name != s.name) continue;
    Image img(s.columns * s.cell, s.rows * s.cell, s.additive ? 0xFF000000u : 0u);
    PixelCanvas c(img);
    for (int f = 0; f < s.frames; ++f) {
      // Frames fill the grid row by row: with 5 columns of 128, frame 7 starts at x = 256, y =
      // 128.
      c.setCell((f % s.columns) * s.cell, (f / s.columns) * s.cell, s.cell, s.cell);
      frame(c, s, f);
    }
    // The blend mark: pixel (1, 1) opaque black for additive sheets, clear otherwise.
    img.set(1, 1, s.additive ? 0xFF000000u : 0u);
    return img;
  }
  return std::nullopt;
}

}  // namespace zen
