#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zen {

// A date held in the store: milliseconds since the epoch (the clock's unit).
struct StoreDate {
  double ms = 0;
  bool operator==(const StoreDate&) const = default;
};

// One typed value of the save store. A key that is absent has no StoreValue at all, which
// differs from 0, false and "".
using StoreValue = std::variant<int32_t, double, bool, std::string, StoreDate, std::vector<int32_t>>;

// A named persistent key-value store ("sodata", "sodataBackUp"). Changes live in memory until
// flush() writes the whole store at once; a crash mid-flush leaves the old or the new contents.
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual const std::string& name() const = 0;
  virtual std::optional<StoreValue> get(const std::string& key) const = 0;
  virtual void set(const std::string& key, StoreValue value) = 0;
  virtual bool has(const std::string& key) const = 0;
  virtual void remove(const std::string& key) = 0;
  virtual void clear() = 0;
  virtual std::vector<std::string> keys() const = 0;  // sorted
  virtual void copyFrom(const KeyValueStore& other) = 0;  // replaces every key with other's
  // Writes everything; false (with a line in the trace) when the write did not happen.
  virtual bool flush() = 0;
  // Where a damaged file of this store was moved when it was opened ("" when none was).
  virtual const std::string& setAsidePath() const;
  // The store's file exists or may, but could not be used for a reason other than damage and
  // is left as it is.
  virtual bool unavailable() const { return false; }

  // Typed readers: the value when the key holds that type, otherwise nullopt.
  std::optional<int32_t> getInt(const std::string& key) const;
  std::optional<double> getNumber(const std::string& key) const;  // int or double
  std::optional<bool> getBool(const std::string& key) const;
  std::optional<std::string> getString(const std::string& key) const;
  std::optional<StoreDate> getDate(const std::string& key) const;
  std::optional<std::vector<int32_t>> getIntVector(const std::string& key) const;
};

}  // namespace zen
