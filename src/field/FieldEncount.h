#pragma once
#include <cstdint>
#include <vector>

namespace zen {

// The rules of random and boss battles on the field: the danger degree of a zone, the
// encounter gauge's growth and marks, and the push-back out of a boss mark.
class FieldEncount {
 public:
  // Danger -2..4 of a zone of suitable level T for a hero of level P; always 2 in a hard run.
  static int32_t kikendo(int32_t T, int32_t P, bool hard);
  // Gauge growth of one walking frame for the degree and the accessories' factor m.
  static double increment(int32_t degree, double m);
  // Whether the gauge going from old to now passed one of its marks; the mark in *mark.
  static bool passedMark(double old, double now, int32_t* mark = nullptr);
  // Whether a passed mark starts a battle for the roll r in [0, 1).
  static bool rollStarts(double now, int32_t mark, double r);

  // A boss mark's rectangle as whole numbers, edges included.
  struct Rect {
    int32_t x0, y0, x1, y1;
    bool contains(double x, double y) const { return x0 <= x && x <= x1 && y0 <= y && y <= y1; }
  };
  struct Contact {
    int32_t mark = -1;  // -1 none
    int32_t sX = 0, sY = 0;
  };
  // The first mark holding the hero's point and where the hero is pushed back to.
  // (sX, sY) now and (ox, oy) at the frame's start are screen points; (worldX, worldY) the
  // offset from screen to block-picture coordinates; (vx, vy) this frame's step.
  static Contact bossContact(const std::vector<Rect>& marks, int32_t sX, int32_t sY, int32_t ox,
                             int32_t oy, double worldX, double worldY, double vx, double vy);
};

}  // namespace zen
