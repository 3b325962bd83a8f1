#include <gtest/gtest.h>

#include <cairo.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/GameRoot.h"
#include "platform/app/App.h"
#include "platform/store/SqliteStore.h"

namespace fs = std::filesystem;

namespace {

// The colour at one pixel of a PNG, 0xRRGGBB.
uint32_t pixelAt(const std::string& path, int x, int y) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  uint32_t c = 0xFFFFFFFF;
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(s);
    auto* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    c = reinterpret_cast<uint32_t*>(row)[x] & 0xFFFFFF;
  }
  cairo_surface_destroy(s);
  return c;
}

bool near(uint32_t a, uint32_t b, int tol) {
  for (int sh : {16, 8, 0})
    if (std::abs(int((a >> sh) & 0xFF) - int((b >> sh) & 0xFF)) > tol) return false;
  return true;
}

}  // namespace

// The whole game, headless, in one process from start-up to its own end: the title shows by
// tick 39; GAME START opens the character select (no save yet), a tap on the character in row
// 2, column 1 starts a run with hero 9; holding the finger walks into a battle, which is won;
// the field menu leads back to the title, whose GAME START now offers the saved run, and
// CONTINUE brings it back. The save on disk is read afterwards. Under the sanitizers this also
// covers tearing down at exit.
TEST(GameRun, ANewRunWithAChosenHeroIsPlayedLeftAndContinued) {
  const fs::path dir = fs::temp_directory_path() / ("zen_game_run_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The finger lifted after the walk begins the fight (the enemy has settled by then); the
  // battle then runs by itself, and a tap on its finished result leads back to the field.
  std::ofstream(dir / "taps.txt") << "45 down 435 510\n46 up 435 510\n"  // GAME START
                                  << "50 down 260 480\n51 up 260 480\n"  // hero 9
                                  << "125 down 320 495\n126 up 320 495\n"  // the first tutorial page
                                  << "140 down 320 650\n500 up 320 650\n"  // walk until a battle; fight
                                  << "960 down 320 500\n961 up 320 500\n"  // the win
                                  << "1170 down 320 510\n1171 up 320 510\n"  // the level-up page
                                  << "1190 down 530 140\n1191 up 530 140\n"  // MENU
                                  << "1220 down 320 725\n1221 up 320 725\n"  // TITLE
                                  << "1245 down 320 360\n1246 up 320 360\n"  // yes
                                  << "1290 down 71 163\n1291 up 71 163\n"  // close the post-run overlay
                                  << "1300 down 435 510\n1301 up 435 510\n"  // GAME START
                                  << "1320 down 435 650\n1321 up 435 650\n";  // CONTINUE
  const std::string title = (dir / "title.png").string(), select = (dir / "select.png").string(),
                    back = (dir / "back.png").string(), field = (dir / "field.png").string(),
                    won = (dir / "won.png").string();
  int rc = zen::App::run({"--headless", "--frames", "1420", "--seed", "7", "--lang", "en", "--data-dir",
                          (dir / "save").string(), "--input", (dir / "taps.txt").string(), "--screenshot-at",
                          "39:" + title, "--screenshot-at", "48:" + select, "--screenshot-at", "1315:" + back,
                          "--screenshot-at", "1419:" + field, "--screenshot-at", "950:" + won},
                         zen::makeGameRoot);
  EXPECT_EQ(rc, 0);
  // The title's meadow just above the banner's band (black headless, with no house page),
  // dimmed under the character select; back on the title, then the field, whose status panel
  // covers the bottom while the banner sits at the top.
  const uint32_t meadow = pixelAt(title, 250, 845);
  EXPECT_GT((meadow >> 8) & 0xFF, (meadow >> 16) & 0xFF) << std::hex << meadow;
  EXPECT_EQ(pixelAt(title, 4, 955), 0x000000u) << std::hex << pixelAt(title, 4, 955);
  EXPECT_FALSE(near(pixelAt(select, 250, 845), meadow, 12)) << std::hex << pixelAt(select, 250, 845);
  EXPECT_TRUE(near(pixelAt(back, 250, 845), meadow, 12)) << std::hex << pixelAt(back, 250, 845);
  EXPECT_FALSE(near(pixelAt(field, 4, 955), meadow, 40)) << std::hex << pixelAt(field, 4, 955);

  auto save = zen::SqliteStore::open("sodata", (dir / "save").string());
  ASSERT_TRUE(save);
  EXPECT_EQ(save->getInt("heronum"), 9);
  EXPECT_EQ(save->getBool("gameon"), true);
  EXPECT_GT(save->getInt("lv").value_or(0), 1) << "the battle's levels are still there";
  EXPECT_EQ(save->getInt("winbattle"), 1) << "one battle, fought to its win";
  EXPECT_EQ(save->getInt("nokoriBattleTimes"), 1);
  EXPECT_EQ(save->getInt("newgamecount"), 1) << "continued, not started again";
  EXPECT_EQ(save->getInt("playTimes"), 1);
  fs::remove_all(dir);
}
