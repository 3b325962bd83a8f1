#pragma once

namespace zen {

// How long a frame may go on drawing ahead (Renderer::drawAhead) once its ticks and its
// drawing are done, given the milliseconds they took: a slice of at most kSliceMs, and none
// of it past kFrameMs from the frame's start, so that drawing ahead never makes a busy frame
// late and leaves the window's 16 ms a margin on a loaded machine.
struct DrawAheadSlice {
  static constexpr double kSliceMs = 2;
  static constexpr double kFrameMs = 10;
  static double ms(double spentMs);
};

}  // namespace zen
