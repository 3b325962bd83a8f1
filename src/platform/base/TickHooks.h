#pragma once
#include <functional>
#include <string>

namespace zen {

// Services that must be polled on the game's one thread (HTTP replies, timers, web-view and
// extension events) register here; the frame loop runs every hook once per tick, before the
// stage's per-frame event, so their events arrive between frames.
class TickHooks {
 public:
  // Replaces any hook of the same name.
  static void add(const std::string& name, std::function<void()> hook);
  static void remove(const std::string& name);
  static void runAll();
  static void clear();
};

}  // namespace zen
