// The results screen made ahead: the last battle's reload leaves idle frames in which a
// renderer with time to spare builds and draws what the results' first frames show. Drawn as
// the window draws (only what changed, then drawing ahead), the results' frames must be the
// pixels of a renderer that never drew ahead, and the run must write the same save over the
// same picture of the field.
#include <gtest/gtest.h>
#include <cairo.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

#include "battle/GameOverFixture.h"
#include "core/Const.h"
#include "core/Game.h"
#include "core/GameSaveData.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/CairoPath.h"
#include "platform/render/Renderer.h"
#include "title/Title.h"
#include "toolkit/Select2YNDialog.h"

using namespace zen;
using zen::test::GameOverFixture;

namespace {

using Clock = std::chrono::steady_clock;

struct ResultsFrames {
  bool reached = false;
  // The results' first frame: its pictures asked of the cache and not found there.
  int firstFrameMisses = -1;
  // Every results frame drawn over the opening equals a fresh renderer's drawing of it.
  bool samePixels = true;
  // The picture of the field the results show over, byte for byte.
  std::vector<unsigned char> field;
};

class GameOverAheadTest : public GameOverFixture {
 protected:
  // A run at its last battle point, with a new best and a character panel to show.
  void lastBattleWon() {
    walking();
    game()->gamesavedata->kyarakutalv = 2;
    game()->gamesavedata->kyarakutaKozinExp[0] = 9500;
    setLevel(123456);
    gd().g = 4200;
    gd().sumg = 987654;
    gd().BattleTimes = 30;
    gd().nokoriBattleTimes = gd().MAXnokoriBattleTimes;
  }

  bool frameIsFresh() {
    const int w = int(stage->stageWidth()), h = int(stage->stageHeight());
    Renderer cold;
    CairoSurfacePtr want(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h));
    cold.renderStageChanges(*stage, want.get());
    cairo_surface_flush(window.get());
    cairo_surface_flush(want.get());
    return std::memcmp(cairo_image_surface_get_data(window.get()), cairo_image_surface_get_data(want.get()),
                       std::size_t(cairo_image_surface_get_stride(want.get())) * h) == 0;
  }

  // The battle's return reloads the block and the results follow it; every frame is drawn,
  // and with ahead the idle time after it goes to drawing ahead (as much as it takes).
  ResultsFrames playToResults(bool ahead, int resultsFrames) {
    ResultsFrames out;
    window.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(stage->stageWidth()), int(stage->stageHeight())));
    Renderer r;
    map().startf_reload();
    for (int i = 0; i < 60 && !game()->gameover; ++i) {
      tick();
      r.renderStageChanges(*stage, window.get());
      if (!ahead || game()->gameover) continue;
      // Shapes may be painted on a worker: idle frames until all of it is made.
      for (int k = 0; k < 2000 && !r.drawAhead(*stage, Clock::now() + std::chrono::seconds(1)); ++k)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    out.reached = game()->gameover != nullptr;
    if (!out.reached) return out;
    out.firstFrameMisses = r.stats().cacheMisses;
    if (const auto& pic = game()->backBit->bitmapData()) {
      cairo_surface_t* sf = pic->surface();
      cairo_surface_flush(sf);
      const unsigned char* px = cairo_image_surface_get_data(sf);
      out.field.assign(px, px + std::size_t(cairo_image_surface_get_stride(sf)) * pic->height());
    }
    out.samePixels = frameIsFresh();
    for (int i = 1; i < resultsFrames; ++i) {
      tick();
      r.renderStageChanges(*stage, window.get());
      if (ahead) r.drawAhead(*stage, Clock::now() + std::chrono::milliseconds(2));
      out.samePixels = out.samePixels && frameIsFresh();
    }
    return out;
  }

  CairoSurfacePtr window;
};

struct AheadCase {
  const char* name;
  int32_t height;
  bool ahead;
  bool noMisses;  // the first frame finds every picture it asks for
};

class GameOverAheadFramesTest : public GameOverAheadTest, public ::testing::WithParamInterface<AheadCase> {};

TEST_P(GameOverAheadFramesTest, TheFirstFrameFindsItsPicturesMadeAndShowsTheSamePixels) {
  const AheadCase& c = GetParam();
  setScreen(640, c.height);
  lastBattleWon();
  // Through the fade in, past the frame on which the field underneath is hidden.
  const ResultsFrames f = playToResults(c.ahead, 10);
  EXPECT_EQ(std::make_tuple(f.reached, f.firstFrameMisses == 0, f.samePixels),
            std::make_tuple(true, c.noMisses, true));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameOverAheadFramesTest,
    ::testing::Values(
        // The reload's idle frames build and draw the headline, the level and the backdrop.
        AheadCase{"ahead_960", 960, true, true},
        // The tall layout places them elsewhere: the same, at its own positions.
        AheadCase{"ahead_1080", 1080, true, true},
        // A renderer that never draws ahead: the first frame makes its texts itself.
        AheadCase{"not_ahead_960", 960, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A stored value as text: a value never set is NaN, which no comparison of numbers finds
// equal to itself.
std::string text(const StoreValue& v) {
  return std::visit(
      [](const auto& x) -> std::string {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::string>) {
          return "\"" + x + "\"";
        } else if constexpr (std::is_same_v<T, StoreDate>) {
          return "date " + text(StoreValue(x.ms));
        } else if constexpr (std::is_same_v<T, std::vector<int32_t>>) {
          std::string s;
          for (const int32_t i : x) s += std::to_string(i) + ",";
          return s;
        } else {
          char b[40];
          std::snprintf(b, sizeof b, "%.17g", double(x));
          return b;
        }
      },
      v);
}

// What reached the device, store by store, and how many writes each took.
using Saved = std::map<std::string, std::tuple<int, std::map<std::string, std::string>>>;

TEST_F(GameOverAheadTest, TheRunWritesTheSameSaveAndShowsTheSameFieldWhetherOrNotItsResultsWereMadeAhead) {
  Saved saved[2];
  std::vector<unsigned char> field[2];
  for (const bool ahead : {false, true}) {
    if (ahead) {
      TearDown();
      device.stores.clear();
      SetUp();
    }
    lastBattleWon();
    const ResultsFrames f = playToResults(ahead, 2);
    ASSERT_TRUE(f.reached);
    field[ahead] = f.field;
    playOpening();
    if (auto offer = dialog<Select2YNDialog>()) press(*offer->noButton());
    press(*go().titleBl);
    if (auto warning = dialog<Select2YNDialog>()) press(*warning->yesButton());  // money left
    ASSERT_TRUE(game()->title);
    for (const auto& [name, s] : device.stores) {
      auto& [flushes, values] = saved[ahead][name];
      flushes = s->flushCount;
      for (const auto& [key, value] : s->flushed) values[key] = text(value);
    }
  }
  EXPECT_EQ(std::make_tuple(saved[0].empty(), field[0].empty(), saved[0] == saved[1], field[0] == field[1]),
            std::make_tuple(false, false, true, true));
}

}  // namespace
