#pragma once
#include <cstdint>

namespace zen {

// The field menu overlay's fades as functions of the frames since they began. Each opacity is
// worked out from the count of whole steps, not by adding to the last one, so a fade cannot
// drift off its frame.
struct StMapMenuFade {
  // In from the field: 0.25 at once and 0.25 more a frame, held at 1 from the third frame.
  static double inAlpha(int32_t frames);
  static bool inDone(int32_t frames) { return inAlpha(frames) >= 1; }
  // Out to the field: 0.75 at once and 0.2 less a frame, held at 0 from the fourth frame, on
  // which the overlay leaves.
  static double outAlpha(int32_t frames);
  static bool outDone(int32_t frames) { return outAlpha(frames) <= 0; }
};

}  // namespace zen
