#include "field/ZoneBorders.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/Make.h"
#include "platform/display/Shape.h"

namespace zen {
namespace {

TEST(ZoneBorders, EachCellOutlinesItsZoneJoiningItsNeighboursOfTheSameZone) {
  // Zone 0 over the top row, zone 1 below it on the left; the last row is short.
  const std::vector<std::vector<int32_t>> grid = {{0, 0}, {1}};
  const auto got = ZoneBorders::pieces(grid, 100, 50, [](int32_t z) { return z == 0 ? 0xAAu : z == 1 ? 0xBBu : 0xCCu; });
  const std::vector<ZoneBorders::Piece> want = {
      {5, 5, 105, 5, 0xAA},      // cell 0,0 top: runs 5 past its open right corner
      {5, 45, 105, 45, 0xAA},    // bottom: zone 1 below
      {5, 5, 5, 45, 0xAA},       // left: the block's edge
      {95, 5, 195, 5, 0xAA},     // cell 0,1 top: from 5 before its open left corner
      {95, 45, 195, 45, 0xAA},   // bottom: a cell of no zone below
      {195, 5, 195, 45, 0xAA},   // right: the block's edge
      {5, 55, 95, 55, 0xBB},     // cell 1,0: a zone of its own on every side
      {5, 95, 95, 95, 0xBB},
      {5, 55, 5, 95, 0xBB},
      {95, 55, 95, 95, 0xBB},    // right: past the short row's end, no zone
      {105, 55, 195, 55, 0xCC},  // cell 1,1, outside the short row: zone -1's own outline
      {105, 95, 195, 95, 0xCC},
      {105, 55, 105, 95, 0xCC},
      {195, 55, 195, 95, 0xCC},
  };
  EXPECT_EQ(got, want);
}

// The reach of a piece's stroke must hold every pixel the stroke changes, as the renderer
// strokes it (pixel hinting, square or no caps).
TEST(ZoneBorders, AStrokesPixelsLieWithinItsReach) {
  struct Case {
    const char* why;
    ZoneBorders::Piece piece;
    double width;
    CapsStyle caps;
    PixelBox reach;
  } cases[] = {
      {"across, narrow, no caps", {10, 20, 60, 20, 0xFF0000}, 3, CapsStyle::None, {7, 17, 63, 23}},
      {"across, wide, square caps", {10, 20, 60, 20, 0xFF0000}, 7, CapsStyle::Square, {5, 15, 65, 25}},
      {"down, drawn upwards", {30, 60, 30, 12, 0x00FF00}, 7, CapsStyle::Square, {25, 7, 35, 65}},
      {"at the picture's corner", {5, 5, 5, 40, 0x0000FF}, 7, CapsStyle::Square, {0, 0, 10, 45}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const PixelBox got = ZoneBorders::reach(c.piece, c.width);
    EXPECT_EQ(got, c.reach);
    BitmapData pic(80, 80, false, 0xFF808080u);
    auto s = make<Shape>();
    s->graphics().lineStyle(c.width, c.piece.color, 0.7, true, LineScaleMode::Normal, c.caps);
    s->graphics().moveTo(c.piece.x0, c.piece.y0);
    s->graphics().lineTo(c.piece.x1, c.piece.y1);
    pic.draw(*s);
    int changed = 0;
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 80; ++x) {
        if (pic.getPixel32(x, y) == 0xFF808080u) continue;
        ++changed;
        EXPECT_TRUE(x >= got.x0 && x < got.x1 && y >= got.y0 && y < got.y1) << x << "," << y;
      }
    EXPECT_GT(changed, 0);
  }
}

}  // namespace
}  // namespace zen
