#include <gtest/gtest.h>

#include <cairo.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/GameRoot.h"
#include "platform/app/App.h"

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

// The whole game, headless, from start-up through the title into the field, and then the
// process's own end: the title shows by tick 39, a tap on GAME START reaches the field, and
// the save holds the launch. Under the sanitizers this also covers tearing down at exit.
TEST(GameRun, StartsOnTheTitleAndATapReachesTheField) {
  const fs::path dir = fs::temp_directory_path() / ("zen_game_run_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "taps.txt") << "45 down 320 740\n46 up 320 740\n";
  const std::string title = (dir / "title.png").string(), field = (dir / "field.png").string();
  int rc = zen::App::run({"--headless", "--frames", "160", "--seed", "7", "--lang", "ja", "--data-dir",
                          (dir / "save").string(), "--input", (dir / "taps.txt").string(), "--screenshot-at",
                          "39:" + title, "--screenshot-at", "159:" + field},
                         zen::makeGameRoot);
  EXPECT_EQ(rc, 0);
  // The title's sky: night at the top, grass green at the bottom. Then the field, whose
  // status panel covers the bottom.
  EXPECT_TRUE(near(pixelAt(title, 4, 4), 0x10183A, 12)) << std::hex << pixelAt(title, 4, 4);
  EXPECT_TRUE(near(pixelAt(title, 4, 955), 0x6FA56B, 12)) << std::hex << pixelAt(title, 4, 955);
  EXPECT_FALSE(near(pixelAt(field, 4, 955), 0x6FA56B, 40)) << std::hex << pixelAt(field, 4, 955);
  EXPECT_TRUE(fs::exists(dir / "save" / "sodata.sqlite"));
  fs::remove_all(dir);
}
