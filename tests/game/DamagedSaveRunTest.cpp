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
// start-up, the title's continue, the field walked and tapped. Under the sanitizers any
// overflow or bad access on the way stops the run; otherwise the run ends normally and the
// record and the run state it wrote back hold values inside their ranges.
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
  // Start, continue the run, hold the finger to walk about, then tap where battles and
  // dialogs put their buttons.
  std::ofstream(dir / "taps.txt") << "45 down 320 740\n46 up 320 740\n"
                                     "60 down 320 360\n61 up 320 360\n"
                                     "120 down 320 300\n121 move 600 300\n170 move 320 900\n"
                                     "220 move 40 500\n260 up 40 500\n"
                                     "270 down 320 500\n271 up 320 500\n"
                                     "290 down 320 700\n291 up 320 700\n";
  const int rc = App::run({"--headless", "--frames", "320", "--seed", "3", "--lang", "en", "--data-dir",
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
    if (!k || !r || (std::string(k->owner) != "GData" && std::string(k->owner) != "GameSaveData")) continue;
    if (key == "playername") continue;  // written only by the name entry
    if (auto v = so->getNumber(key)) {
      ++checked;
      // Loaded inside the range; a count or an amount may then have grown by what a few
      // hundred frames of play add, never wrapped or stuck at the int limit.
      const double slack = r->out == SaveRange::Out::Clamp ? (r->hi - r->lo) / 100 + 1000 : 0;
      EXPECT_TRUE((*v >= r->lo && *v <= r->hi + slack) || (std::isnan(*v) && std::isnan(r->fallback)))
          << key << " " << *v;
    }
    if (auto t = so->getString(key)) {
      EXPECT_LE(double(t->size()), r->hi) << key;
    }
  }
  EXPECT_GT(checked, 30);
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
