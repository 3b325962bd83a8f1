/*
 * Moves the hero one frame across the field and lets the view follow. The snapped angle becomes
 * direction flags, and these choose both the facing and the side on which each axis probes the
 * wall. step runs the two axes one after the other, while camera, crossing and heroFrame are
 * separate calls on the resulting position. All state is passed in by the caller.
 */
#include "field/FieldWalk.h"

#include <cmath>

#include "platform/base/Numbers.h"

namespace zen {

int32_t FieldWalk::snapAngle(double dy, double dx) {
  const double a = std::atan2(dy, dx) * 57.29577;
  // toInt drops the fraction, so the half is taken away below zero and added above it: -12.5 gives
  // -3 and so -15, 12.5 gives 15.
  if (a < 0) return toInt(a / 5 - 0.5) * 5;
  return toInt(a / 5 + 0.5) * 5;
}

FieldWalk::Flags FieldWalk::flags(int32_t a) {
  Flags f;
  // With angles in steps of 5, only -90, 0, 90 and 180 or -180 give a single flag; the bands
  // between them set two.
  if (a < -175) {
    f.left = true;
  } else if (a <= -95) {
    f.left = f.up = true;
  } else if (a < -85) {
    f.up = true;
  } else if (a <= -5) {
    f.up = f.right = true;
  } else if (a < 5) {
    f.right = true;
  } else if (a <= 85) {
    f.down = f.right = true;
  } else if (a < 95) {
    f.down = true;
  } else if (a <= 175) {
    f.down = f.left = true;
  } else {
    f.left = true;
  }
  return f;
}

int32_t FieldWalk::facing(const Flags& f) {
  if (f.down) return f.left ? 4 : f.right ? 6 : 0;
  if (f.up) return f.left ? 5 : f.right ? 7 : 3;
  if (f.left) return 1;
  return 2;
}

namespace {

bool anyOnWall(const FieldWalk::WallTest& wall, const FieldWalk::Screen& sc, int32_t x, int32_t y,
               const double (&pts)[3][2]) {
  // Without a wall test nothing blocks, and only the screen bounds hold the hero.
  if (!wall) return false;
  const double bx = x * sc.scale + sc.offsetX;
  const double by = y * sc.scale + sc.offsetY;
  for (const auto& p : pts)
    if (wall(bx + p[0], by + p[1])) return true;
  return false;
}

}  // namespace

void FieldWalk::moveX(int32_t& sX, int32_t sY, double vx, const Flags& f, const WallTest& wall,
                      const Screen& sc) {
  // Only an axis whose probes run may move: a near-horizontal step can carry a sliver of
  // the other axis that truncation turns into a whole pixel, with nothing to stop it.
  if (!f.left && !f.right) return;
  // Probe distances are in screen pixels, as anyOnWall adds them after scaling the hero's point.
  const double o16 = toInt(16 * sc.scale), o8 = toInt(8 * sc.scale);
  const double side = f.right ? o16 : -o16;
  const double pts[3][2] = {{side, 0}, {side, -o8}, {side, o8}};
  const int32_t old = sX;
  sX = toInt(sX + vx);
  // A step over the screen bound is dropped whole, with no try at half length; the centre stays
  // within 16..624.
  if (sX - 16 < 0 || sX + 16 > 640) {
    sX = old;
    return;
  }
  if (anyOnWall(wall, sc, sX, sY, pts)) sX = old;
  // Also reached when the full step truncated to no movement. From 100 with vx = 5, a wall at 105
  // leads to a try at 102.
  if (sX == old) {
    sX = toInt(sX + vx * 0.5);
    if (anyOnWall(wall, sc, sX, sY, pts)) sX = old;
  }
}

void FieldWalk::moveY(int32_t sX, int32_t& sY, double vy, const Flags& f, const WallTest& wall,
                      const Screen& sc) {
  if (!f.up && !f.down) return;
  const double o16 = toInt(16 * sc.scale), o8 = toInt(8 * sc.scale);
  // Downwards the probe reaches 6 design pixels less than upwards: 10 against 16 at scale 1.
  const double side = f.down ? o16 - 6 * sc.scale : -o16;
  const double pts[3][2] = {{0, side}, {-o8, side}, {o8, side}};
  const int32_t old = sY;
  sY = toInt(sY + vy);
  if (sY - 16 < 0 || sY + 16 > 960) {
    sY = old;
    return;
  }
  if (anyOnWall(wall, sc, sX, sY, pts)) sY = old;
  if (sY == old) {
    sY = toInt(sY + vy * 0.5);
    if (anyOnWall(wall, sc, sX, sY, pts)) sY = old;
  }
}

void FieldWalk::step(int32_t& sX, int32_t& sY, int32_t a, double speed, const WallTest& wall,
                     const Screen& sc, double* vxOut, double* vyOut) {
  const Flags f = flags(a);
  const double dir = a * 0.01745329;
  const double vx = std::cos(dir) * speed;
  const double vy = std::sin(dir) * speed;
  // X goes first and Y probes from the new sX, so a hero blocked on one axis still slides along
  // the other.
  if (vx != 0) moveX(sX, sY, vx, f, wall, sc);
  if (vy != 0) moveY(sX, sY, vy, f, wall, sc);
  // The step as intended, even where a wall stopped it.
  if (vxOut) *vxOut = vx;
  if (vyOut) *vyOut = vy;
}

void FieldWalk::camera(int32_t& sX, int32_t& sY, double& backSpx, double& backSpy) {
  if (sX < OutLineL) {
    // At sX = 265 nothing moves; at 250 the overshoot of 10 gives 2 pixels. An overshoot under 5
    // truncates to 0, so the view comes to rest just short of the line.
    const int32_t d = toInt((OutLineL - sX) * 0.2);
    backSpx += d;
    sX += d;
  } else if (sX > OutLineR) {
    const int32_t d = toInt((sX - OutLineR) * 0.2);
    backSpx -= d;
    sX -= d;
  }
  if (sY < OutLineU) {
    const int32_t d = toInt((OutLineU - sY) * 0.2);
    backSpy += d;
    sY += d;
  } else if (sY > OutLineD) {
    const int32_t d = toInt((sY - OutLineD) * 0.2);
    backSpy -= d;
    sY -= d;
  }
}

int32_t FieldWalk::crossing(int32_t before, int32_t after, int32_t here, double back, int32_t hero, double cell,
                            double beforeSize, double afterSize, double low, double high) {
  // At the block's first or last cell the hero himself must pass the block's edge; inside
  // the block the view moves on once the neighbouring picture no longer covers the screen.
  if (before != here && after == here && back > hero) return -1;
  if (before == here && back - beforeSize > low) return -1;
  if (after != here && before == here && back + cell < hero) return 1;
  if (after == here && back + cell + afterSize < high) return 1;
  return 0;
}

int32_t FieldWalk::heroFrame(int32_t& SBitMotion, double speed) {
  if (speed <= 10) {
    if (SBitMotion >= 9) SBitMotion = 0;
    // Counts 0..8 give columns 0, 1 and 2 for three counts each; a factor of 0.33 would leave
    // count 3 in column 0. The faster walk below spends two counts on each.
    return toInt(SBitMotion * 0.34);
  }
  if (SBitMotion >= 6) SBitMotion = 0;
  return toInt(SBitMotion * 0.5);
}

}  // namespace zen
