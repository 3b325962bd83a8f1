// Developers: ZEN_RESULTS_PNG_DIR=/dir writes the results screen at each stage of its opening
// in both screen heights (results_960_stage0.png ... results_1080_stage4.png); ZEN_LANG picks
// the game's language number.
#include <gtest/gtest.h>
#include <cairo.h>

#include <cstdlib>
#include <string>

#include "battle/GameOverFixture.h"
#include "core/Const.h"
#include "title/Title.h"
#include "core/L.h"
#include "platform/display/BitmapData.h"
#include "toolkit/Select2YNDialog.h"

using namespace zen;
using zen::test::GameOverFixture;

namespace {

class GameOverPicturesTest : public GameOverFixture, public ::testing::WithParamInterface<int32_t> {
 protected:
  void shoot(const std::string& path) {
    BitmapData shot(640, Const::AppH(), false, 0xFF000000);
    shot.draw(*game());
    ASSERT_EQ(cairo_surface_write_to_png(shot.surface(), path.c_str()), CAIRO_STATUS_SUCCESS);
  }
};

TEST_P(GameOverPicturesTest, Stages) {
  const char* dir = std::getenv("ZEN_RESULTS_PNG_DIR");
  if (!dir) GTEST_SKIP() << "set ZEN_RESULTS_PNG_DIR to write the results screen";
  const int32_t h = GetParam();
  setScreen(640, h);
  walking(std::getenv("ZEN_HARD") ? 1 : 0);
  // The title as the player leaves it on GAME START.
  if (game()->title) game()->title->end();
  if (const char* lang = std::getenv("ZEN_LANG")) L::LNum = std::atoi(lang);
  auto& rec = *game()->gamesavedata;
  rec.kyarakutalv = 2;
  // ZEN_SAME_LV keeps the character level, so the bonus note shows.
  rec.kyarakutaKozinExp[0] = std::getenv("ZEN_SAME_LV") ? 200000 : 9500;
  rec.gameovercount = 4;
  setLevel(123456);
  gd().g = 4200;
  gd().sumg = 987654;
  gd().deadcount = 3;
  gd().BattleTimes = 30;
  gd().bossHanteiV[0] = gd().bossHanteiV[1] = 1;
  endRun();
  const std::string base = std::string(dir) + "/results_" + std::to_string(h) + "_stage";
  tick(6);
  shoot(base + "0.png");
  tick(6 + 60);
  shoot(base + "1.png");
  tick(60 + 40);
  shoot(base + "2.png");
  tick(12 + 10);
  shoot(base + "3.png");
  tick(40);
  shoot(base + "4_offer.png");
  if (auto d = dialog<Select2YNDialog>()) press(*d->noButton());
  shoot(base + "4.png");
}

INSTANTIATE_TEST_SUITE_P(Heights, GameOverPicturesTest, ::testing::Values(960, 1080),
                         ::testing::PrintToStringParamName());

}  // namespace
