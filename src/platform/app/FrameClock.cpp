/*
 * Banks elapsed milliseconds and pays them out as whole ticks, keeping the fraction for the next
 * call.
 */
#include "platform/app/FrameClock.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"

namespace zen {

void FrameClock::setFrameRate(double fps) {
  if (!(fps > 0) || !std::isfinite(fps)) fps = 0;
  if (fps == fps_) return;
  fps_ = fps;
  pending_ = 0;
}

int FrameClock::advance(double ms) {
  if (fps_ <= 0) return 0;
  if (ms > 0 && std::isfinite(ms)) pending_ += ms;
  double period = 1000.0 / fps_;
  // Capping at 5 before the conversion keeps a huge backlog within int while still marking it as
  // over the limit.
  int due = toInt(std::min(pending_ / period, double(kMaxCatchUp) + 1));
  if (due > kMaxCatchUp) {
    pending_ = std::fmod(pending_, period);
    return kMaxCatchUp;
  }
  pending_ -= due * period;
  return due;
}

double FrameClock::msUntilNextTick() const {
  if (fps_ <= 0) return 1e9;
  return std::max(0.0, 1000.0 / fps_ - pending_);
}

}  // namespace zen
