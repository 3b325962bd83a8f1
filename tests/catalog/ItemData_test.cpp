/*
 * Builds the item lists for a chosen language and checks them against figures written out here:
 * ids, prices, values, names, descriptions, upgrade chains and icons. Each test fills fresh lists
 * through build, picks a kind with kind and finds items with byId, so the tests share no lists and
 * can run in any order. What they do share is the constant kKinds table, whose cell sums are also
 * compared with the raw row tables. Ids and list positions are different things throughout: the
 * lists are in shop order, and an id has to be searched for.
 */
#include "catalog/ItemData.h"

#include "assets/items/ItemIcons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "catalog/ItemData_rows.h"
#include "core/ItemLists.h"
#include "platform/display/BitmapData.h"

namespace zen {
namespace {

// The loader writes through the pointer into lists and is destroyed on return, while the filled
// lists go to the caller. Building twice therefore gives two independent results, which the
// rebuild checks depend on.
ItemLists build(int32_t lan) {
  ItemLists lists;
  ItemData data(&lists);
  data.itemload(lan);
  return lists;
}

// Maps 0 to weapons, 1 to armour and any other number to accessories. It returns a reference into
// l, so the lists must stay alive while the result is in use.
const std::vector<Item>& kind(const ItemLists& l, int k) {
  return k == 0 ? l.ItemuBUKI : k == 1 ? l.ItemuBOUGU : l.ItemuAKUSE;
}

// Searches by listnum because position does not give the id: weapon 75 is the fourth entry,
// between 2 and 3. The reference points into l and lasts no longer than it does.
const Item& byId(const ItemLists& l, int k, int32_t id) {
  const auto& v = kind(l, k);
  auto it = std::find_if(v.begin(), v.end(), [&](const Item& i) { return i.listnum == id; });
  EXPECT_NE(it, v.end()) << "kind " << k << " id " << id;
  return *it;
}

// Keeps the list's own order, so the result serves both for checking shop order and, once sorted,
// for checking that no id is missing.
std::vector<int32_t> ids(const std::vector<Item>& v) {
  std::vector<int32_t> out;
  for (const auto& i : v) out.push_back(i.listnum);
  return out;
}

// Expected facts for one kind. Ids from firstHardId upward are hard-mode items, priced counts the
// items with a price above zero, pricedHard names the hard-mode ones among them, and orderHead is
// the start of the shop order.
struct KindFacts {
  int kind;
  int count;
  int firstHardId;
  int priced;
  int32_t dearestId;
  int32_t dearestPrice;
  std::set<int32_t> pricedHard;
  std::vector<int32_t> orderHead;
  // Transcription guard: sums over the kind's rows of price, t1, t2 and 100 x cell x + cell y.
  int64_t sumPrice, sumT1, sumT2, sumCell;
};

// Entries stand at the index of their kind, which the icon cell test uses when it reads sumCell.
// For weapons, ids 0 to 78 exist, the 24 from 55 on are hard-mode, and 16 have a price, the
// highest being 7000000 for id 76.
const KindFacts kKinds[] = {
    {0, 79, 55, 16, 76, 7000000, {58, 76}, {0, 1, 2, 75, 3}, 14946300, 1318730, 15930, 54429},
    {1, 34, 22, 11, 33, 14000000, {22, 33}, {0, 1, 2, 3, 4, 5, 22, 6}, 20335000, 676950, 6150,
     24125},
    {2, 70, 55, 35, 56, 2000000, {56}, {0, 1, 2, 3, 39, 46, 59, 4}, 9285000, 12599, 606389,
     32895},
};

TEST(ItemData, EachKindHasDenseIdsHardTopIdsAndItsPrices) {
  const ItemLists l = build(1);
  for (const auto& f : kKinds) {
    SCOPED_TRACE("kind " + std::to_string(f.kind));
    const auto& v = kind(l, f.kind);
    // Ends the test on a wrong size, because v.front() and the order comparison below need a list
    // that is long enough.
    ASSERT_EQ(int(v.size()), f.count);

    std::vector<int32_t> sorted = ids(v);
    std::sort(sorted.begin(), sorted.end());
    // Comparing the sorted ids with 0, 1, 2 and so on up to count - 1 finds gaps and duplicates at
    // once: with the size fixed, a repeated id means another one is missing.
    std::vector<int32_t> dense(f.count);
    std::iota(dense.begin(), dense.end(), 0);
    EXPECT_EQ(sorted, dense);

    int priced = 0;
    const Item* dearest = &v.front();
    std::set<int32_t> pricedHard;
    for (const auto& i : v) {
      EXPECT_EQ(i.hardmode, i.listnum >= f.firstHardId ? 1 : 0) << "id " << i.listnum;
      if (i.kakaku > 0) ++priced;
      if (i.kakaku > 0 && i.hardmode) pricedHard.insert(i.listnum);
      // The strict comparison keeps the earliest item in shop order when two share the highest
      // price.
      if (i.kakaku > dearest->kakaku) dearest = &i;
      EXPECT_FALSE(i.name.empty());
    }
    EXPECT_EQ(priced, f.priced);
    EXPECT_EQ(dearest->listnum, f.dearestId);
    EXPECT_EQ(dearest->kakaku, f.dearestPrice);
    EXPECT_EQ(pricedHard, f.pricedHard);

    const auto order = ids(v);
    // Compares just as many entries as orderHead has. For weapons that is five, where 75 between 2
    // and 3 shows that the list is not sorted by id.
    EXPECT_TRUE(std::equal(f.orderHead.begin(), f.orderHead.end(), order.begin()));

    int64_t price = 0, t1 = 0, t2 = 0;
    // The commas join three additions into one loop body. A sum reveals a mistyped value that the
    // checks above let through, such as a wrong price on an item that is not the dearest.
    for (const auto& i : v) price += i.kakaku, t1 += i.t1, t2 += i.t2;
    EXPECT_EQ(price, f.sumPrice);
    EXPECT_EQ(t1, f.sumT1);
    EXPECT_EQ(t2, f.sumT2);
  }
}

// Reads the row tables directly, so a wrong cell is reported by its row before any picture has to
// be compared.
TEST(ItemData, IconCellsOfTheRowTablesStayOnTheirSheets) {
  struct Sheet {
    std::span<const item_rows::ItemRow> rows;
    int cols, rowsUsed;
    int64_t sumCell;
  };
  // Columns and rows count cells of 24 pixels: 16 by 8 is the 384 by 192 weapon sheet, and 11 by 9
  // the 264 by 216 accessory sheet.
  const Sheet sheets[] = {{item_rows::weapons(), 16, 8, kKinds[0].sumCell},
                          {item_rows::armours(), 16, 3, kKinds[1].sumCell},
                          {item_rows::accessories(), 11, 9, kKinds[2].sumCell}};
  for (const auto& s : sheets) {
    int64_t sum = 0;
    for (const auto& r : s.rows) {
      EXPECT_TRUE(r.x >= 0 && r.x < s.cols && r.y >= 0 && r.y < s.rowsUsed) << r.listnum;
      // Weighting x by 100 makes swapped coordinates visible: cell (8, 0) adds 800, while (0, 8)
      // would add 8.
      sum += 100 * r.x + r.y;
    }
    EXPECT_EQ(sum, s.sumCell);
  }
}

// A "+k" variant sits right after the item (or the variant) it improves.
TEST(ItemData, StrongerVariantsFollowTheirBaseItem) {
  const ItemLists l = build(0);
  for (int k = 0; k < 3; ++k) {
    const auto& v = kind(l, k);
    for (std::size_t i = 0; i < v.size(); ++i) {
      const std::string& n = v[i].name;
      // Looks for the last plus sign, so an earlier one stays part of the base name.
      const auto plus = n.rfind('+');
      // Skips names without a plus, with nothing before it or with nothing after it. What remains
      // must have a number behind the plus, since stoi throws otherwise.
      if (plus == std::string::npos || plus == 0 || plus + 1 >= n.size()) continue;
      const int level = std::stoi(n.substr(plus + 1));
      const std::string base = n.substr(0, plus);
      ASSERT_GT(i, 0u) << n;
      // For level 1 the item before must carry the bare name, and for level 2 the name with +1.
      // Kuhkuri Knife+1 at position 3 thus needs Kuhkuri Knife at position 2.
      const std::string expect = level == 1 ? base : base + "+" + std::to_string(level - 1);
      EXPECT_EQ(v[i - 1].name, expect) << n;
    }
  }
}

TEST(ItemData, RowsWithOnlyAPercentageOrNoValues) {
  const ItemLists l = build(1);
  // For weapons and armour t1 can be zero while t2 carries the effect, so a zero t1 alone does not
  // mean an empty row.
  for (int32_t id : {46, 50, 57}) {
    EXPECT_EQ(byId(l, 0, id).t1, 0);
    EXPECT_GT(byId(l, 0, id).t2, 0);
  }
  for (int32_t id : {18, 24}) {
    EXPECT_EQ(byId(l, 1, id).t1, 0);
    EXPECT_GT(byId(l, 1, id).t2, 0);
  }
  // Joining the two values with a bitwise or gives zero only if both are zero.
  EXPECT_EQ(byId(l, 0, 74).t1 | byId(l, 0, 74).t2, 0);
  EXPECT_EQ(byId(l, 1, 29).t1 | byId(l, 1, 29).t2, 0);
  for (int32_t id : {25, 26, 27, 28, 54, 29, 30, 31, 32, 33, 56, 57, 58, 59, 60, 61, 62, 63, 67, 69})
    EXPECT_EQ(byId(l, 2, id).t2, 0) << id;
  // Accessories 59 to 69 have no price. They all lie in the hard-mode range, which starts at 55.
  for (int32_t id : {59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69}) EXPECT_EQ(byId(l, 2, id).kakaku, 0);

  const Item& w76 = byId(l, 0, 76);
  EXPECT_EQ(w76.name, "Samurai Sword+1");
  EXPECT_EQ(w76.t1, 120000);
  EXPECT_EQ(w76.t2, 250);
  const Item& a56 = byId(l, 2, 56);
  EXPECT_EQ(a56.t1, 311);
  EXPECT_EQ(a56.hardmode, 1);
  EXPECT_EQ(byId(l, 2, 68).t1, 820);
  EXPECT_EQ(byId(l, 2, 68).t2, 50);
  // Weapons and armour carry no description.
  EXPECT_TRUE(byId(l, 0, 0).setumei.empty());
  EXPECT_TRUE(byId(l, 1, 0).setumei.empty());
}

TEST(ItemData, UpgradeChains) {
  // Each chain lists accessory ids from the weakest step to the strongest. Order matters within a
  // chain, and so does the order of the chains, since the gem check below takes the first five by
  // position.
  const ItemLists l = build(1);
  const std::vector<std::vector<int32_t>> expected = {
      {0, 1, 2, 3, 39, 46, 59},   {4, 5, 6, 7, 40, 47, 60},      {8, 9, 10, 11, 41, 48, 61},
      {12, 13, 14, 15, 42, 49, 62}, {16, 17, 18, 19, 43, 50, 63}, {44, 45, 51},
      {20, 21, 22, 23, 52},       {27, 56, 57},                  {36, 37, 38, 53}};
  EXPECT_EQ(l.ItemuAKUSEZyoui, expected);

  std::set<int32_t> members;
  std::size_t total = 0;
  for (const auto& c : l.ItemuAKUSEZyoui) {
    total += c.size();
    members.insert(c.begin(), c.end());
    for (int32_t id : c) EXPECT_LT(id, 70);
  }
  // The lengths are five chains of 7, then 3, 5, 3 and 4, which makes 50. The set has the same
  // size, so no id occurs twice, within a chain or across two.
  EXPECT_EQ(total, 50u);
  EXPECT_EQ(members.size(), 50u);
  std::set<int32_t> outside;
  for (int32_t id = 0; id < 70; ++id)
    if (!members.count(id)) outside.insert(id);
  // The 20 ids left over and the 50 members together make up the 70 accessories.
  EXPECT_EQ(outside, (std::set<int32_t>{24, 25, 26, 28, 29, 30, 31, 32, 33, 34, 35, 54, 55, 58, 64,
                                        65, 66, 67, 68, 69}));
  // Gem chains' amounts rise until the unvalued hard-mode tail.
  for (int c = 0; c < 5; ++c) {
    const auto& ch = l.ItemuAKUSEZyoui[c];
    // The bound leaves out the last step. In the first chain the comparison runs up to 39 against
    // 46 and stops before 59, whose t2 is 0 and would break the rise.
    for (std::size_t i = 1; i + 1 < ch.size(); ++i)
      EXPECT_GT(byId(l, 2, ch[i]).t2, byId(l, 2, ch[i - 1]).t2);
  }
}

TEST(ItemData, NamesAreJapaneseOnlyInJapaneseAndRebuildKeepsNumbers) {
  const ItemLists ja = build(0);
  EXPECT_EQ(byId(ja, 0, 75).name, "ククリナイフ+1");
  EXPECT_EQ(byId(ja, 2, 67).name, "戦神の宝石+1");
  EXPECT_EQ(byId(ja, 2, 55).name, "ステータスPTクリスタル+1");
  // 7 and -1 lie outside the language range of 0 to 6 and must give the English names as well.
  for (int32_t lan : {1, 2, 3, 4, 5, 6, 7, -1}) {
    SCOPED_TRACE("language " + std::to_string(lan));
    const ItemLists other = build(lan);
    EXPECT_EQ(other.ItemuAKUSEZyoui, ja.ItemuAKUSEZyoui);
    EXPECT_EQ(byId(other, 0, 75).name, "Kuhkuri Knife+1");
    EXPECT_EQ(byId(other, 1, 29).name, "Infinity Armor");
    EXPECT_EQ(byId(other, 2, 67).name, "God of War Gem+1");
    EXPECT_EQ(byId(other, 2, 55).name, "Stat Point Crystal+1");
    for (int k = 0; k < 3; ++k) {
      const auto& a = kind(ja, k);
      const auto& b = kind(other, k);
      ASSERT_EQ(a.size(), b.size());
      for (std::size_t i = 0; i < a.size(); ++i) {
        // Entries are paired by position, so this also proves that the shop order does not depend
        // on the language.
        EXPECT_EQ(a[i].listnum, b[i].listnum);
        EXPECT_EQ(a[i].kakaku, b[i].kakaku);
        EXPECT_EQ(a[i].t1, b[i].t1);
        EXPECT_EQ(a[i].t2, b[i].t2);
        EXPECT_EQ(a[i].hardmode, b[i].hardmode);
        EXPECT_NE(a[i].name, b[i].name) << a[i].name;
        EXPECT_FALSE(b[i].name.empty());
        // Descriptions are checked for accessories alone, as weapons and armour have none.
        // Languages 2 to 6 must also differ from the Japanese text; for 1, 7 and -1 it is enough
        // that the text is not empty.
        if (k == 2) {
          EXPECT_FALSE(b[i].setumei.empty()) << b[i].listnum;
          if (lan >= 2 && lan <= 6) {
            EXPECT_NE(a[i].setumei, b[i].setumei) << b[i].listnum;
          }
        }
      }
    }
  }
}

TEST(ItemData, AccessoryDescriptions) {
  struct Case {
    int32_t lan;
    int32_t id;
    const char* text;
  };
  // The texts are compared byte for byte, so line breaks, the full-width percent sign in one
  // language, the space before it in another and a trailing space all count. Amounts come out as
  // stored, even zero: accessory 59 reads "HP increases by 0".
  const Case cases[] = {
      {0, 0, "HPが400増加する"},
      {1, 4, "ATK increases by 200"},
      {4, 4, "ATK가 200 증가"},
      {5, 4, "Incremento de 200 ATK"},
      {6, 16, "LUC bertambah 80"},
      {2, 12, "AGI增加150"},
      {0, 8, "防御力が200増加する"},
      {1, 59, "HP increases by 0"},
      {3, 66, "ATK, DEF, SPEED增加30000"},
      {2, 64, "所有素值增加10000"},
      {5, 69, "Incremento de 0 Todos las etapas"},
      {0, 68, "キャラクター能力の効果が50%増加する"},
      {1, 68, "Character ability effect increases by 50%"},
      {4, 68, "캐릭터 능력의 효과가 50% 증가"},
      {5, 68, "Incremento de 50% Habilidad de personaje"},
      {0, 44, "各ステータスが\nプレイ回数×3増加する"},
      {1, 51, "Each stat increases by times played x41"},
      {6, 45, "masing-masing status dapat ditingkatkan sampai dengan 17 kali"},
      {2, 20, "獲得經驗值增加10％"},
      {5, 52, "Los puntos de experiencia obtenidos aumentarán en un 60 %"},
      {1, 24, "Number of Stat Point obtained is now 5"},
      {4, 55, "획득 스테이터스 포인트가 6가 된다"},
      {0, 57, "3回までの攻撃が必ずクリティカルになる"},
      {6, 56, "2 combo serangan akan menjadi critical"},
      {1, 54, "Recover 1.5% of damage dealt when attacking"},
      {0, 29, "攻撃時に与えたダメージの\n4%を回復する"},
      {2, 37, "裝備中剩餘戰鬥次數增加3次"},
      {3, 53, "装备中剩余战斗次数增加7"},
      {2, 25, "必殺機率變高 "},
      {0, 31, "エンカウントゲージを\n溜めにくくする"},
      {1, 32, "Makes encounter gauge easier to fill"},
      {5, 33, "Podrás generar un encuentro inmediato"},
      {3, 35, "地图上的移动速度提高了"},
      {9, 26, "Critical damage increases"},
  };
  // The index is the language number, so each language is built once for all the cases. Language 9
  // has lists of its own and is expected to read as English.
  const ItemLists by[7] = {build(0), build(1), build(2), build(3), build(4), build(5), build(6)};
  const ItemLists outOfRange = build(9);
  for (const auto& c : cases) {
    const ItemLists& l = c.lan >= 0 && c.lan <= 6 ? by[c.lan] : outOfRange;
    EXPECT_EQ(byId(l, 2, c.id).setumei, c.text) << "language " << c.lan << " id " << c.id;
  }
  for (int lan = 0; lan < 7; ++lan) {
    // Accessories 30 and 58 are separate items with one shared wording, and this must hold in
    // every language from 0 to 6.
    EXPECT_EQ(byId(by[lan], 2, 30).setumei, byId(by[lan], 2, 58).setumei) << lan;
    // Only the character-ability row prints a percent sign among the stat templates.
    for (const auto& i : by[lan].ItemuAKUSE) {
      if (i.t1 >= 30 && i.t1 <= 41 && i.t1 != 35) {
        EXPECT_EQ(i.setumei.find('%'), std::string::npos) << i.listnum;
      }
    }
  }
  // In language 6 accessories 34 and 35 also read alike, so their text does not tell them apart.
  EXPECT_EQ(byId(by[6], 2, 34).setumei, byId(by[6], 2, 35).setumei);
}

TEST(ItemData, IconsAreTheirCellShownTwiceAsLarge) {
  const ItemLists l = build(1);
  // weapon 0 at cell (0, 0) and accessory 68 at (10, 0), compared pixel by pixel with the sheet
  const std::pair<int, int32_t> rows[] = {{0, 0}, {1, 9}, {2, 68}};
  const std::pair<int, int> cells[] = {{0, 0}, {8, 0}, {10, 0}};
  for (int i = 0; i < 3; ++i) {
    const auto [k, id] = rows[i];
    const Image sheet = makeItemSheet(k);
    const auto& bd = byId(l, k, id).BitD;
    ASSERT_TRUE(bd);
    ASSERT_EQ(bd->width(), 48);
    ASSERT_EQ(bd->height(), 48);
    const int cx = cells[i].first * 24, cy = cells[i].second * 24;
    int opaque = 0;
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 48; ++x) {
        // Halving the icon coordinate makes each sheet pixel cover a 2 by 2 block. For accessory
        // 68 the corner (47, 47) reads sheet pixel (263, 23), in the last column of a sheet 264
        // pixels wide.
        const uint32_t want = sheet.at(cx + x / 2, cy + y / 2);
        // The top byte is alpha. Pixels that are not fully opaque are passed over, with no exact
        // value required of them.
        if ((want >> 24) == 0xFF) {
          ++opaque;
          ASSERT_EQ(bd->getPixel32(x, y), want) << k << ":" << id << " at " << x << "," << y;
        }
      }
    // Without a minimum, an empty cell would pass, as no pixel would have been compared.
    EXPECT_GT(opaque, 100);
  }
  // The remaining icons are checked just for being there and for their width.
  for (int k = 0; k < 3; ++k)
    for (const auto& it : kind(l, k)) ASSERT_TRUE(it.BitD && it.BitD->width() == 48) << it.listnum;
}

// Each pair lists two items drawn from the same cell. The pixels must match while the bitmap
// objects differ, so that disposing of one icon leaves the other intact.
TEST(ItemData, SharedCellsGiveEqualButSeparateIcons) {
  const ItemLists l = build(0);
  const struct {
    int kind;
    int32_t a, b;
  } pairs[] = {{0, 39, 74}, {1, 16, 29}, {2, 31, 32}, {2, 46, 59}, {2, 47, 60}, {2, 48, 61},
               {2, 49, 62}, {2, 50, 63}, {2, 65, 69}, {2, 66, 67}};
  for (const auto& p : pairs) {
    const auto& x = byId(l, p.kind, p.a).BitD;
    const auto& y = byId(l, p.kind, p.b).BitD;
    ASSERT_TRUE(x && y);
    EXPECT_NE(x.get(), y.get());
    EXPECT_EQ(x->toImage().pixels, y->toImage().pixels) << p.a << " " << p.b;
  }
  // Different cells, different pictures.
  EXPECT_NE(byId(l, 0, 0).BitD->toImage().pixels, byId(l, 0, 3).BitD->toImage().pixels);
  // A rebuild makes new bitmaps, so the hub can free the old ones.
  const ItemLists again = build(0);
  EXPECT_NE(byId(l, 0, 0).BitD.get(), byId(again, 0, 0).BitD.get());
  // The lists are const, but that does not extend to the bitmap behind the pointer, so it can be
  // disposed of here. The second build must keep its full width afterwards.
  byId(l, 0, 0).BitD->dispose();
  EXPECT_EQ(byId(again, 0, 0).BitD->width(), 48);
}

}  // namespace
}  // namespace zen
