#pragma once
#include <cstdint>
#include <functional>
#include <memory>

namespace zen {

// The one uniform random source of the game, in [0, 1). Seedable for repeatable runs and
// replaceable in tests with a scripted sequence.
class Random {
 public:
  static double next();                    // Math.random() of the game
  static void seed(uint64_t s);            // repeatable generator from this seed
  static void setSource(std::function<double()> source);  // tests: scripted values
  static void reset();                     // back to an unseeded generator
};

// The wall clock of the game, in milliseconds since the epoch. Settable and steppable so
// daily limits and timers can be tested and headless runs are repeatable.
class Clock {
 public:
  static double nowMs();
  static void setFixed(double ms);         // freeze at ms; advance() moves it
  static void advance(double ms);
  static void useSystem();
  static bool isFixed();
};

}  // namespace zen
