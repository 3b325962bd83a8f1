/*
 * Keeps the live values in one map and copies them whole to another on flush, so unflushed changes
 * stay distinguishable.
 */
#include "platform/store/MemoryStore.h"

namespace zen {

std::optional<StoreValue> MemoryStore::get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> MemoryStore::keys() const {
  std::vector<std::string> out;
  for (const auto& [k, v] : values_) out.push_back(k);
  return out;
}

void MemoryStore::copyFrom(const KeyValueStore& other) {
  values_.clear();
  for (const auto& k : other.keys())
    if (auto v = other.get(k)) values_[k] = *v;
}

bool MemoryStore::flush() {
  ++flushCount;
  // A refused flush is still counted and leaves the earlier snapshot untouched.
  if (failFlush) return false;
  flushed = values_;
  return true;
}

}  // namespace zen
