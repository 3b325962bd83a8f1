/*
 * Compares the 32x32 hero frames in SBitDV with the sheet pictures they are cut from, and follows
 * who disposes of what. SBitLoad_KrakutaPower reads heronum, so the tests set that first; the
 * expected cells are fetched separately from AssetRegistry through the two tables below. The
 * remaining tests cover the release of old frames on a hero change, the loading and deleting of
 * the sheets by themselves, and an optional picture of all frames.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>

#include "CoreHub.h"
#include "assets/AssetRegistry.h"
#include "platform/display/BitmapData.h"

namespace zen {
namespace {

using test::Device;
using test::Hub;

// Rows of the frame table: the sheet kind, the sheet row and how many cells.
struct RowSource { int kind, row, cells; };
// The index is the row of SBitDV. Row 7, for example, is {5, 3, 3}: three cells from the fourth
// row of the kind 5 sheet. The last row has a single cell.
constexpr RowSource kRows[10] = {
    {0, 0, 3}, {0, 1, 3}, {0, 2, 3}, {0, 3, 3}, {5, 0, 3}, {5, 1, 3}, {5, 2, 3}, {5, 3, 3}, {2, 0, 3}, {2, 3, 1},
};
// Indexed by heronum, and not in numeric order: hero 10 has number 110, so its kind 5 sheet is
// "heropng110_5".
constexpr int kSheetNumber[16] = {63, 30, 103, 11, 55, 7, 64, 19, 8, 33, 110, 61, 83, 69, 31, 4};

// cx and cy count cells, not pixels: cell (2, 3) starts at pixel (64, 96) of the sheet. A frame of
// another size fails before any pixel is read.
bool sameAsCell(const BitmapData& frame, const Image& sheet, int cx, int cy) {
  if (frame.width() != 32 || frame.height() != 32) return false;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const uint32_t want = sheet.at(cx * 32 + x, cy * 32 + y);
      const uint32_t got = frame.getPixel32(x, y);
      // Premultiplied storage rounds colours of translucent pixels; alpha is exact.
      if ((want >> 24) != (got >> 24)) return false;
      // Colour is compared only where the sheet is fully opaque, since there premultiplying loses
      // nothing.
      if ((want >> 24) == 0xFF && want != got) return false;
    }
  return true;
}

TEST(HeroFramesTest, FramesAreTheSheetCellsOfTheChosenHero) {
  Device dev;
  Hub hub(dev, false);
  hub.loadRecords();
  auto& d = hub.gd();
  registerAllAssets();
  // The first, a middle and the last index of the sheet table.
  for (int32_t hero : {0, 10, 15}) {
    d.heronum = hero;
    d.SBitLoad_KrakutaPower();
    for (int r = 0; r < 10; ++r) {
      ASSERT_EQ(d.SBitDV[r].size(), std::size_t(kRows[r].cells));
      const auto sheet = AssetRegistry::instance().picture(
          "heropng" + std::to_string(kSheetNumber[hero]) + "_" + std::to_string(kRows[r].kind));
      ASSERT_TRUE(sheet);
      for (int x = 0; x < kRows[r].cells; ++x) {
        ASSERT_TRUE(d.SBitDV[r][x]);
        EXPECT_TRUE(sameAsCell(*d.SBitDV[r][x], *sheet, x, kRows[r].row)) << "hero " << hero << " row " << r << " frame " << x;
      }
    }
    // The sheets are let go once the frames are cut.
    EXPECT_EQ(hub.ga.tHeroBitD0, nullptr);
    EXPECT_EQ(hub.ga.tHeroBitD2, nullptr);
    EXPECT_EQ(hub.ga.tHeroBitD5, nullptr);
  }
}

TEST(HeroFramesTest, AHeroChangeReleasesEveryOldFrame) {
  Device dev;
  Hub hub(dev, false);
  hub.loadRecords();
  auto& d = hub.gd();
  d.heronum = 1;
  d.SBitLoad_KrakutaPower();
  std::vector<std::shared_ptr<BitmapData>> old;
  // Copies the shared pointers, so the old frames can still be examined after SBitDV has been
  // refilled.
  for (const auto& row : d.SBitDV) old.insert(old.end(), row.begin(), row.end());
  d.heronum = 2;
  d.SBitLoad_KrakutaPower();
  for (const auto& o : old) {
    EXPECT_TRUE(o->disposed());
    // No old frame may turn up again in the new table, as it would be a disposed bitmap there.
    for (const auto& row : d.SBitDV)
      for (const auto& f : row) EXPECT_NE(f, o);
  }
}

TEST(HeroFramesTest, HeroSheetsOutsideTheGridChangeNothing) {
  Device dev;
  Hub hub(dev, false);
  test::TraceCapture trace;
  hub.ga.HeroBitDSet(3);
  ASSERT_TRUE(hub.ga.tHeroBitD0);
  EXPECT_EQ(hub.ga.tHeroBitD0->width(), 96);
  auto kept = hub.ga.tHeroBitD0;
  // Heroes run from 0 to 15, so 16 is the first number refused. The refusal is traced and the
  // sheet already loaded stays in place.
  hub.ga.HeroBitDSet(16);
  EXPECT_TRUE(trace.contains("エラー:HeroBitDSet16"));
  EXPECT_EQ(hub.ga.tHeroBitD0, kept);
  hub.ga.tHeroBitDDel();
  EXPECT_TRUE(kept->disposed());
  EXPECT_EQ(hub.ga.tHeroBitD0, nullptr);
}

// Developers: ZEN_HERO_FRAMES_PNG=/path.png writes every hero's ten frame rows side by side.
TEST(HeroFramesTest, ContactSheet) {
  const char* path = std::getenv("ZEN_HERO_FRAMES_PNG");
  if (!path) GTEST_SKIP() << "set ZEN_HERO_FRAMES_PNG to write the contact sheet";
  Device dev;
  Hub hub(dev, false);
  hub.loadRecords();
  auto& d = hub.gd();
  // Each hero gets a column 100 wide and each row is 34 high, with frames 33 apart. The third
  // frame of hero 15 starts at 1500 + 66 = 1566 and ends at 1598, inside the width of 1600.
  BitmapData sheet(16 * 100, 10 * 34, false, 0xFF406040);
  for (int32_t hero = 0; hero < 16; ++hero) {
    d.heronum = hero;
    d.SBitLoad_KrakutaPower();
    for (int r = 0; r < 10; ++r)
      for (std::size_t x = 0; x < d.SBitDV[r].size(); ++x)
        sheet.copyPixels(*d.SBitDV[r][x], Rect{0, 0, 32, 32}, Point{double(hero * 100 + x * 33), double(r * 34)}, true);
  }
  EXPECT_EQ(cairo_surface_write_to_png(sheet.surface(), path), CAIRO_STATUS_SUCCESS);
}

}  // namespace
}  // namespace zen
