/*
 * Checks the item lists held by GameVar after ItemData has filled them. Each test runs itemload
 * inside the callback given to ItemListLoad, with 0 for Japanese or 1 for English, then reads the
 * lists directly or through ItemDataGet and zyoiHardCheck. The look-ups depend on that load, so it
 * comes first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CoreHub.h"
#include "platform/display/BitmapData.h"

namespace zen {
namespace {

using test::TraceCapture;

TEST(GameVarTest, ItemDataGetSearchesByListnumNotPosition) {
  GameVar ga;
  ItemData data(&ga);
  ga.ItemListLoad([&] { data.itemload(0); });
  ASSERT_EQ(ga.ItemuBUKI.size(), 79u);
  // 75 is the fourth weapon of the shop order.
  EXPECT_EQ(ga.ItemuBUKI[3].listnum, 75);
  const Item w = ga.ItemDataGet(0, 75);
  EXPECT_EQ(w.listnum, 75);
  EXPECT_EQ(w.name, ga.ItemuBUKI[3].name);
  EXPECT_EQ(ga.ItemDataGet(1, 33).listnum, 33);
  EXPECT_EQ(ga.ItemDataGet(2, 69).listnum, 69);
}

// The misses are an item kind on either side of 0..2, a listnum one past the 79 weapons, and a
// negative listnum. A miss hands back a blank Item and leaves a trace holding both arguments, e.g.
// "エラー:ItemGet,3,0".
TEST(GameVarTest, ItemDataGetMissReturnsEmptyItemAndTraces) {
  GameVar ga;
  ItemData data(&ga);
  ga.ItemListLoad([&] { data.itemload(0); });
  const struct { int32_t syu, listnum; } kMisses[] = {{3, 0}, {0, 79}, {-1, 0}, {2, -1}};
  for (const auto& m : kMisses) {
    TraceCapture trace;
    const Item it = ga.ItemDataGet(m.syu, m.listnum);
    EXPECT_EQ(it.listnum, 0);
    EXPECT_EQ(it.name, "");
    EXPECT_EQ(it.kakaku, 0);
    EXPECT_EQ(it.t1, 0);
    EXPECT_EQ(it.BitD, nullptr);
    EXPECT_TRUE(trace.contains("エラー:ItemGet," + std::to_string(m.syu) + "," + std::to_string(m.listnum)));
  }
}

// One hard accessory among the three ids is enough, in whichever position: 55 counts as last
// argument here and as first in the rebuild test.
TEST(GameVarTest, ZyoiHardCheckUsesTheAccessoriesHardFlag) {
  GameVar ga;
  ItemData data(&ga);
  ga.ItemListLoad([&] { data.itemload(0); });
  EXPECT_FALSE(ga.zyoiHardCheck(0, 1, 2));
  EXPECT_TRUE(ga.zyoiHardCheck(0, 1, 55));
  EXPECT_TRUE(ga.zyoiHardCheck(69, 1, 2));
  // Ids the look-up does not hold count as normal items rather than reading past its end.
  EXPECT_FALSE(ga.zyoiHardCheck(-1, 70, 1000));
}

TEST(GameVarTest, RebuildReplacesListsInTheNewLanguage) {
  GameVar ga;
  ItemData data(&ga);
  ga.ItemListLoad([&] { data.itemload(0); });
  const std::string jaName = ga.ItemDataGet(0, 3).name;
  const std::size_t chains = ga.ItemuAKUSEZyoui.size();
  // Holding the old icons here keeps them alive through the reload, so their disposal can still be
  // asked about.
  std::vector<std::shared_ptr<BitmapData>> oldIcons;
  for (const auto* list : {&ga.ItemuBUKI, &ga.ItemuBOUGU, &ga.ItemuAKUSE})
    for (const auto& it : *list) oldIcons.push_back(it.BitD);
  ga.ItemListLoad([&] { data.itemload(1); });
  for (const auto& icon : oldIcons) {
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->disposed());
  }
  for (const auto* list : {&ga.ItemuBUKI, &ga.ItemuBOUGU, &ga.ItemuAKUSE})
    for (const auto& it : *list) {
      // UTF-8 encodes Japanese with bytes of 0x80 and above, so a single such byte reveals a name
      // left over from the first load. The cast matters where char is signed.
      EXPECT_TRUE(std::all_of(it.name.begin(), it.name.end(), [](char ch) { return (unsigned char)ch < 0x80; }))
          << it.name;
      ASSERT_TRUE(it.BitD);
      EXPECT_FALSE(it.BitD->disposed());
    }
  EXPECT_EQ(ga.ItemuBUKI.size(), 79u);
  EXPECT_EQ(ga.ItemuBOUGU.size(), 34u);
  EXPECT_EQ(ga.ItemuAKUSE.size(), 70u);
  // Equal counts show that the second load replaced the chains instead of appending to them.
  EXPECT_EQ(ga.ItemuAKUSEZyoui.size(), chains);
  EXPECT_EQ(ga.ItemDataGet(0, 3).name, "Iron Sword");
  EXPECT_NE(jaName, "Iron Sword");
  EXPECT_TRUE(ga.zyoiHardCheck(55, 0, 0));
}

}  // namespace
}  // namespace zen
