#pragma once
#include <signal.h>

namespace zen {

// While one lives, SIGTERM and SIGINT ask the program to end as closing its window does: the
// frame loop stops at the next tick, the game saves, and everything is torn down in order
// before the program exits 0. A second signal while the first is being served ends the
// process at once. The handlers it replaced come back when it goes.
class StopSignal {
 public:
  StopSignal();
  ~StopSignal();
  StopSignal(const StopSignal&) = delete;
  StopSignal& operator=(const StopSignal&) = delete;

  static bool raised();

 private:
  struct sigaction oldTerm_ {}, oldInt_ {};
};

}  // namespace zen
