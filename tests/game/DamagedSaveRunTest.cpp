#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/GameRoot.h"
#include "core/SaveKeyTable.h"
#include "core/SaveRangeTable.h"
#include "platform/app/App.h"
#include "platform/store/SqliteStore.h"
#include "support/DamagedSave.h"

namespace fs = std::filesystem;

namespace zen {
namespace {

class DamagedSaveRun : public ::testing::TestWithParam<test::Extreme> {};

// The whole game on a save whose every key holds one kind of damage, with a run in progress:
// start-up, the title showing the run, its continue, and a walk on the field. Under the
// sanitizers any overflow or bad access on the way stops the run; otherwise the run ends
// normally, and the record and the run state it wrote back hold values inside their ranges.
TEST_P(DamagedSaveRun, PlaysOnAndWritesBackPlayableValues) {
  const fs::path dir = fs::temp_directory_path() /
                       ("zen_damaged_run_" + std::to_string(::getpid()) + "_" + std::to_string(int(GetParam())));
  fs::remove_all(dir);
  fs::create_directories(dir / "save");
  {
    auto so = SqliteStore::open("sodata", (dir / "save").string());
    ASSERT_TRUE(so);
    test::damageEveryKey(*so, GetParam(), 1 << 16);
    so->set("playerid", 5511223344.0);
    ASSERT_TRUE(so->flush());
  }
  // GAME START, then CONTINUE in its menu, then hold the finger to walk the field.
  std::ofstream(dir / "taps.txt") << "200 down 435 510\n201 up 435 510\n"
                                     "215 down 435 650\n216 up 435 650\n"
                                     "230 down 435 510\n231 up 435 510\n"
                                     "250 down 320 300\n251 move 600 300\n280 move 320 900\n"
                                     "300 up 320 900\n";
  const int rc = App::run({"--headless", "--frames", "330", "--seed", "3", "--lang", "en", "--data-dir",
                           (dir / "save").string(), "--input", (dir / "taps.txt").string()},
                          makeGameRoot);
  EXPECT_EQ(rc, 0);

  auto so = SqliteStore::open("sodata", (dir / "save").string());
  ASSERT_TRUE(so);
  EXPECT_TRUE(so->setAsidePath().empty());
  int checked = 0;
  for (const auto& key : so->keys()) {
    const SaveKey* k = findSaveKey(key);
    const SaveRange* r = findSaveRange(key);
    if (!k || !r || (std::string(k->owner) != "GameSaveData" && std::string(k->owner) != "GData")) continue;
    if (key == "playername") continue;  // written only by the name entry
    if (auto v = so->getNumber(key)) {
      ++checked;
      // Loaded inside the range; a count or an amount may then have grown by what a few
      // hundred frames of play add, never wrapped or stuck at the int limit.
      const double slack = r->out == SaveRange::Out::Clamp ? (r->hi - r->lo) / 100 + 1000 : 0;
      EXPECT_TRUE((*v >= r->lo && *v <= r->hi + slack) || (std::isnan(*v) && std::isnan(r->fallback)))
          << key << " " << *v;
    }
    if (auto vec = so->getIntVector(key)) {
      ++checked;
      for (int32_t x : *vec) EXPECT_TRUE(x >= r->lo && x <= r->hi) << key << " " << x;
    }
    if (auto t = so->getString(key)) {
      EXPECT_LE(double(t->size()), r->hi) << key;
    }
  }
  // Every number and vector of the record and the run state was written back.
  int expected = 0;
  for (const auto& r : saveRangeTable()) {
    const SaveKey* k = findSaveKey(r.key);
    expected += k && (std::string(k->owner) == "GameSaveData" || std::string(k->owner) == "GData") &&
                k->type != SaveKey::Type::Text;
  }
  EXPECT_EQ(checked, expected);
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(EveryKey, DamagedSaveRun, ::testing::ValuesIn(test::allExtremes()),
                         [](const auto& info) {
                           std::string n = test::extremeName(info.param);
                           std::erase(n, ' ');
                           return n;
                         });

}  // namespace
}  // namespace zen
