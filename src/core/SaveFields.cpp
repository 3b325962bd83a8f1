#include "core/SaveFields.h"

#include <limits>

#include "platform/base/Numbers.h"
#include "platform/base/Trace.h"

namespace zen {

int32_t SaveFields::loadInt(const KeyValueStore& so, const std::string& key, int32_t d) {
  const auto v = so.getNumber(key);
  return v ? toInt(*v) : d;
}

int32_t SaveFields::loadIntIn(const KeyValueStore& so, const std::string& key, int32_t lo, int32_t hi,
                              int32_t d) {
  const auto v = so.getNumber(key);
  if (!v) return d;
  const int32_t i = toInt(*v);
  if (i < lo || i > hi) {
    Trace::line("エラー:" + key + ":out of range " + std::to_string(i));
    return d;
  }
  return i;
}

double SaveFields::loadNumber(const KeyValueStore& so, const std::string& key) {
  const auto v = so.getNumber(key);
  return v ? *v : std::numeric_limits<double>::quiet_NaN();
}

bool SaveFields::loadBool(const KeyValueStore& so, const std::string& key) {
  return so.getBool(key).value_or(false);
}

std::optional<std::string> SaveFields::loadText(const KeyValueStore& so, const std::string& key) {
  return so.getString(key);
}

std::optional<StoreDate> SaveFields::loadDate(const KeyValueStore& so, const std::string& key) {
  return so.getDate(key);
}

void SaveFields::storeText(KeyValueStore& so, const std::string& key, const std::optional<std::string>& v) {
  if (v)
    so.set(key, *v);
  else
    so.remove(key);
}

void SaveFields::storeDate(KeyValueStore& so, const std::string& key, const std::optional<StoreDate>& v) {
  if (v)
    so.set(key, *v);
  else
    so.remove(key);
}

}  // namespace zen
