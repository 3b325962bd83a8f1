#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zen {

// Every fixed key of the save store with its value type and owner: the store's format in one
// place. Keys made at run time ("NetInfo" followed by a notice id) are not listed.
struct SaveKey {
  enum class Type { Int, Number, Bool, Text, Date, IntVector };
  const char* key;
  Type type;
  int32_t length;  // vectors: the fixed length of the field (-1: the catalogue list's length)
  const char* owner;
};

const std::vector<SaveKey>& saveKeyTable();
const SaveKey* findSaveKey(const std::string& key);

}  // namespace zen
