/*
 * Checks the rules behind the equipment lists on small hand-made catalogues, with no game or stage
 * running. The tests follow a list from its data to its screen place: which catalogue entries
 * become rows, what a row shows, which rows stay full or turn thin, and the heights that follow.
 * Every rule is a free function fed with literal vectors, so the tests share no state and can run
 * in any order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "menu/SoubiListRules.h"

namespace zen::soubi {
namespace {

TEST(SoubiListRules, RowsMapToCatalogueEntriesWithHardRowsInterleaved) {
  // Catalogue order with hard items between normal ones; a wrong mapping sells the wrong item.
  const std::vector<int32_t> hard = {0, 1, 0, 1, 1, 0, 0, 1};
  // Normal and hard items are numbered separately. With hard rows listed, entries 0 to 4 are
  // normal 1, hard 1, normal 2, hard 2 and hard 3, which gives the numbers 1, 1, 2, 2, 3. Hard
  // rows appear from a highlv of exactly 100000, hence the pair 99999 and 100000.
  struct Case {
    int32_t highlv;
    std::vector<int32_t> cat;
    std::vector<int32_t> number;
    std::vector<bool> isHard;
  } cases[] = {
      {0, {0, 2, 5, 6}, {1, 2, 3, 4}, {false, false, false, false}},
      {99999, {0, 2, 5, 6}, {1, 2, 3, 4}, {false, false, false, false}},
      {100000, {0, 1, 2, 3, 4, 5, 6, 7}, {1, 1, 2, 2, 3, 3, 4, 4}, {false, true, false, true, true, false, false, true}},
      {250000, {0, 1, 2, 3, 4, 5, 6, 7}, {1, 1, 2, 2, 3, 3, 4, 4}, {false, true, false, true, true, false, false, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.highlv);
    auto rows = listedItems(hard, c.highlv);
    // Must stop the test on a mismatch, because the loop below indexes the expected vectors by the
    // size of the result.
    ASSERT_EQ(rows.size(), c.cat.size());
    for (size_t k = 0; k < rows.size(); ++k) {
      EXPECT_EQ(rows[k].catIndex, c.cat[k]) << "row " << k;
      EXPECT_EQ(rows[k].number, c.number[k]) << "row " << k;
      EXPECT_EQ(rows[k].hard, c.isHard[k]) << "row " << k;
    }
  }
  // A catalogue that starts with hard items: the first listed row is the first normal one.
  auto rows = listedItems({1, 1, 0, 1, 0}, 5);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].catIndex, 2);
  EXPECT_EQ(rows[1].catIndex, 4);
}

TEST(SoubiListRules, EquippedCountsAndRowFaces) {
  // Indexed by slot: 0 is the weapon, 1 the armour, and accessories start at 2. Negative entries
  // hold no item. Ids repeat between kinds, so a count must look only at the slots of its own
  // kind; accessory 3 is found in slots 2, 3 and 7.
  const std::vector<int32_t> equip = {4, 7, 3, 3, -1, 9, -2, 3, -1, -1};
  EXPECT_EQ(equippedCount(0, 4, equip), 1);
  EXPECT_EQ(equippedCount(0, 7, equip), 0);  // the armour's id in the weapon list
  EXPECT_EQ(equippedCount(1, 7, equip), 1);
  EXPECT_EQ(equippedCount(2, 3, equip), 3);
  EXPECT_EQ(equippedCount(2, 9, equip), 1);
  EXPECT_EQ(equippedCount(2, 4, equip), 0);  // the weapon place does not count for accessories

  // A price of 0 means the item is not sold. An owned weapon or armour shows neither price nor the
  // not-for-sale mark, while an accessory keeps showing one of them because several can be owned.
  // The count adds the equipped number in brackets only when it is above zero.
  struct Case {
    int32_t kind, price, owned, equipped;
    bool undiscovered, price_, notForSale, badge;
    const char* count;
  } cases[] = {
      {0, 500, 0, 0, false, true, false, false, "0"},
      {0, 0, 0, 0, true, false, true, false, "0"},
      {0, 500, 1, 1, false, false, false, true, "1(1)"},
      {1, 0, 1, 0, false, false, false, false, "1"},
      {2, 0, 0, 0, true, false, true, false, "0"},
      {2, 0, 2, 1, false, false, true, true, "2(1)"},
      {2, 800, 3, 2, false, true, false, true, "3(2)"},  // sold out, still priced
      {2, 800, 0, 0, false, true, false, false, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.price << " " << c.owned << " " << c.equipped);
    RowFace f = rowFace(c.kind, c.price, c.owned, c.equipped);
    EXPECT_EQ(f.undiscovered, c.undiscovered);
    EXPECT_EQ(f.showPrice, c.price_);
    EXPECT_EQ(f.notForSale, c.notForSale);
    EXPECT_EQ(f.equipBadge, c.badge);
    EXPECT_EQ(f.count, c.count);
  }
}

TEST(SoubiListRules, ToggleTests) {
  EXPECT_FALSE(bukiZyouiOn(std::vector<int32_t>(14, 1)));
  EXPECT_TRUE(bukiZyouiOn(std::vector<int32_t>(15, 1)));
  EXPECT_FALSE(bouguZyouiOn(std::vector<int32_t>(9, 1)));
  EXPECT_TRUE(bouguZyouiOn(std::vector<int32_t>(10, 1)));
  // Each chain lists catalogue indexes in order, and the rule looks at three neighbours a, b, c.
  // It needs 3 each of b and c, so 3 of entries 0 and 1 is not enough: entry 0 starts its chain
  // and can only be an a.
  const std::vector<std::vector<int32_t>> chains = {{0, 1, 2, 3}, {4, 5, 6}};
  struct Case {
    std::vector<int32_t> counts;
    bool on;
  } cases[] = {
      {{0, 0, 0, 0, 0, 0, 0}, false},
      {{0, 3, 3, 0, 0, 0, 0}, true},   // b and c of the first triple
      {{0, 0, 3, 3, 0, 0, 0}, true},   // b and c of the second triple
      {{3, 3, 0, 3, 0, 0, 0}, false},  // never two consecutive after a first member
      {{0, 0, 0, 0, 0, 3, 3}, true},
      {{0, 0, 0, 0, 3, 3, 2}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(akuseZyouiOn(c.counts, chains), c.on);
}

TEST(SoubiListRules, DominanceFilter) {
  // A row is two values and the owned count. It turns thin when another row is at least as high on
  // both values, so equal rows fold each other. Items not owned compare as 0 and 0, which still
  // folds an owned item whose own values are both zero.
  struct Case {
    const char* what;
    std::vector<ValueRow> rows;
    std::vector<bool> full;
  } cases[] = {
      {"outgrown on both values", {{10, 5, 1}, {20, 8, 1}, {5, 50, 1}}, {false, true, true}},
      {"equal values both collapse", {{10, 5, 1}, {10, 5, 1}}, {false, false}},
      {"zero values collapse against items not owned", {{0, 0, 1}, {99, 99, 0}}, {false, false}},
      {"a lone owned item with zero values stays", {{0, 0, 1}}, {true}},
      {"not owned is thin, its values ignored", {{10, 5, 1}, {99, 99, 0}}, {true, false}},
      {"a thin owned item still outgrows others", {{10, 5, 1}, {20, 8, 1}, {20, 8, 1}}, {false, false, false}},
      {"one value higher keeps it", {{10, 9, 1}, {20, 8, 1}}, {true, true}},
  };
  for (const auto& c : cases) EXPECT_EQ(dominanceFull(c.rows), c.full) << c.what;
}

TEST(SoubiListRules, ChainFilter) {
  const std::vector<std::vector<int32_t>> chains = {{0, 1, 2, 3}, {4, 5, 6}};
  // One flag per count. Entry 7 belongs to neither chain, so it stays full just by being owned.
  const std::vector<bool> noHard(8, false);
  // Three each of b and c fold an owned a and everything before it in the chain. With counts 1, 1,
  // 3, 3 the triple 1, 2, 3 folds entry 1 and with it entry 0; with 2, 0, 3, 3 its a is missing,
  // so entry 0 stays.
  struct Case {
    const char* what;
    std::vector<int32_t> counts;
    std::vector<bool> hard;
    std::vector<bool> full;
  } cases[] = {
      {"a outgrown", {1, 3, 3, 0, 0, 0, 0, 2}, noHard, {false, true, true, false, false, false, false, true}},
      {"later triple folds the whole head", {1, 1, 3, 3, 0, 0, 0, 0}, noHard,
       {false, false, true, true, false, false, false, false}},
      {"a not owned: earlier members stay", {2, 0, 3, 3, 0, 0, 0, 0}, noHard,
       {true, false, true, true, false, false, false, false}},
      {"fewer than 3 of c", {1, 3, 2, 0, 0, 0, 0, 0}, noHard, {true, true, true, false, false, false, false, false}},
      {"a hard member stops the triple", {1, 3, 3, 0, 0, 0, 0, 0}, {false, false, true, false, false, false, false, false},
       {true, true, true, false, false, false, false, false}},
      {"second chain", {0, 0, 0, 0, 1, 3, 3, 0}, noHard, {false, false, false, false, false, true, true, false}},
  };
  for (const auto& c : cases) EXPECT_EQ(chainFull(c.counts, chains, c.hard), c.full) << c.what;
}

TEST(SoubiListRules, Layout) {
  auto normal = listLayout({true, false, true}, 100, false);
  EXPECT_EQ(normal.rowY, (std::vector<double>{0, 100, 200}));
  EXPECT_EQ(normal.allHeight, 300);
  // Thin rows take a fifth of the band, 90 / 5 = 18, and full rows are drawn 8 below the start of
  // their band. The bands start at 0, 90, 108, 126 and 216, giving 8, 90, 108, 134 and 224. The
  // total of 306 sums the bands alone, without the 8.
  auto zyoui = listLayout({true, false, false, true, true}, 90, true);
  EXPECT_EQ(zyoui.rowY, (std::vector<double>{8, 90, 108, 134, 224}));
  EXPECT_EQ(zyoui.rowBand, (std::vector<int32_t>{90, 18, 18, 90, 90}));
  EXPECT_EQ(zyoui.allHeight, 306);
  EXPECT_EQ(listLayout({}, 100, true).allHeight, 0);
  EXPECT_EQ(slotKind(0), 0);
  EXPECT_EQ(slotKind(1), 1);
  EXPECT_EQ(slotKind(7), 2);
  EXPECT_EQ(slotKind(-1), -1);
}

}  // namespace
}  // namespace zen::soubi
