#pragma once
#include <map>

#include "platform/store/KeyValueStore.h"

namespace zen {

// A store that lives only in memory: the test double of the save store. flush() counts
// calls and can be told to fail, so callers' failure paths can be exercised.
class MemoryStore : public KeyValueStore {
 public:
  explicit MemoryStore(std::string name = "memory") : name_(std::move(name)) {}

  const std::string& name() const override { return name_; }
  std::optional<StoreValue> get(const std::string& key) const override;
  void set(const std::string& key, StoreValue value) override { values_[key] = std::move(value); }
  bool has(const std::string& key) const override { return values_.count(key) != 0; }
  void remove(const std::string& key) override { values_.erase(key); }
  void clear() override { values_.clear(); }
  std::vector<std::string> keys() const override;
  void copyFrom(const KeyValueStore& other) override;
  bool flush() override;
  const std::string& setAsidePath() const override { return setAside; }
  bool unavailable() const override { return isUnavailable; }

  int flushCount = 0;
  bool failFlush = false;
  // What a disk store would report after its open: a damaged file moved here, or a file left
  // alone because it could not be used.
  std::string setAside;
  bool isUnavailable = false;
  // What the last successful flush wrote: what a restart would read back.
  std::map<std::string, StoreValue> flushed;

 private:
  std::string name_;
  std::map<std::string, StoreValue> values_;
};

}  // namespace zen
