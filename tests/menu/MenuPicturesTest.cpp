// Developers: ZEN_MENU_PNG_DIR=/dir writes the main page and the status page as the player
// sees them, in both screen heights (menu_960.png, status_1080.png, ...).
#include <gtest/gtest.h>
#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/Const.h"
#include "title/Title.h"
#include "menu/MenuFixture.h"
#include "menu/StMapMenu_sutetasu.h"
#include "platform/display/BitmapData.h"

using namespace zen;
using zen::test::MenuFixture;

namespace {

class MenuPicturesTest : public MenuFixture,
                         public ::testing::WithParamInterface<int32_t> {
 protected:
  void shoot(const std::string& path) {
    BitmapData shot(640, Const::AppH(), false, 0xFF000000);
    shot.draw(*game());
    ASSERT_EQ(cairo_surface_write_to_png(shot.surface(), path.c_str()), CAIRO_STATUS_SUCCESS);
  }
};

TEST_P(MenuPicturesTest, Pictures) {
  const char* dir = std::getenv("ZEN_MENU_PNG_DIR");
  if (!dir) GTEST_SKIP() << "set ZEN_MENU_PNG_DIR to write the menu pages";
  const int32_t h = GetParam();
  setScreen(640, h);
  if (const char* lang = std::getenv("ZEN_LANG")) facts.languageCode = lang;
  walking();
  // The title as the player leaves it on GAME START.
  if (game()->title) game()->title->end();
  gd().stPt = 1234;
  gd().lv = 312;
  gd().lvUpdata();
  gd().exp = std::floor(gd().onenextexp * 0.4);
  openMenu();
  shoot(std::string(dir) + "/menu_" + std::to_string(h) + ".png");
  press(*menu().top->topBV[StMapMenu_top::Status]);
  tick(3);
  shoot(std::string(dir) + "/status_" + std::to_string(h) + ".png");
}

INSTANTIATE_TEST_SUITE_P(Heights, MenuPicturesTest, ::testing::Values(960, 1080), ::testing::PrintToStringParamName());

}  // namespace
