#pragma once
#include <cstdint>
#include <string_view>

namespace zen {

// The generators' own random stream. Art must come out the same for the same name whatever
// the game's random source is doing, so it never touches zen::Random.
class SeededRandom {
 public:
  explicit SeededRandom(uint64_t seed) : state_(seed) {}
  explicit SeededRandom(std::string_view name) : state_(hashName(name)) {}

  static uint64_t hashName(std::string_view name);

  uint64_t nextBits();
  double next();                      // uniform [0, 1)
  int range(int lo, int hi);          // uniform integer in [lo, hi]
  bool chance(double p) { return next() < p; }

 private:
  uint64_t state_;
};

}  // namespace zen
