/*
 * Checks the bitmap helpers: cutting cells and frames out of a sheet, scaling, cropping to visible
 * pixels, turning text into a bitmap and drawing a round shadow. The cutting tests use a sheet
 * whose pixels encode their own coordinates, so one pixel proves where a cut began.
 */
#include "toolkit/Tool_BitD.h"

#include "ToolkitFixture.h"
#include "platform/display/Filters.h"
#include "toolkit/Tool_Text.h"

using namespace zen;
using zen::test::ToolkitTest;

using Tool_BitDTest = ToolkitTest;

namespace {
// Every pixel tells its own position, so a cut shows where it came from.
std::shared_ptr<BitmapData> positionSheet(int w, int h) {
  // x sits above bit 12 and y below it, so the two stay apart for sizes up to 4096. Pixel (64, 32)
  // becomes 0xFF040020.
  auto b = make<BitmapData>(w, h, true, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b->setPixel32(x, y, 0xFF000000u | uint32_t(x) << 12 | uint32_t(y));
  return b;
}
uint32_t at(int x, int y) { return 0xFF000000u | uint32_t(x) << 12 | uint32_t(y); }
}  // namespace

TEST_F(Tool_BitDTest, CellsAndFramesAreCutFromTheRightPlace) {
  auto sheet = positionSheet(128, 96);
  auto cell = Tool_BitD::BitDSizeXYExport(*sheet, 32, 2, 1);
  EXPECT_EQ(cell->width(), 32);
  // Column 2, row 1 of 32 pixel cells starts at (2 * 32, 1 * 32) = (64, 32) and ends at (95, 63).
  EXPECT_EQ(cell->getPixel32(0, 0), at(64, 32));
  EXPECT_EQ(cell->getPixel32(31, 31), at(95, 63));

  auto big = positionSheet(503, 300);  // 503 / 5 columns: cells 100 wide, 3 pixels unused
  auto f7 = Tool_BitD::BitDWHkazuExport(*big, 5, 3, 7);
  EXPECT_EQ(f7->width(), 100);
  EXPECT_EQ(f7->height(), 100);
  // Frames count along the rows from 0: frame 7 of 5 columns is row 1, column 2, which starts at
  // (200, 100).
  EXPECT_EQ(f7->getPixel32(0, 0), at(200, 100));
  auto frames = Tool_BitD::BitDVWHkazuExport(*big, 5, 3, 4);
  ASSERT_EQ(frames.size(), 4u);
  EXPECT_EQ(frames[3]->getPixel32(0, 0), at(300, 0));

  // Beyond the sheet a cut is transparent, however far off and on whichever side.
  struct Far { int tx, ty; };
  // The large values matter because a cell number times 32 can leave the int range: 100000000 * 32
  // is 3200000000, above 2147483647. A wrapped product could land back on the sheet.
  for (auto f : {Far{4, 0}, Far{-1, 0}, Far{0, -1}, Far{-100000000, 0}, Far{0, 100000000},
                 Far{2147483647, -2147483647}}) {
    auto off = Tool_BitD::BitDSizeXYExport(*sheet, 32, f.tx, f.ty);
    EXPECT_EQ(off->width(), 32);
    EXPECT_EQ(off->getPixel32(5, 5), 0u) << f.tx << "," << f.ty;
  }
  // 5 by 3 frames are numbered 0 to 14, so -1 and 15 lie just outside either end.
  for (int k : {-1, 15, 2147483647}) EXPECT_EQ(Tool_BitD::BitDWHkazuExport(*big, 5, 3, k)->getPixel32(3, 3), 0u) << k;
}

TEST_F(Tool_BitDTest, ScalingDoublesPixelsWithHardEdges) {
  auto icon = make<BitmapData>(24, 24, true, 0);
  icon->setPixel32(3, 4, 0xFFFF0000);
  auto big = Tool_BitD::BitDScaleExport(*icon, 2);
  EXPECT_EQ(big->width(), 48);
  // Pixel (3, 4) becomes the block from (6, 8) to (7, 9) in its exact colour, and the pixels
  // beside it stay empty: nothing is blended.
  for (auto [x, y] : {std::pair{6, 8}, {7, 8}, {6, 9}, {7, 9}}) EXPECT_EQ(big->getPixel32(x, y), 0xFFFF0000u);
  EXPECT_EQ(big->getPixel32(8, 8), 0u);
  EXPECT_EQ(big->getPixel32(5, 9), 0u);
}

TEST_F(Tool_BitDTest, CropFindsTheVisiblePixelsAndAnEmptyPictureStaysUsable) {
  auto b = make<BitmapData>(40, 30, true, 0);
  // Half transparent pixels count as visible and set the size of the crop.
  b->fillRect({10, 5, 7, 3}, 0x80FFFFFF);
  auto c = Tool_BitD::BitDMinimizeExport(*b);
  EXPECT_EQ(c->width(), 7);
  EXPECT_EQ(c->height(), 3);
  EXPECT_EQ(c->getPixel32(0, 0) >> 24, 0x80u);
  auto empty = Tool_BitD::BitDMinimizeExport(*make<BitmapData>(10, 10, true, 0));
  // With no visible pixel the result is a single transparent pixel, so callers still get a bitmap
  // with a real size.
  EXPECT_EQ(empty->width(), 1);
  EXPECT_EQ(empty->getPixel32(0, 0), 0u);
}

TEST_F(Tool_BitDTest, TextBecomesATightBitmapWithItsShadow) {
  auto tf = Tool_Text::TFLEFTGet(50, 60, 1, 40, 0xFFFFFF, "7");
  auto plain = Tool_BitD::TextBitDExport(*tf);
  EXPECT_EQ(tf->antiAliasType(), AntiAlias::Sharp);
  // The empty margin around the glyph is cut away, so the bitmap is narrower than its field.
  EXPECT_LT(plain->width(), tf->width());
  EXPECT_GT(plain->width(), 5);
  DropShadowFilter ds;
  ds.distance = 3;
  tf->setFilters({ds});
  auto shadowed = Tool_BitD::TextBitDExport(*tf);
  // The sum is compared because the shadow may extend the picture in width, in height or in both.
  EXPECT_GT(shadowed->width() + shadowed->height(), plain->width() + plain->height());
  // Even with its shadow the bitmap stays within the width of the field.
  EXPECT_LE(shadowed->width(), int(tf->width()));
}

TEST_F(Tool_BitDTest, HeroShadowIsAnEvenHalfBlackDisc) {
  auto s = Tool_BitD::CircleGradeShapeBitDGet(36, {0, 0}, {0.5, 0}, {20, 36});
  EXPECT_EQ(s->width(), 72);
  EXPECT_EQ(s->height(), 72);
  auto alpha = [&](int x, int y) { return int(s->getPixel32(x, y) >> 24); };
  // Half opacity is about 128 of 255, and it holds from the centre out to 34 of the 36 pixel
  // radius, so the disc does not fade although the second opacity passed is 0.
  EXPECT_NEAR(alpha(36, 36), 128, 2);
  EXPECT_NEAR(alpha(36 + 34, 36), 128, 2);
  EXPECT_NEAR(alpha(36, 36 - 34), 128, 2);
  // The corner is about 51 pixels from the centre, outside the radius of 36.
  EXPECT_EQ(alpha(0, 0), 0);
  EXPECT_EQ(alpha(71, 71), 0);
}
