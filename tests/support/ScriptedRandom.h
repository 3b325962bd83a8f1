#pragma once
#include <deque>
#include <utility>

#include "platform/base/Random.h"

namespace zen::test {

// While it lives, the random source gives these values in turn, then 0.
struct ScriptedRandom {
  explicit ScriptedRandom(std::deque<double> v) : values(std::move(v)) {
    Random::setSource([this] {
      if (values.empty()) return 0.0;
      double x = values.front();
      values.pop_front();
      return x;
    });
  }
  ~ScriptedRandom() { Random::reset(); }
  std::deque<double> values;
};

}  // namespace zen::test
