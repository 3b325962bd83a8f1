// The battle's effect sheets and clips as the battle cuts and drives them.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>
#include <string>

#include "assets/AssetRegistry.h"
#include "assets/battle/EffectSheets.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "toolkit/Tool_BitD.h"

using namespace zen;

namespace {

// Registers on each use, so a test can run alone or in any order; registration therefore has to
// bear being repeated.
AssetRegistry& registry() {
  registerAllAssets();
  return AssetRegistry::instance();
}

TEST(BattleAssets, EffectSheetsHoldTheirGridAndChooseTheirBlend) {
  struct Case { const char* name; int columns, rows, frames; };
  // The grid may hold more cells than there are frames: ef_Skougeki1 has 5 x 3 = 15 cells for 14
  // frames, and only the first 14 are cut out and checked.
  const Case cases[] = {{"ef_kougeki1", 9, 1, 9},   {"ef_kougeki2", 9, 1, 9},   {"ef_kougeki3", 9, 1, 9},
                        {"ef_kougeki4", 9, 1, 9},   {"ef_kaihuku", 12, 1, 12},  {"ef_Skougeki1", 5, 3, 14},
                        {"ef_Skougeki2", 5, 3, 13}, {"ef_Skougeki3", 5, 6, 29}, {"ef_Skougeki4", 5, 6, 27},
                        {"ef_Skougeki5", 5, 6, 27}, {"ef_Skougeki6", 5, 6, 25}, {"ef_Enekougeki1", 7, 1, 7}};
  int additive = 0;
  for (const auto& c : cases) {
    auto img = registry().sharedPicture(c.name);
    ASSERT_TRUE(img) << c.name;
    // The sheet must divide evenly into its grid, or the frames could not all have the same whole
    // size.
    ASSERT_EQ(img->width % c.columns, 0) << c.name;
    ASSERT_EQ(img->height % c.rows, 0) << c.name;
    BitmapData sheet(*img);
    auto frames = Tool_BitD::BitDVWHkazuExport(sheet, c.columns, c.rows, c.frames);
    ASSERT_EQ(int(frames.size()), c.frames) << c.name;
    // The blend is read off the first frame's pixel (1, 1), which is taken as ground: an alpha
    // above 200 means an opaque ground and so an additive sheet.
    const bool add = (frames[0]->getPixel32(1, 1) >> 24) > 200;
    additive += add;
    // Every frame draws something; an additive frame's ground is black, a normal one clear.
    for (int f = 0; f < c.frames; ++f) {
      int lit = 0;
      for (int y = 0; y < frames[f]->height(); ++y)
        for (int x = 0; x < frames[f]->width(); ++x) {
          const uint32_t p = frames[f]->getPixel32(x, y);
          lit += add ? (p & 0xFFFFFF) > 0x202020 : (p >> 24) > 0;
        }
      // More than 8 lit pixels are asked for, so a few stray ones do not pass as a drawing.
      EXPECT_GT(lit, 8) << c.name << " frame " << f;
    }
  }
  // Both blends must occur among the 12 sheets; if all came out alike, the choice by ground would
  // no longer tell them apart.
  EXPECT_GT(additive, 0);
  EXPECT_LT(additive, 12);
}

TEST(BattleAssets, ClipsHoldTheChildrenTheBattleDrives) {
  auto battle = registry().clip("battlemc");
  ASSERT_TRUE(battle);
  for (const char* n : {"hptxt", "hptxtback", "myhpbar"}) EXPECT_TRUE(battle->getChildByName(n)) << n;
  // The bar is a clip of its own with a child named b inside, so the lookup goes two levels deep.
  // The five enemy bars g1 to g5 are built the same way.
  EXPECT_TRUE(battle->getChildByNameAs<MovieClip>("myhpbar")->getChildByName("b"));
  auto row = registry().clip("enehpbarMc");
  for (int i = 1; i <= 5; ++i) {
    auto g = row->getChildByNameAs<MovieClip>("g" + std::to_string(i));
    ASSERT_TRUE(g) << i;
    EXPECT_TRUE(g->getChildByName("b")) << i;
  }
  auto panel = registry().clip("BattleResultMc");
  for (const char* n : {"gtxt", "gptxt", "exptxt", "expptxt", "expbar", "item"}) EXPECT_TRUE(panel->getChildByName(n)) << n;
  auto item = panel->getChildByNameAs<MovieClip>("item");
  EXPECT_EQ(item->totalFrames(), 2);
  EXPECT_TRUE(item->getChildByName("itemnametxt"));
  // Changing the frame may swap a clip's children, so the name text is looked up again on frame 2.
  item->gotoAndStop(2);
  EXPECT_TRUE(item->getChildByName("itemnametxt"));
  EXPECT_TRUE(registry().clip("backkuroAmc"));
  EXPECT_TRUE(registry().clip("BattleResultItemEnMc"));
}

TEST(BattleAssets, CriticalFlashPlaysSeventeenFramesAndHidesItself) {
  auto c = registry().clip("criticalmc");
  ASSERT_EQ(c->totalFrames(), 18);
  EXPECT_EQ(c->numChildren(), 0);  // frame 1 shows nothing
  c->gotoAndPlay(2);
  // The limit of 40 ends the loop even if the clip never stops by itself.
  int frames = 0;
  while (c->isPlaying() && frames < 40) c->advanceFrame(), ++frames;
  // Going from frame 2 to frame 18 takes 16 steps, which shows 17 frames counting the first. The
  // clip must then have stopped on its last frame and hidden itself.
  EXPECT_EQ(frames, 16);
  EXPECT_EQ(c->currentFrame(), 18);
  EXPECT_FALSE(c->visible());
}

// Developers: ZEN_EFFECTS_PNG=/path.png writes every effect sheet, one above the other.
TEST(BattleAssets, ContactSheet) {
  const char* path = std::getenv("ZEN_EFFECTS_PNG");
  if (!path) GTEST_SKIP() << "set ZEN_EFFECTS_PNG to write the effect sheets";
  int h = 0;
  // Adds up the sheets' heights with a gap of 4 pixels after each. The drawing loop below must
  // step by the same amount, or sheets would overlap or run off the bottom.
  for (const auto& s : effectSheetSpecs()) h += s.rows * s.cell + 4;
  BitmapData out(1152, h, false, 0xFF303048);
  int y = 0;
  for (const auto& s : effectSheetSpecs()) {
    BitmapData sheet(*registry().sharedPicture(s.name));
    out.copyPixels(sheet, sheet.rect(), {0, double(y)});
    y += s.rows * s.cell + 4;
  }
  EXPECT_EQ(cairo_surface_write_to_png(out.surface(), path), CAIRO_STATUS_SUCCESS);
}

}  // namespace
