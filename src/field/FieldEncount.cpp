/*
 * Turns a zone's danger into gauge growth, finds the marks the growing gauge crosses and rolls for
 * a battle at them; apart from that, it pushes the hero back out of boss marks. Nothing here keeps
 * state, so the caller carries the gauge from frame to frame.
 */
#include "field/FieldEncount.h"

#include "platform/base/Numbers.h"

namespace zen {

int32_t FieldEncount::kikendo(int32_t T, int32_t P, bool hard) {
  if (hard) return 2;
  const double t = T, p = P;
  // Highest threshold first, as a level past it is past the lower ones too: with p = 20, t = 60
  // misses 78 but reaches 49, giving 3.
  if (t >= 1.4 * p + 50) return 4;
  if (t >= 1.2 * p + 25) return 3;
  if (t >= 1.1 * p + 8) return 2;
  if (t >= 1.05 * p + 1) return 1;
  if (t <= 0.58 * p - 12) return -2;
  if (t <= 0.74 * p - 6) return -1;
  return 0;
}

double FieldEncount::increment(int32_t degree, double m) {
  double inc = 0.58;
  switch (degree) {
    case 4: inc = 0.98; break;
    case 3: inc = 0.85; break;
    case 2: inc = 0.72; break;
    case 1: inc = 0.64; break;
    case -1: inc = 0.40; break;
    case -2: inc = 0.32; break;
    default: break;
  }
  inc = (inc + m - 1) * m;
  // At least 0.15 and under 1 a frame, so the whole part never skips a mark.
  if (inc < 0.15) inc = 0.15;
  if (inc >= 1) inc = 0.999;
  return inc;
}

bool FieldEncount::passedMark(double old, double now, int32_t* mark) {
  const int32_t n = toInt(now);
  if (!(toInt(old) < n)) return false;
  // Tens count throughout, fives only above 50: 54.8 to 55.3 passes 55, but 44.8 to 45.3 passes
  // nothing.
  if (!(n % 10 == 0 || (n % 5 == 0 && n > 50))) return false;
  if (n <= 0) return false;
  if (mark) *mark = n;
  return true;
}

bool FieldEncount::rollStarts(double now, int32_t mark, double r) {
  const double q = now / 100;
  return q * q > r || mark == 100;
}

FieldEncount::Contact FieldEncount::bossContact(const std::vector<Rect>& marks, int32_t sX,
                                                int32_t sY, int32_t ox, int32_t oy, double worldX,
                                                double worldY, double vx, double vy) {
  Contact c;
  const int32_t bx = toInt(sX - worldX), by = toInt(sY - worldY);
  const int32_t obx = toInt(ox - worldX), oby = toInt(oy - worldY);
  for (size_t i = 0; i < marks.size(); ++i) {
    const Rect& m = marks[i];
    if (!m.contains(bx, by)) continue;
    c.mark = static_cast<int32_t>(i);
    c.sX = sX;
    c.sY = sY;
    // Tries the frame's start point first, then step-backs along one axis. If none leaves the
    // mark, the hero stays at (sX, sY) and the mark is still reported.
    if (!m.contains(obx, oby)) {
      c.sX = ox;
      c.sY = oy;
    } else if (!m.contains(bx, by - vy)) {
      c.sY = toInt(sY - vy);
    } else if (!m.contains(bx - vx, by)) {
      c.sX = toInt(sX - vx);
    } else if (!m.contains(obx, oby - vy)) {
      c.sX = ox;
      c.sY = toInt(oy - vy);
    } else if (!m.contains(obx - vx, oby)) {
      c.sX = toInt(ox - vx);
      c.sY = oy;
    }
    return c;
  }
  return c;
}

}  // namespace zen
