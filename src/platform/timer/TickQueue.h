#pragma once
#include <functional>

namespace zen {

// Work to run on the next tick of the frame loop, on the game's one thread: how the desktop
// services answer "later" (a load error, an advertisement failure) the way a phone's native
// side would, never inside the call that asked.
class TickQueue {
 public:
  // Runs fn at the next tick; work posted while the queue runs waits for the tick after.
  static void post(std::function<void()> fn);
  // Runs what is due now (the frame loop does this through TickHooks; tests may call it).
  static void runDue();
  static size_t pending();
  static void clear();
};

}  // namespace zen
