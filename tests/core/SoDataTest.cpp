/*
 * Checks how SoData picks between its main store and the backup when constructed, and what later
 * flushes write. Device hands out the same store for the same name, so a test seeds the stores,
 * constructs SoData, then inspects them. A store's set changes memory only, while flushed holds
 * what was written out, and many checks depend on that difference. The last test covers the static
 * loaders that bring stored vectors to a fixed length.
 */
#include <gtest/gtest.h>

#include "CoreHub.h"

namespace zen {
namespace {

using test::Device;

TEST(SoDataTest, ValidMainStoreRefreshesBackup) {
  Device dev;
  auto main = dev.store("sodata");
  // This mark makes the main store valid; without it or a player id the backup would be restored
  // instead.
  main->set("ok", int32_t{1});
  main->set("Highlv", int32_t{77});
  main->set("unknownFromOtherVersion", std::string("kept"));
  dev.store("sodataBackUp")->set("stale", int32_t{1});
  SoData sd(dev.opener());
  EXPECT_TRUE(sd.ok);
  auto backup = dev.store("sodataBackUp");
  // The refresh replaces the backup's contents, so the stale key goes, and it copies by what the
  // store holds, so an unknown key comes along.
  EXPECT_EQ(backup->keys(), main->keys());
  EXPECT_EQ(backup->getInt("Highlv"), 77);
  EXPECT_EQ(backup->getString("unknownFromOtherVersion"), "kept");
  EXPECT_FALSE(backup->has("stale"));
  EXPECT_EQ(backup->flushed.size(), backup->keys().size());
}

TEST(SoDataTest, MissingOrInvalidMainStoreIsRestoredFromBackup) {
  // An empty main store, and one whose validity mark is damaged without a player id.
  for (const bool damaged : {false, true}) {
    Device dev;
    auto backup = dev.store("sodataBackUp");
    backup->set("ok", int32_t{1});
    backup->set("playerid", 1234.0);
    backup->set("Highlv", int32_t{500});
    auto main = dev.store("sodata");
    if (damaged) {
      // A string where the integer mark belongs does not count as valid.
      main->set("ok", std::string("garbage"));
      main->set("onlyInMain", int32_t{3});
    }
    SoData sd(dev.opener());
    EXPECT_TRUE(sd.ok);
    EXPECT_EQ(main->getInt("Highlv"), 500);
    EXPECT_EQ(main->getInt("ok"), 1);
    if (damaged) {
      // Restoring merges: the backup's values are laid over the main store and keys found only
      // there stay, unlike the refresh, which drops extra keys.
      EXPECT_EQ(main->getInt("onlyInMain"), 3);
    }
    // Restored in memory; the next flush writes it.
    EXPECT_EQ(main->flushCount, 0);
    sd.flush();
    EXPECT_EQ(std::get<int32_t>(main->flushed.at("Highlv")), 500);
  }
}

TEST(SoDataTest, OldSaveWithPlayerIdCountsAsValid) {
  Device dev;
  // No mark here: the player id alone makes the save valid, and construction then adds the mark
  // and refreshes the backup.
  dev.store("sodata")->set("playerid", 42.0);
  SoData sd(dev.opener());
  EXPECT_TRUE(sd.ok);
  EXPECT_EQ(dev.store("sodata")->getInt("ok"), 1);
  EXPECT_EQ(dev.store("sodataBackUp")->getNumber("playerid"), 42.0);
}

TEST(SoDataTest, NeitherStoreValidStartsFresh) {
  Device dev;
  dev.store("sodataBackUp")->set("Highlv", int32_t{9});  // no mark: not a valid backup
  dev.store("sodata")->set("ok", std::string("1"));      // a damaged mark
  SoData sd(dev.opener());
  EXPECT_FALSE(sd.ok);
  EXPECT_FALSE(sd.so->has("Highlv"));
  sd.flush();
  // The first flush sets the mark, so the next start will find a valid main store.
  EXPECT_TRUE(sd.ok);
  EXPECT_EQ(std::get<int32_t>(dev.store("sodata")->flushed.at("ok")), 1);
}

TEST(SoDataTest, AStoreThatCannotBeOpenedPlaysOnInMemory) {
  test::TraceCapture trace;
  // Both stores fail to open, yet so and backup() must still be usable, each on memory of its own.
  SoData sd([](const std::string&) -> std::shared_ptr<KeyValueStore> { return nullptr; });
  EXPECT_FALSE(sd.ok);
  sd.so->set("g", int32_t{1});
  sd.flush();
  sd.soBackUpFlush();
  EXPECT_EQ(sd.so->getInt("g"), 1);
  EXPECT_EQ(sd.backup().getInt("g"), 1);
  EXPECT_TRUE(trace.contains("エラー:SoData,open,sodata"));
}

TEST(SoDataTest, FailedWriteIsRepeatedByTheNextFlush) {
  Device dev;
  SoData sd(dev.opener());
  auto main = dev.store("sodata");
  main->failFlush = true;
  sd.so->set("g", int32_t{10});
  sd.flush();
  EXPECT_TRUE(main->flushed.empty());
  main->failFlush = false;
  // Nothing is set again in between: the value stayed in memory, so a plain flush is enough to
  // repeat the write.
  sd.flush();
  EXPECT_EQ(std::get<int32_t>(main->flushed.at("g")), 10);
}

TEST(SoDataTest, StoredVectorsStayLiveUntilReleased) {
  Device dev;
  SoData sd(dev.opener());
  std::vector<int32_t> counts = {1, 0, 0};
  int owner = 0;
  // SoData refers to the vector and reads it at each flush, so it must outlive its registration.
  // The address of owner is only the tag by which releaseVectors finds it.
  sd.storeVector("ItemBUKIKazu", counts, &owner);
  sd.so->set("g", int32_t{5});
  sd.flush();
  sd.soBackUpFlush();
  counts[2] = 1;
  sd.flush();  // any class's flush writes the vector's current contents
  auto main = dev.store("sodata");
  EXPECT_EQ(std::get<std::vector<int32_t>>(main->flushed.at("ItemBUKIKazu")), (std::vector<int32_t>{1, 0, 1}));
  EXPECT_EQ(std::get<int32_t>(main->flushed.at("g")), 5);
  // The backup keeps the moment of its refresh.
  EXPECT_EQ(dev.store("sodataBackUp")->getIntVector("ItemBUKIKazu"), (std::vector<int32_t>{1, 0, 0}));
  sd.releaseVectors(&owner);
  // After the release this change is no longer seen, and the store keeps the last contents
  // flushed.
  counts[0] = 7;
  sd.flush();
  EXPECT_EQ(std::get<std::vector<int32_t>>(main->flushed.at("ItemBUKIKazu")), (std::vector<int32_t>{1, 0, 1}));
}

TEST(SoDataTest, FixedLengthLoads) {
  const std::vector<int32_t> setDefaults = {0, 0, -1, -2};
  // The target's length of 6 decides: longer data is cut, shorter data is filled by position. With
  // 9, 9, 9 stored, index 3 takes the fourth default, -2, and the places past the list are -2 too.
  // An empty stored vector loads like a missing one.
  const struct {
    std::optional<std::vector<int32_t>> stored;
    std::vector<int32_t> viaDefault;   // soDataLoad_VecterInt with default -2
    std::vector<int32_t> viaDefaults;  // soDataLoad_VecterInt2 with 0, 0, -1, -2
  } kCases[] = {
      {std::nullopt, {-2, -2, -2, -2, -2, -2}, {0, 0, -1, -2, -2, -2}},
      {std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},
      {std::vector<int32_t>{9, 9, 9}, {9, 9, 9, -2, -2, -2}, {9, 9, 9, -2, -2, -2}},
      {std::vector<int32_t>{}, {-2, -2, -2, -2, -2, -2}, {0, 0, -1, -2, -2, -2}},
  };
  for (const auto& c : kCases) {
    // Prefilled with 5, so that a place the defaults failed to overwrite would show.
    std::vector<int32_t> a(6, 5), b(6, 5);
    SoData::soDataLoad_VecterInt(c.stored, a, -2);
    SoData::soDataLoad_VecterInt2(c.stored, b, setDefaults);
    EXPECT_EQ(a, c.viaDefault);
    EXPECT_EQ(b, c.viaDefaults);
  }
  // With neither stored data nor defaults the places become 0 and do not keep their old 5.
  std::vector<int32_t> z(3, 5);
  SoData::soDataLoad_VecterInt2(std::nullopt, z, {});
  EXPECT_EQ(z, (std::vector<int32_t>{0, 0, 0}));
}

}  // namespace
}  // namespace zen
