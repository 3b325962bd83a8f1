/*
 * Turns a name into a seed with FNV-1a and draws from it with splitmix64. Each draw advances the
 * one state, so adding or reordering draws changes everything after them.
 */
#include "assets/style/SeededRandom.h"

namespace zen {

uint64_t SeededRandom::hashName(std::string_view name) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (unsigned char c : name) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

uint64_t SeededRandom::nextBits() {  // splitmix64
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double SeededRandom::next() { return double(nextBits() >> 11) * (1.0 / 9007199254740992.0); }

int SeededRandom::range(int lo, int hi) {
  if (hi <= lo) return lo;
  // Computed in 64 bits because hi - lo + 1 can overflow an int.
  const uint64_t span = uint64_t(int64_t(hi) - lo + 1);
  return int(int64_t(lo) + int64_t(nextBits() % span));
}

}  // namespace zen
