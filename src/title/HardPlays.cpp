/*
 * Turns the time since a stored mark into plays given back and countdown text, in whole 600 s
 * steps. recover hands back a changed copy, so its caller has to store the result.
 */
#include "title/HardPlays.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"

namespace zen {

double HardPlays::elapsedSeconds(double mark, double nowMs) { return std::trunc((nowMs - mark) / 1000); }

HardPlays HardPlays::recover(HardPlays p, double nowMs) {
  p.inUse = std::clamp(p.inUse, 0, kPlays);
  if (p.inUse == 0) return p;
  if (!std::isfinite(p.mark)) {
    p.mark = nowMs;
    return p;
  }
  const double periods = std::trunc(elapsedSeconds(p.mark, nowMs) / kPeriodS);
  if (!(periods >= 1)) return p;
  // All periods at once: a clock far ahead costs no loop and returns no more than is in use.
  const int32_t back = int32_t(std::min(periods, double(p.inUse)));
  p.inUse -= back;
  // With 3 in use and 1250 s elapsed, 2 come back: inUse is 1 and the mark moves 1200 s, so 550 s
  // remain.
  p.mark += (p.inUse > 0 ? back : back - 1) * kPeriodMs;
  return p;
}

double HardPlays::secondsLeft(HardPlays p, double nowMs) {
  if (p.inUse <= 0 || !std::isfinite(p.mark)) return 0;
  return kPeriodS - elapsedSeconds(p.mark, nowMs);
}

std::string HardPlays::playsText(HardPlays p) { return std::to_string(left(p)) + " / " + std::to_string(kPlays); }

std::string HardPlays::countdownText(double secondsLeft) {
  const int32_t s = toInt(secondsLeft);
  return std::to_string(s / 60) + ":" + std::to_string(s % 60);
}

}  // namespace zen
