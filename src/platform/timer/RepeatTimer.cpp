#include "platform/timer/RepeatTimer.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cmath>
#include <cstddef>

#include "platform/base/Random.h"
#include "platform/base/TickHooks.h"

namespace zen {

struct RepeatTimer::State {
  RepeatTimer* owner = nullptr;
  bool running = false;
  int32_t count = 0;
  double nextMs = 0;
};

RepeatTimer::RepeatTimer(double delayMs, int32_t repeatCount)
    : delayMs_(std::isfinite(delayMs) && delayMs > 0 ? delayMs : 1), repeatCount_(repeatCount > 0 ? repeatCount : 0),
      state_(std::make_shared<State>()) {
  static int64_t instances = 0;
  state_->owner = this;
  hookName_ = "zen.timer." + std::to_string(++instances);
}

RepeatTimer::~RepeatTimer() {
  state_->owner = nullptr;
  TickHooks::remove(hookName_);
}

void RepeatTimer::start() {
  if (state_->running) return;
  if (repeatCount_ > 0 && state_->count >= repeatCount_) return;  // spent: reset() first
  state_->running = true;
  state_->nextMs = Clock::nowMs() + delayMs_;
  // The hook holds the state weakly: a timer destroyed by another hook of the same tick is
  // simply gone.
  std::weak_ptr<State> weak = state_;
  TickHooks::add(hookName_, [weak] {
    if (auto s = weak.lock(); s && s->owner) s->owner->tick();
  });
}

void RepeatTimer::stop() {
  state_->running = false;
  TickHooks::remove(hookName_);
}

void RepeatTimer::reset() {
  stop();
  state_->count = 0;
}

bool RepeatTimer::running() const { return state_->running; }
int32_t RepeatTimer::currentCount() const { return state_->count; }

void RepeatTimer::tick() {
  auto keep = state_;  // the handler may destroy this timer
  if (!keep->running) return;
  double now = Clock::nowMs();
  if (now < keep->nextMs) return;
  keep->nextMs += delayMs_;
  if (keep->nextMs <= now) keep->nextMs = now + delayMs_;
  ++keep->count;
  bool last = repeatCount_ > 0 && keep->count >= repeatCount_;
  if (last) {
    keep->running = false;
    TickHooks::remove(hookName_);
  }
  auto fire = onTimer;
  if (fire) fire();
  if (last && keep->owner && onComplete) {
    auto done = onComplete;
    done();
  }
}

namespace {
bool& redrawFlag() {
  static bool f = false;
  return f;
}
int64_t& collects() {
  static int64_t n = 0;
  return n;
}
}  // namespace

void Redraw::request() { redrawFlag() = true; }
bool Redraw::requested() { return redrawFlag(); }
bool Redraw::take() {
  bool r = redrawFlag();
  redrawFlag() = false;
  return r;
}

void Memory::requestCollect() {
  ++collects();
#if defined(__GLIBC__)
  // No collector here: what the screens released is free in the heap but still resident.
  // Its pages are handed back once there are more than a few screens' worth: a page handed
  // back costs a fault when the heap uses it again, and at every load that slowed the run by
  // a fifth.
  constexpr std::size_t kWorthReturning = std::size_t(16) << 20;
  if (mallinfo2().fordblks >= kWorthReturning) malloc_trim(0);
#endif
}
int64_t Memory::collectRequests() { return collects(); }

void Memory::shareOneHeap() {
#if defined(__GLIBC__)
  // By default each thread that allocates gets a heap of its own, and what it allocated and
  // another thread freed goes back there, usable by that thread alone: the art and pictures
  // the workers make ahead and the frame thread drops left 12-13 MB free, but resident, in
  // the workers' heaps of a paced run (of its 147 MB at the first battle), where the frame
  // thread's heap can never reuse it. In one heap it is reused. Headless runs keep a heap a
  // thread: they are the CPU-bound case, and the shared heap's lock cost them 2-4%.
  mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace zen
