/*
 * Hashes names and lattice points in unsigned arithmetic, which wraps the same everywhere, and
 * blends the hashes into smooth noise.
 */
#include "assets/field/FieldNoise.h"

#include <cmath>

namespace zen {

uint32_t fieldSeed(std::string_view name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return h;
}

uint32_t fieldHash(int32_t x, int32_t y, uint32_t seed) {
  uint32_t h = seed ^ (uint32_t(x) * 0x27d4eb2du) ^ (uint32_t(y) * 0x165667b1u);
  h ^= h >> 15;
  h *= 0x85ebca6bu;
  h ^= h >> 13;
  h *= 0xc2b2ae35u;
  h ^= h >> 16;
  return h;
}

double valueNoise(double x, double y, uint32_t seed) {
  // floor, not a cast, keeps negatives in the right cell: -0.3 lies in cell -1 at 0.7.
  const double fx = std::floor(x), fy = std::floor(y);
  const int32_t ix = int32_t(fx), iy = int32_t(fy);
  double tx = x - fx, ty = y - fy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  // The top 24 bits over 2^24 stay below 1.
  const auto v = [&](int32_t a, int32_t b) { return (fieldHash(a, b, seed) >> 8) / 16777216.0; };
  const double top = v(ix, iy) + (v(ix + 1, iy) - v(ix, iy)) * tx;
  const double bottom = v(ix, iy + 1) + (v(ix + 1, iy + 1) - v(ix, iy + 1)) * tx;
  return top + (bottom - top) * ty;
}

}  // namespace zen
