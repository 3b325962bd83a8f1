/*
 * Holds the save key table against what is really written to the "sodata" store. The record and
 * the run state are filled and saved through their own sodataFunc methods, then the flushed
 * entries are compared with the table in both directions: names, types and fixed vector lengths. A
 * key added on one side only makes the comparison fail.
 */
#include <gtest/gtest.h>

#include <set>

#include "CoreHub.h"
#include "core/SaveKeyTable.h"

namespace zen {
namespace {

using test::Device;
using test::Hub;

// The match is exact: a whole number stored as a double is not an Int.
bool hasType(const StoreValue& v, SaveKey::Type t) {
  switch (t) {
    case SaveKey::Type::Int: return std::holds_alternative<int32_t>(v);
    case SaveKey::Type::Number: return std::holds_alternative<double>(v);
    case SaveKey::Type::Bool: return std::holds_alternative<bool>(v);
    case SaveKey::Type::Text: return std::holds_alternative<std::string>(v);
    case SaveKey::Type::Date: return std::holds_alternative<StoreDate>(v);
    case SaveKey::Type::IntVector: return std::holds_alternative<std::vector<int32_t>>(v);
  }
  return false;
}

// What the record and the run state write is exactly their part of the key table, each key
// with its type and vector length.
TEST(SaveKeyTableTest, RecordAndRunStateWriteTheirKeysWithTheirTypes) {
  Device dev;
  Hub hub(dev);
  hub.loadRecords();
  auto& r = hub.rec();
  // The texts and dates get values before the save, so the expected keys do not hinge on how unset
  // ones are stored.
  for (auto* t : {&r.shp, &r.satk, &r.sdef, &r.sspeed, &r.sluk, &r.shpn, &r.satkn, &r.sdefn, &r.sspeedn,
                  &r.slukn, &r.sehpn, &r.seatkn, &r.sedefn, &r.sespeedn, &r.selukn})
    *t = "1";
  r.gameBounas1_date = StoreDate{1};
  r.gameBounas2_date = StoreDate{2};
  r.sodataFunc(1);
  hub.gd().NewGame(0);
  hub.gd().sodataFunc_Status(1);
  hub.gd().sodataFunc_MapCH(1);

  const auto& written = dev.store("sodata")->flushed;
  std::set<std::string> expected;
  // The table also lists keys of other owners; those are left out of the expected set.
  for (const auto& k : saveKeyTable()) {
    const std::string owner = k.owner;
    if (owner == "GameSaveData" || owner == "GData" || owner == "SoData" || owner == "L") expected.insert(k.key);
  }
  std::set<std::string> got;
  for (const auto& [key, value] : written) {
    got.insert(key);
    const SaveKey* k = findSaveKey(key);
    ASSERT_NE(k, nullptr) << key;
    EXPECT_TRUE(hasType(value, k->type)) << key;
    // Only a positive length in the table is enforced.
    if (k->type == SaveKey::Type::IntVector && k->length > 0) {
      EXPECT_EQ(std::get<std::vector<int32_t>>(value).size(), std::size_t(k->length)) << key;
    }
  }
  EXPECT_EQ(got, expected);
}

// The test above collects keys in sets, which would swallow a duplicate; here insert reports a
// repeated key through its second value.
TEST(SaveKeyTableTest, KeysAreUnique) {
  std::set<std::string> seen;
  for (const auto& k : saveKeyTable()) EXPECT_TRUE(seen.insert(k.key).second) << k.key;
}

}  // namespace
}  // namespace zen
