#include "platform/base/TickHooks.h"

#include <utility>
#include <vector>

namespace zen {
namespace {
// Services that live in statics unregister in their destructors, which may run after this
// list is gone at exit; the flag (trivial, so never destroyed) tells them it is.
bool listGone = false;

struct HookList {
  std::vector<std::pair<std::string, std::function<void()>>> v;
  ~HookList() { listGone = true; }
};

std::vector<std::pair<std::string, std::function<void()>>>& hooks() {
  static HookList h;
  return h.v;
}
}  // namespace

void TickHooks::add(const std::string& name, std::function<void()> hook) {
  for (auto& [n, f] : hooks())
    if (n == name) { f = std::move(hook); return; }
  hooks().emplace_back(name, std::move(hook));
}

void TickHooks::remove(const std::string& name) {
  if (listGone) return;
  auto& h = hooks();
  for (auto it = h.begin(); it != h.end(); ++it)
    if (it->first == name) { h.erase(it); return; }
}

void TickHooks::runAll() {
  // A hook may add or remove hooks; run over a copy so that is safe.
  auto copy = hooks();
  for (auto& [n, f] : copy)
    if (f) f();
}

void TickHooks::clear() {
  if (!listGone) hooks().clear();
}

}  // namespace zen
