/*
 * Supplies random numbers and the current time from process-wide state that callers can override.
 * Each state is a function-local static, built on first use. An installed source takes precedence
 * over the engine, and a fixed time over the system clock.
 */
#include "platform/base/Random.h"

#include <chrono>
#include <random>

namespace zen {
namespace {

struct RandomState {
  std::mt19937_64 engine{std::random_device{}()};
  std::function<double()> source;
};
RandomState& rs() {
  static RandomState s;
  return s;
}

struct ClockState {
  bool fixed = false;
  double ms = 0;
};
ClockState& cs() {
  static ClockState s;
  return s;
}

}  // namespace

double Random::next() {
  auto& s = rs();
  if (s.source) return s.source();
  // 53 random bits give a uniform double in [0, 1) that never reaches 1.
  return static_cast<double>(s.engine() >> 11) * (1.0 / 9007199254740992.0);
}

void Random::seed(uint64_t seedValue) {
  // A source left installed would keep answering next(), and the seed would have no effect.
  rs().source = nullptr;
  rs().engine.seed(seedValue);
}

void Random::setSource(std::function<double()> source) { rs().source = std::move(source); }

void Random::reset() {
  rs().source = nullptr;
  rs().engine.seed(std::random_device{}());
}

double Clock::nowMs() {
  if (cs().fixed) return cs().ms;
  using namespace std::chrono;
  return static_cast<double>(
      duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

void Clock::setFixed(double ms) { cs().fixed = true; cs().ms = ms; }
// Ignored while the system clock is in use; setFixed(1000) then advance(16) makes nowMs() return
// 1016.
void Clock::advance(double ms) { if (cs().fixed) cs().ms += ms; }
void Clock::useSystem() { cs().fixed = false; }
bool Clock::isFixed() { return cs().fixed; }

}  // namespace zen
