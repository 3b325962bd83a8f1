#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/store/KeyValueStore.h"

namespace zen {

// Typed loads and stores of single fields under the save convention: a missing key loads as
// int 0, double not-a-number, boolean false, text and date absent. Storing an absent text or
// date removes the key, so it loads back absent.
struct SaveFields {
  static int32_t loadInt(const KeyValueStore& so, const std::string& key, int32_t d = 0);
  // For values used as an index or a count: outside lo..hi the key's default is taken.
  static int32_t loadIntIn(const KeyValueStore& so, const std::string& key, int32_t lo, int32_t hi,
                           int32_t d = 0);
  static double loadNumber(const KeyValueStore& so, const std::string& key);
  static bool loadBool(const KeyValueStore& so, const std::string& key);
  static std::optional<std::string> loadText(const KeyValueStore& so, const std::string& key);
  static std::optional<StoreDate> loadDate(const KeyValueStore& so, const std::string& key);

  static void storeText(KeyValueStore& so, const std::string& key, const std::optional<std::string>& v);
  static void storeDate(KeyValueStore& so, const std::string& key, const std::optional<StoreDate>& v);
};

}  // namespace zen
