/*
 * Lays the three item lists out as a grid of icons and captions on an off-screen stage and renders
 * it to a PNG. On the way it checks that each list's ids run from 0 without a gap and that the
 * lists hold 183 items together. When the environment variable is unset the test is skipped, and
 * these checks with it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "catalog/ItemData.h"
#include "core/ItemLists.h"
#include "core/L.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Make.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "toolkit/Tool_Text.h"

using namespace zen;

// Every item's icon with its English name, in id order per kind, for a developer to look at:
// ZEN_ITEM_NAMED_PNG=items.png ./test_catalog --gtest_filter='ItemIcons.NamedContactSheet'
TEST(ItemIcons, NamedContactSheet) {
  const char* path = std::getenv("ZEN_ITEM_NAMED_PNG");
  if (!path) GTEST_SKIP() << "set ZEN_ITEM_NAMED_PNG to write the named contact sheet";
  // The language number is global to the process, so the last line puts it back to 0 for the tests
  // that follow.
  L::LNum = 1;
  ItemLists lists;
  ItemData data(&lists);
  data.itemload(1);
  const std::vector<Item>* kinds[] = {&lists.ItemuBUKI, &lists.ItemuBOUGU, &lists.ItemuAKUSE};
  constexpr int kCols = 6, kCellW = 212, kCellH = 54;
  int rows = 0;
  // Rounds up so that a part-filled last row still gets its height: 7 items take (7 + 5) / 6 = 2
  // rows.
  for (auto* k : kinds) rows += (int(k->size()) + kCols - 1) / kCols;
  auto stage = make<Stage>(kCols * kCellW + 8, rows * kCellH + 3 * 10 + 8);
  stage->setColor(0x28323F);
  int top = 4, count = 0;
  for (auto* k : kinds) {
    for (int32_t id = 0; id < int32_t(k->size()); ++id) {
      // Looks the item up by listnum, not by position. As ids run up to the list's size, a
      // duplicate id leaves another one missing and stops the test here.
      const Item* item = nullptr;
      for (const auto& it : *k)
        if (it.listnum == id) item = &it;
      ASSERT_NE(item, nullptr);
      // Id 8 lands in column 2, row 1: x = 4 + 2 * 212 = 428, y = top + 54.
      const int x = 4 + (id % kCols) * kCellW, y = top + (id / kCols) * kCellH;
      auto icon = stage->addChild(make<Bitmap>(item->BitD));
      icon->setX(x);
      icon->setY(y);
      stage->addChild(Tool_Text::TFLEFTGet(x + 52, y + 4, 1, 13, item->hardmode ? 0xFF5864 : 0xFFFFFF,
                                           std::to_string(id) + " " + item->name));
      ++count;
    }
    top += ((int(k->size()) + kCols - 1) / kCols) * kCellH + 10;
  }
  EXPECT_EQ(count, 183);
  EXPECT_TRUE(Renderer::writePng(*stage, path));
  L::LNum = 0;
}
