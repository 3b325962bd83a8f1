/*
 * Converts doubles to 32-bit integers and to text, with a defined result for NaN, infinities and
 * out-of-range values. toInt clamps and addSaturating goes through it, while toUint wraps modulo
 * 2^32.
 */
#include "platform/base/Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace zen {

int32_t toInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);  // truncates toward zero
}

void addSaturating(int32_t& field, double v) { field = toInt(double(field) + v); }

uint32_t toUint(double v) {
  if (!std::isfinite(v)) return 0;
  double t = std::trunc(v);
  double m = std::fmod(t, 4294967296.0);
  // fmod keeps the sign of t, so -1 is brought up to 4294967295 here.
  if (m < 0) m += 4294967296.0;
  return static_cast<uint32_t>(m);
}

std::string formatNumber(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  // Also catches negative zero, which to_chars would print as "-0".
  if (v == 0) return "0";
  char buf[400];
  std::to_chars_result r;
  if (std::trunc(v) == v)
    r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 0);
  else
    r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  return std::string(buf, r.ptr);
}

}  // namespace zen
