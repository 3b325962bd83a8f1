// Developers: ZEN_TITLE_PNG_DIR=/dir writes the options window (from the title and from the
// field menu, with its after-battle dialog and how-to-play page) and the statistics screen, in
// Japanese, English and Korean;
// ZEN_TITLE_PNG_HEIGHT=1080 gives the tall layout.
#include <gtest/gtest.h>
#include <cairo.h>

#include <cstdlib>
#include <string>

#include "core/Const.h"
#include "core/GameSaveData.h"
#include "core/L.h"
#include "menu/MenuFixture.h"
#include "platform/display/BitmapData.h"
#include "title/Option.h"
#include "title/PlayerInfo.h"
#include "title/Title.h"
#include "toolkit/SelectDialog.h"

using namespace zen;

namespace {

// The parameter is the device's language code. It sets the language of the launch and also ends
// each picture's file name.
class ScreenPicturesTest : public test::MenuFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  // Draws the whole game, not one window, onto opaque black, to a name such as statistics_ja.png.
  // A failed write ends only this helper: the test is marked failed but goes on to the next
  // picture.
  void shoot(const std::string& name) {
    BitmapData shot(640, Const::AppH(), false, 0xFF000000);
    shot.draw(*game());
    const std::string path = std::string(dir_) + "/" + name + "_" + GetParam() + ".png";
    ASSERT_EQ(cairo_surface_write_to_png(shot.surface(), path.c_str()), CAIRO_STATUS_SUCCESS);
  }
  // Null when the variable is not set, and both tests then skip before launching anything.
  const char* dir_ = std::getenv("ZEN_TITLE_PNG_DIR");
};

TEST_P(ScreenPicturesTest, Pictures) {
  if (!dir_) GTEST_SKIP() << "set ZEN_TITLE_PNG_DIR to write the pictures";
  facts.languageCode = GetParam();
  // Language and screen size are set before the launch, so the title starts with both in place.
  if (const char* h = std::getenv("ZEN_TITLE_PNG_HEIGHT")) setScreen(640, std::atoi(h));
  launchToTitle();
  auto& rec = *game()->gamesavedata;
  // Needed for the best level, status and equipment to appear at all in the statistics picture.
  rec.gameovercount = 12;
  rec.Highlv = 48213;
  rec.kyarakutalv = 3;
  rec.HighCombo = 17;
  rec.HighDamage = 9182734;
  rec.shp = "120340";
  rec.satk = "88123";
  rec.sdef = "40211";
  rec.sspeed = "1200";
  rec.sluk = "950";
  // Weapon 12 and armour 7, then slots with two accessories, two empty and two locked, so one
  // picture shows each kind of line.
  rec.HighItemEquip = {12, 7, 3, 15, -1, -1, -2, -2, -2, -2};
  for (int i = 1; i < 30; ++i) rec.HakkenmapV[size_t(i)] = 1;
  for (int i = 0; i < 14; ++i) rec.HakkenbossV[size_t(i)] = 1;
  for (size_t i = 0; i < 40; ++i) rec.gameItemBUKIKazu[i] = 1;
  for (size_t i = 0; i < 20; ++i) rec.gameItemBOUGUKazu[i] = 1;
  for (size_t i = 0; i < 25; ++i) rec.gameItemAKUSEKazu[i] = 2;
  auto info = make<PlayerInfo>(game());
  game()->addChild(info);
  shoot("statistics");
  // Removed before the options are opened, or it would still be drawn in their pictures.
  game()->removeChild(info);

  press(*game()->title->optionButton);
  ASSERT_TRUE(game()->option);
  shoot("option_title");
  press(*game()->option->BlV[Option::AfterBattle]);
  shoot("option_afterbattle");
  // Choosing a row closes the dialog, which would otherwise cover the how-to-play page.
  press(*dialog<SelectDialog>()->buttons()[2]);
  press(*game()->option->BlV[Option::HowToPlay]);
  shoot("option_howtoplay");
}

TEST_P(ScreenPicturesTest, FromTheFieldMenu) {
  if (!dir_) GTEST_SKIP() << "set ZEN_TITLE_PNG_DIR to write the pictures";
  facts.languageCode = GetParam();
  if (const char* h = std::getenv("ZEN_TITLE_PNG_HEIGHT")) setScreen(640, std::atoi(h));
  walking();
  openMenu();
  press(*menu().top->topBV[StMapMenu_top::Options]);
  shoot("option_field");
}

// The code also names the test instance, and GoogleTest accepts only letters, digits and
// underscores there, so a code like "zh-TW" would need converting.
INSTANTIATE_TEST_SUITE_P(Languages, ScreenPicturesTest, ::testing::Values("ja", "en", "ko"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
