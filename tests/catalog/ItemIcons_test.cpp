/*
 * Draws the item sheets, cuts icons out of them and checks sizes, doubling and that different
 * cells look different. Each test makes its sheet with makeItemSheet and passes it to itemIcon48
 * with a cell position, mostly taken from the row tables that rowsOf selects. The last test is a
 * tool, skipped unless an environment variable names an output path.
 */
#include "assets/items/ItemIcons.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "catalog/ItemData_rows.h"
#include "platform/base/Trace.h"

namespace zen {
namespace {

std::span<const item_rows::ItemRow> rowsOf(int kind) {
  return kind == 0 ? item_rows::weapons() : kind == 1 ? item_rows::armours() : item_rows::accessories();
}

// Counts pixels whose alpha, the top byte, is 255; partly transparent edge pixels do not count.
int opaquePixels(const Image& img) {
  int n = 0;
  for (uint32_t p : img.pixels) n += (p >> 24) == 0xFF;
  return n;
}

TEST(ItemIcons, SheetsHaveTheirSizesAndEveryUsedCellIsDrawn) {
  const std::pair<int, int> sizes[] = {{384, 192}, {384, 72}, {264, 216}};
  for (int kind = 0; kind < 3; ++kind) {
    const Image sheet = makeItemSheet(kind);
    EXPECT_EQ(sheet.width, sizes[kind].first);
    EXPECT_EQ(sheet.height, sizes[kind].second);
    for (const auto& r : rowsOf(kind)) {
      // The threshold is 384 of 2304 icon pixels, which is 96 pixels of the cell before doubling.
      const Image icon = itemIcon48(sheet, r.x, r.y);
      // A real picture, not a speck: at least a sixth of the cell.
      EXPECT_GT(opaquePixels(icon), 48 * 48 / 6) << "kind " << kind << " id " << r.listnum;
    }
  }
  EXPECT_EQ(makeItemSheet("item1png").pixels, makeItemSheet(1).pixels);
  std::vector<std::string> trace;
  // The sink is set after the valid calls, so the trace holds what the unknown name reports. It
  // refers to a local vector and must be removed before the test ends.
  Trace::setSink([&](const std::string& line) { trace.push_back(line); });
  EXPECT_EQ(makeItemSheet("item3png").width, 0);
  Trace::setSink({});
  EXPECT_EQ(trace, std::vector<std::string>{"エラー:item sheet,item3png"});
}

TEST(ItemIcons, IconIsTheCellDoubled) {
  const Image sheet = makeItemSheet(0);
  const Image icon = itemIcon48(sheet, 3, 2);
  ASSERT_EQ(icon.width, 48);
  ASSERT_EQ(icon.height, 48);
  // Cell (3, 2) starts at pixel (72, 48), so icon pixel (47, 47) comes from (95, 71).
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x) ASSERT_EQ(icon.at(x, y), sheet.at(72 + x / 2, 48 + y / 2)) << x << "," << y;
  // Off the sheet: transparent, not garbage.
  const Image off = itemIcon48(sheet, 16, 0);
  // Column 16 is the first one past the edge, as 16 * 24 equals the sheet's width of 384.
  EXPECT_EQ(opaquePixels(off), 0);
}

// Every distinct cell a row uses shows a picture of its own.
TEST(ItemIcons, DistinctCellsLookDifferent) {
  for (int kind = 0; kind < 3; ++kind) {
    const Image sheet = makeItemSheet(kind);
    std::map<std::pair<int, int>, std::vector<uint32_t>> cells;
    // Keyed by cell, so rows that share one, such as weapons 39 and 74, leave a single entry and
    // are not compared with each other.
    for (const auto& r : rowsOf(kind)) cells[{r.x, r.y}] = itemIcon48(sheet, r.x, r.y).pixels;
    for (auto a = cells.begin(); a != cells.end(); ++a)
      for (auto b = std::next(a); b != cells.end(); ++b)
        EXPECT_NE(a->second, b->second) << "kind " << kind << " cells " << a->first.first << ","
                                        << a->first.second << " and " << b->first.first << ","
                                        << b->first.second;
  }
}

// Developers: ZEN_ITEM_CONTACT_PNG=/path.png writes every icon in shop order, one band per kind.
TEST(ItemIcons, ContactSheet) {
  const char* path = std::getenv("ZEN_ITEM_CONTACT_PNG");
  if (!path) GTEST_SKIP() << "set ZEN_ITEM_CONTACT_PNG to write the contact sheet";
  constexpr int kPer = 16, kStep = 52;
  // Rounds up to whole lines of 16 icons: 79 items need 5, 34 need 3 and 70 need 5. The picture is
  // then 840 by 712 pixels.
  const int bands[] = {(79 + kPer - 1) / kPer, (34 + kPer - 1) / kPer, (70 + kPer - 1) / kPer};
  const int w = kPer * kStep + 8, h = (bands[0] + bands[1] + bands[2]) * kStep + 3 * 12;
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), &cairo_surface_destroy);
  cairo_surface_t* s = surface.get();
  {
    // The inner block destroys the drawing context before the pixels are written directly.
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(s), &cairo_destroy);
    cairo_set_source_rgb(cr.get(), 0.16, 0.2, 0.26);
    cairo_paint(cr.get());
  }
  // Pending drawing has to be finished before the memory is touched, and cairo must be told of the
  // change with mark_dirty before the PNG is written.
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  int top = 4;
  for (int kind = 0; kind < 3; ++kind) {
    const Image sheet = makeItemSheet(kind);
    int i = 0;
    for (const auto& r : rowsOf(kind)) {
      const Image icon = itemIcon48(sheet, r.x, r.y);
      const int ox = 4 + (i % kPer) * kStep, oy = top + (i / kPer) * kStep;
      for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
          // The stride is in bytes and may exceed the visible width, so the line is found in bytes
          // before the cast to pixels.
          auto* px = reinterpret_cast<uint32_t*>(data + (oy + y) * stride) + ox + x;
          const uint32_t src = icon.at(x, y);
          const uint32_t a = src >> 24;
          // Mixes one colour channel with the background by alpha: 0 keeps the background, 255
          // replaces it. The result is then made fully opaque.
          auto blend = [&](int sh) {
            const uint32_t fg = (src >> sh) & 0xFF, bg = (*px >> sh) & 0xFF;
            return ((fg * a + bg * (255 - a)) / 255) << sh;
          };
          *px = 0xFF000000u | blend(16) | blend(8) | blend(0);
        }
      ++i;
    }
    top += bands[kind] * kStep + 12;
  }
  cairo_surface_mark_dirty(s);
  EXPECT_EQ(cairo_surface_write_to_png(s, path), CAIRO_STATUS_SUCCESS);
}

}  // namespace
}  // namespace zen
