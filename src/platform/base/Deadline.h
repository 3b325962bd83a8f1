#pragma once
#include <algorithm>
#include <chrono>
#include <cstdint>

namespace zen {

// A limit on a wait, counted from when it was made, in the milliseconds poll takes: one
// limit for a whole answer that may come in many reads, so a peer that sends a byte now and
// then still runs out of time.
class Deadline {
 public:
  // A negative limit is none.
  explicit Deadline(int limitMs) : start_(Clock::now()), limitMs_(limitMs) {}
  // What is left of it (0 once it has passed), or -1 without a limit.
  int msLeft() const {
    if (limitMs_ < 0) return -1;
    const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count();
    return int(std::max<int64_t>(0, limitMs_ - spent));
  }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point start_;
  int limitMs_;
};

}  // namespace zen
