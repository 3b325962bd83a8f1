#include "platform/base/TickHooks.h"

#include <utility>
#include <vector>

namespace zen {
namespace {
std::vector<std::pair<std::string, std::function<void()>>>& hooks() {
  static std::vector<std::pair<std::string, std::function<void()>>> h;
  return h;
}
}  // namespace

void TickHooks::add(const std::string& name, std::function<void()> hook) {
  for (auto& [n, f] : hooks())
    if (n == name) { f = std::move(hook); return; }
  hooks().emplace_back(name, std::move(hook));
}

void TickHooks::remove(const std::string& name) {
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

void TickHooks::clear() { hooks().clear(); }

}  // namespace zen
