#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zen {

// A timer on the game's clock (zen::Clock), checked once per tick of the frame loop: fires
// every `delayMs`, `repeatCount` times (0: until stopped). At most one firing per tick, and a
// late tick does not make up for the firings it missed.
class RepeatTimer {
 public:
  explicit RepeatTimer(double delayMs, int32_t repeatCount = 0);
  ~RepeatTimer();
  RepeatTimer(const RepeatTimer&) = delete;
  RepeatTimer& operator=(const RepeatTimer&) = delete;

  void start();          // counts from now; does nothing while running
  void stop();           // keeps the count
  void reset();          // stops and sets the count back to 0
  bool running() const;
  int32_t currentCount() const;
  double delayMs() const { return delayMs_; }
  int32_t repeatCount() const { return repeatCount_; }

  std::function<void()> onTimer;
  std::function<void()> onComplete;  // after the last of repeatCount firings

 private:
  struct State;
  void tick();
  double delayMs_;
  int32_t repeatCount_;
  std::shared_ptr<State> state_;
  std::string hookName_;
};

// A handler that changed the screen between frames asks for it to be drawn at once; the frame
// loop reads the request after running the tick hooks.
class Redraw {
 public:
  static void request();
  static bool requested();
  static bool take();  // the request, cleared
};

// Asks the platform to give released memory back: the desktop has no collector, so the
// heap's free pages are returned to the system (and the requests counted).
class Memory {
 public:
  static void requestCollect();
  static int64_t collectRequests();
  // For a run that draws, before it starts its threads: every thread allocates from the one
  // heap the frame thread uses. Called later, threads that already allocated keep heaps of
  // their own.
  static void shareOneHeap();
};

}  // namespace zen
