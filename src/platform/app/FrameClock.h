#pragma once

namespace zen {

// Turns real elapsed time into a fixed number of game ticks at the stage's frame rate,
// so the game runs at 30 ticks a second whatever the display's refresh rate. A frame
// rate of 0 stops the ticks, as a phone app in the background does.
class FrameClock {
 public:
  // After a stall (a dragged window, a debugger) at most this many ticks run at once; the
  // rest of the backlog is dropped rather than replayed as a burst.
  static constexpr int kMaxCatchUp = 4;

  void setFrameRate(double fps);
  double frameRate() const { return fps_; }

  // Real time advanced by ms; returns the ticks due now.
  int advance(double ms);

  // Milliseconds until the next tick is due (a large value when stopped).
  double msUntilNextTick() const;

 private:
  double fps_ = 30;
  double pending_ = 0;  // ms accumulated towards the next tick
};

}  // namespace zen
