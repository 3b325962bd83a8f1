#pragma once
#include <cstdint>
#include <functional>

namespace zen {

// The geometry of one walking frame of the field: the snapped step direction, the facing and
// wall probes it picks, the step along each axis against the wall shape, the eased camera
// and the walk frames. Positions are design pixels of the 640-wide screen, y downwards.
class FieldWalk {
 public:
  struct Flags {
    bool left = false, right = false, up = false, down = false;
  };
  // Whether a screen point (screen pixels) lies on the wall shape.
  using WallTest = std::function<bool(double x, double y)>;
  // Design pixels to screen pixels: x * scale + offsetX (offsets already whole pixels).
  struct Screen {
    double scale = 1;
    double offsetX = 0, offsetY = 0;
  };

  // atan2 of the step in degrees, snapped to a multiple of 5 (halves away from zero).
  static int32_t snapAngle(double dy, double dx);
  static Flags flags(int32_t a);
  // Facing code 0..7 of the hero frames for the flags.
  static int32_t facing(const Flags& f);

  // One axis of the step: moves the hero's point, or leaves it, by the screen bound, the wall
  // probes at full and at half length.
  static void moveX(int32_t& sX, int32_t sY, double vx, const Flags& f, const WallTest& wall,
                    const Screen& sc);
  static void moveY(int32_t sX, int32_t& sY, double vy, const Flags& f, const WallTest& wall,
                    const Screen& sc);
  // The whole step in direction a (degrees) of length speed.
  static void step(int32_t& sX, int32_t& sY, int32_t a, double speed, const WallTest& wall,
                   const Screen& sc, double* vxOut = nullptr, double* vyOut = nullptr);

  // The view closes a fifth of the hero's overshoot of the dead zone a frame; the world and
  // the hero move together.
  static void camera(int32_t& sX, int32_t& sY, double& backSpx, double& backSpy);

  // Which way the window-centre cell moves along one axis (-1, 0 or 1), by the first rule
  // that holds. before/after are the blocks of the cells before and after the centre on that
  // axis and here the current block; back is the centre cell's screen position and hero the
  // hero's, cell the cell's size, beforeSize/afterSize the sizes of the neighbouring cell
  // pictures; the view must keep pictures up to low and high (0 and 640 across, 100 and 900
  // down).
  static int32_t crossing(int32_t before, int32_t after, int32_t here, double back, int32_t hero, double cell,
                          double beforeSize, double afterSize, double low, double high);

  // Wraps the walk counter and answers the frame column for it.
  static int32_t heroFrame(int32_t& SBitMotion, double speed);

  static constexpr int32_t OutLineL = 260, OutLineR = 380, OutLineU = 400, OutLineD = 660;
};

}  // namespace zen
