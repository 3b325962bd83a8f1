/*
 * Steps one 64-bit state by xorshift and scales it into floats, ranges, indices and chances, so
 * equal seeds and an equal order of draws repeat the same results.
 */
#pragma once
#include <cstdint>

namespace zen::enemies {

// A small deterministic generator, seeded from the picture's name.
class Rng {
 public:
  // Zero would stay zero through every shift in next(), so that seed is replaced.
  explicit Rng(uint64_t seed) : s_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
  uint64_t next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 7;
    s_ ^= s_ << 17;
    return s_;
  }
  float real() { return float(next() >> 40) / float(1 << 24); }     // [0, 1)
  float range(float a, float b) { return a + (b - a) * real(); }
  int below(int n) { return n <= 0 ? 0 : int(next() % uint64_t(n)); }
  bool chance(float p) { return real() < p; }

 private:
  uint64_t s_;
};

}  // namespace zen::enemies
