#include "platform/timer/TickQueue.h"

#include <vector>

#include "platform/base/TickHooks.h"

namespace zen {
namespace {
std::vector<std::function<void()>>& queue() {
  static std::vector<std::function<void()>> q;
  return q;
}
}  // namespace

void TickQueue::post(std::function<void()> fn) {
  if (!fn) return;
  // The hook is (re)installed on every post so that a test's TickHooks::clear() cannot strand
  // work; adding a hook of the same name replaces it.
  TickHooks::add("zen.tickqueue", [] { TickQueue::runDue(); });
  queue().push_back(std::move(fn));
}

void TickQueue::runDue() {
  std::vector<std::function<void()>> due;
  due.swap(queue());
  for (auto& fn : due) fn();
}

size_t TickQueue::pending() { return queue().size(); }

void TickQueue::clear() { queue().clear(); }

}  // namespace zen
