#pragma once
#include <deque>
#include <memory>

#include "battle/BattleChances.h"

namespace zen::test {

// A rule's draws from a list, then 0; `left` tells how many it did not take.
struct Draws {
  explicit Draws(std::deque<double> v) : q(std::make_shared<std::deque<double>>(std::move(v))) {}
  battle::Draw fn() const {
    return [q = q] {
      if (q->empty()) return 0.0;
      const double x = q->front();
      q->pop_front();
      return x;
    };
  }
  size_t left() const { return q->size(); }
  std::shared_ptr<std::deque<double>> q;
};

}  // namespace zen::test
