/*
 * Works out how long drawing ahead may last in a frame.
 */
#include "platform/app/DrawAheadSlice.h"

#include <algorithm>
#include <cmath>

namespace zen {

double DrawAheadSlice::ms(double spentMs) {
  if (!std::isfinite(spentMs)) return 0;
  // 7 ms spent leaves 2, 9.5 leaves 0.5, and 10 or more leaves 0.
  return std::clamp(kFrameMs - std::max(spentMs, 0.0), 0.0, kSliceMs);
}

}  // namespace zen
