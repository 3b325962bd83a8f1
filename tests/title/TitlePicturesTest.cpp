// Developers: ZEN_TITLE_PICTURES=dir build/test_title --gtest_filter='TitlePictures*' writes the
// title side's screens as the stage shows them, in Japanese and English and on both heights:
// title-<lang>-<height>.png, gamestart-, grid-plain-, grid-levelled-, hard-locked-, hard-open-,
// and on a Japanese phone title-offerwall-, gamestart-offerwall-, grid-offerwall-.
#include <cairo.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "core/L.h"
#include "platform/base/Random.h"
#include "platform/display/BitmapData.h"
#include "platform/render/Renderer.h"
#include "title/TitleScreen.h"

using namespace zen;
using zen::test::TitleScreen;

namespace {

struct Look {
  const char* lang;
  int32_t height;
};
// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Look;
// without it a parameter prints as raw bytes.
void PrintTo(const Look& l, std::ostream* os) { *os << l.lang << " " << l.height; }

class TitlePictures : public TitleScreen, public ::testing::WithParamInterface<Look> {
 protected:
  void SetUp() override {
    TitleScreen::SetUp();
    dir = std::getenv("ZEN_TITLE_PICTURES") ? std::getenv("ZEN_TITLE_PICTURES") : "";
    // The skip returns from SetUp, and gtest then leaves the test body out, so an ordinary run
    // writes no pictures.
    if (dir.empty()) GTEST_SKIP() << "set ZEN_TITLE_PICTURES to a folder to write the title's screens";
    facts.languageCode = GetParam().lang;
    setScreen(640, GetParam().height);
    // Each test starts from this same seed, so its random draws repeat from run to run and the
    // pictures can be compared.
    uint64_t state = 12345;
    Random::setSource([state]() mutable {
      state = state * 6364136223846793005ULL + 1442695040888963407ULL;
      // The shift leaves 53 bits, as many as a double holds exactly; the largest draw, (2^53 - 1)
      // / 2^53, stays below 1.
      return double(state >> 11) / double(1ULL << 53);
    });
  }
  void shoot(const std::string& what) {
    Renderer r;
    BitmapData shot(r.renderToImage(*stage), false);
    const std::string path =
        dir + "/" + what + "-" + GetParam().lang + "-" + std::to_string(GetParam().height) + ".png";
    // cairo does not create the folder, so a missing one fails here; the test still goes on to the
    // other screens.
    EXPECT_EQ(cairo_surface_write_to_png(shot.surface(), path.c_str()), CAIRO_STATUS_SUCCESS);
  }
  std::string dir;
};

TEST_P(TitlePictures, Screens) {
  launchToTitle();
  tick(20);
  shoot("title");
  tap(*title().startButton);
  shoot("grid-plain");
  tap(*title().backButton);

  rec().kyarakutalv = 2;
  // Sixteen different values, from 0 to 15 * 15 * 40000 = 9000000, which fits int32_t.
  for (std::size_t i = 0; i < 16; ++i) rec().kyarakutaKozinExp[i] = int32_t(i * i * 40000);
  tap(*title().startButton);
  tick(5);
  shoot("grid-levelled");
  rec().Highlv = 3000;
  tap(*title().tHerosButton[5]);
  tick(3);
  shoot("hard-locked");
  tap(*title().backButton);
  rec().Highlv = 180000;
  rec().hardlefttimes = 10;
  // 545 seconds ago, in milliseconds.
  rec().hardtime = Clock::nowMs() - 1000 * 545;
  tap(*title().tHerosButton[5]);
  tick(3);
  shoot("hard-open");
  tap(*title().nomarumodeButton);
  // Waits for the field's block, for 90 frames at most.
  for (int i = 0; i < 90 && game()->stagemap->loading(); ++i) tick();
  relaunchToTitle();
  // With a run saved, this opens the start sub-menu where it opened the character select before.
  tap(*title().startButton);
  tick(10);
  shoot("gamestart");
}

// A Japanese phone with an offer wall after one finished run: the button stays left of where
// OPTION was, under the start sub-menu and the character select.
TEST_P(TitlePictures, OfferWallUnderTheSubMenu) {
  if (std::string(GetParam().lang) != "ja") GTEST_SKIP() << "the offer wall shows on Japanese devices only";
  facts.osName = "Linux 3.4.0-perf";
  facts.platform = PlatformKind::Android;
  savedRunThenRelaunch();
  rec().gameovercount = 1;
  // Going to the statistics and back makes the top menu place the button for the new count.
  tap(*title().playerinfoButton);
  tap(*title().backButton);
  tick(5);
  shoot("title-offerwall");
  tap(*title().startButton);
  tick(5);
  shoot("gamestart-offerwall");
  // A saved run brings up a yes/no dialog first; YES leads on to the character select.
  tap(*title().hazimekaraButton);
  tap(*dialog()->yesButton());
  tick(5);
  shoot("grid-offerwall");
}

INSTANTIATE_TEST_SUITE_P(Looks, TitlePictures,
                         ::testing::Values(Look{"ja", 960}, Look{"en", 960}, Look{"ja", 1080}, Look{"en", 1080}),
                         [](const auto& info) {
                           // gtest allows only letters, digits and underscores here, and each name
                           // must be unique: ja_960.
                           return std::string(info.param.lang) + "_" + std::to_string(info.param.height);
                         });

}  // namespace
