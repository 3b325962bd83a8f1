#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/KeyValueStore.h"

namespace zen {

// Typed loads and stores of single fields under the save convention: a missing key loads as
// int 0, double not-a-number, boolean false, text and date absent. Storing an absent text or
// date removes the key, so it loads back absent.
//
// A stored value goes through the key's range (SaveRangeTable.h) on load: a number that is not
// finite or lies outside it, or a text longer than it, is mended there with a trace line.
struct SaveFields {
  static int32_t loadInt(const KeyValueStore& so, const std::string& key, int32_t d = 0);
  // For values used as an index or a count: outside lo..hi the key's default is taken.
  static int32_t loadIntIn(const KeyValueStore& so, const std::string& key, int32_t lo, int32_t hi,
                           int32_t d = 0);
  static double loadNumber(const KeyValueStore& so, const std::string& key);
  static bool loadBool(const KeyValueStore& so, const std::string& key);
  static std::optional<std::string> loadText(const KeyValueStore& so, const std::string& key);
  static std::optional<StoreDate> loadDate(const KeyValueStore& so, const std::string& key);

  // Brings every place of a loaded vector into its key's range.
  static void fitVector(const std::string& key, std::vector<int32_t>& field);
  // An equipment vector as play can leave it: a weapon and an armour id in places 0 and 1
  // (else id 0), accessory ids, -1 (open) or -2 (locked) in places 2 to 9. An accessory id that
  // no row has leaves its slot open, since only a bought slot could hold one.
  static void fitEquipment(const std::string& key, std::vector<int32_t>& field, int32_t weapons,
                           int32_t armours, int32_t accessories);

  static void storeText(KeyValueStore& so, const std::string& key, const std::optional<std::string>& v);
  static void storeDate(KeyValueStore& so, const std::string& key, const std::optional<StoreDate>& v);
};

}  // namespace zen
