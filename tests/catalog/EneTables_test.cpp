// Guards the transcription of the enemy tables: counts, bounds and the values that stand out.
#include "catalog/EneTables.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>

#include "catalog/EneFixtures.h"

namespace zen {
namespace {

// Every row of the catalogue once: the distinct zone groups, the specials, the map bosses.
std::vector<const EneRow*> allRows() {
  // The result holds pointers into the tables, not copies, so it relies on the tables outliving
  // it. With the sizes checked below it has 435 + 35 + 25 = 495 entries.
  std::vector<const EneRow*> rows;
  for (const EneRowGroup& g : eneZoneTable().groups)
    for (const EneRow& r : g.rows) rows.push_back(&r);
  for (const EneSpecial& s : eneSpecialTable()) rows.push_back(&s.row);
  for (const EneMapBoss& b : eneMapBossTable()) rows.push_back(&b.row);
  return rows;
}

// Totals catch a row lost or doubled in transcription even when the remaining values look
// plausible. Pictures go into sets because rows may share one: 435 zone rows use 403 pictures, and
// the specials and map bosses bring 43 more, for 446.
TEST(EneTablesTest, CountsOfRowsListsAndPictures) {
  const EneZoneTable& t = eneZoneTable();
  std::size_t zoneRows = 0;
  std::set<std::string> zonePictures, allPictures;
  for (const EneRowGroup& g : t.groups) {
    zoneRows += g.rows.size();
    for (const EneRow& r : g.rows) zonePictures.insert(r.picture);
  }
  EXPECT_EQ(t.groups.size(), 122u);
  EXPECT_EQ(zoneRows, 435u);
  EXPECT_EQ(zonePictures.size(), 403u);
  EXPECT_EQ(eneSpecialTable().size(), 35u);
  EXPECT_EQ(eneMapBossTable().size(), 25u);
  const auto rows = allRows();
  EXPECT_EQ(rows.size(), 495u);
  for (const EneRow* r : rows) allPictures.insert(r->picture);
  EXPECT_EQ(allPictures.size(), 446u);

  std::size_t withDrops = 0, withHard = 0;
  for (const EneRow* r : rows) {
    // A bool adds 0 or 1, so a counter grows by one per row with a non-empty list, however many
    // drops that list holds.
    withDrops += !r->Items.empty();
    withHard += !r->ItemsHard.empty();
    // Between bools, <= reads as "implies": the check fails just for 1 <= 0, a row with hard-mode
    // drops but no normal ones.
    EXPECT_TRUE(!r->ItemsHard.empty() <= !r->Items.empty()) << r->picture;
  }
  // The copies for blocks 16, 59 and 60 hold no drops, so they do not change these counts.
  EXPECT_EQ(withDrops, 140u);
  EXPECT_EQ(withHard, 41u);
}

// Counts single drops, where the test above counts rows. A row with two normal and two hard drops
// adds one to rowsWithDrops and four to triples.
TEST(EneTablesTest, ZoneDropsByKind) {
  // The rows hold 79 weapons, 38 armours and 33 accessories in 150 triples over 93 rows.
  std::map<int32_t, int> kinds;
  int triples = 0, rowsWithDrops = 0;
  for (const EneRowGroup& g : eneZoneTable().groups) {
    // These groups are left out by name, so a drop entered there would escape this test but raise
    // withDrops in the one above.
    if (g.name == "16-0" || g.name == "59-0" || g.name == "60-0") continue;  // copies
    for (const EneRow& r : g.rows) {
      rowsWithDrops += !r.Items.empty();
      for (const auto* v : {&r.Items, &r.ItemsHard})
        for (const EneDrop& d : *v) {
          ++kinds[d.kind];
          ++triples;
        }
    }
  }
  EXPECT_EQ(triples, 150);
  EXPECT_EQ(rowsWithDrops, 93);
  EXPECT_EQ(kinds[0], 79);
  EXPECT_EQ(kinds[1], 38);
  EXPECT_EQ(kinds[2], 33);
}

// Zone rows are held to tight limits first; then the whole catalogue, zone rows included, is held
// to wider ones.
TEST(EneTablesTest, ValuesStayWithinTheirBounds) {
  // Indexed by a drop's kind. Ids run from 0 to one below the count, so the last weapon id is 78;
  // the ItemData tests expect the same three sizes.
  const int32_t idCount[3] = {79, 34, 70};
  for (const EneRowGroup& g : eneZoneTable().groups) {
    EXPECT_TRUE(g.tekiseiLvBai == -2 || (g.tekiseiLvBai >= 28 && g.tekiseiLvBai <= 630)) << g.name;
    for (const EneRow& r : g.rows) {
      EXPECT_GE(r.bairitu, 1) << r.picture;
      EXPECT_LE(r.bairitu, 3) << r.picture;
      EXPECT_GE(r.HP, 140) << r.picture;
      EXPECT_LE(r.HP, 40000000) << r.picture;
      EXPECT_GE(r.ATK, 13) << r.picture;
      EXPECT_LE(r.ATK, 648000) << r.picture;
      EXPECT_GE(r.G, 10) << r.picture;
      EXPECT_LE(r.G, 99999) << r.picture;
      // With a positive tekiseiLvBai, pEXP is a small number that may be negative. The groups at
      // -2 hold far larger figures, so they are left out here and pinned exactly below.
      if (g.tekiseiLvBai > 0) {
        EXPECT_GE(r.pEXP, -9) << r.picture;
        EXPECT_LE(r.pEXP, 40) << r.picture;
      }
      for (const auto* v : {&r.Items, &r.ItemsHard})
        for (const EneDrop& d : *v) {
          EXPECT_GE(d.chance, 0.005) << r.picture;
          EXPECT_LE(d.chance, 0.17) << r.picture;
        }
    }
  }
  // A set folds equal pairs, so a match also proves that the rows within each -2 group share one
  // pEXP. A sixth such group, or one differing row, would add a pair and fail.
  std::set<std::pair<std::string, double>> absolute;
  for (const EneRowGroup& g : eneZoneTable().groups)
    if (g.tekiseiLvBai == -2)
      for (const EneRow& r : g.rows) absolute.insert({g.name, r.pEXP});
  EXPECT_EQ(absolute, (std::set<std::pair<std::string, double>>{
                          {"1-0", 250}, {"13-normal", 3600000}, {"13-hard", 36000000},
                          {"14-normal", 2000000}, {"14-hard", 20000000}}));

  for (const EneRow* r : allRows()) {
    // The floor is 0.9 instead of the 1 asked of zone rows, because map boss 21 has exactly that
    // value.
    EXPECT_GE(r->bairitu, 0.9) << r->picture;
    EXPECT_LE(r->bairitu, 3) << r->picture;
    EXPECT_GE(r->HP, 1) << r->picture;
    EXPECT_LE(r->ATK, 648000) << r->picture;
    EXPECT_LE(r->Items.size(), 3u) << r->picture;
    EXPECT_LE(r->ItemsHard.size(), 3u) << r->picture;
    for (const auto* v : {&r->Items, &r->ItemsHard})
      for (const EneDrop& d : *v) {
        // Has to end the test on failure, since kind indexes idCount in the next check.
        ASSERT_TRUE(d.kind >= 0 && d.kind <= 2) << r->picture;
        EXPECT_TRUE(d.id >= 0 && d.id < idCount[d.kind]) << r->picture;
        EXPECT_GE(d.chance, 0.005) << r->picture;
        EXPECT_LE(d.chance, 0.5) << r->picture;
      }
  }
}

// Ties together the field's zone counts, the lists kept per block and zone, and the row groups
// that those lists refer to by index.
TEST(EneTablesTest, EveryZoneOfTheWorldHasAListWithAWeightPerRow) {
  const EneZoneTable& t = eneZoneTable();
  const auto counts = enetest::zoneCounts();
  // The field's zone counts, by block.
  std::vector<int32_t> expected = {6, 6, 7, 5, 7, 10, 10, 7, 8, 4, 6, 3, 1, 1, 7, 1};
  // The 16 counts above are followed by 39 tens for blocks 17 to 55 and 13 counts for blocks 56 to
  // 68, which makes 68.
  for (int b = 17; b <= 55; ++b) expected.push_back(10);
  for (int32_t c : {5, 7, 1, 1, 1, 4, 4, 3, 4, 2, 2, 2, 3}) expected.push_back(c);
  EXPECT_EQ(counts, expected);
  ASSERT_EQ(t.blocks.size(), 68u);
  for (int32_t b = 1; b <= 68; ++b) {
    ASSERT_EQ(int32_t(t.blocks[b - 1].size()), counts[b - 1]) << "block " << b;
    for (const auto& modes : t.blocks[b - 1]) {
      for (const EneZoneList& list : modes) {
        // The group number is used as an index right after these two checks, so a bad one must end
        // the test here.
        ASSERT_GE(list.group, 0);
        ASSERT_LT(list.group, int32_t(t.groups.size()));
        const auto& rows = t.groups[list.group].rows;
        // A list without a draw stands for a single row, so its group must hold exactly one and
        // its weights are not looked at.
        if (!list.draw) {
          EXPECT_EQ(rows.size(), 1u) << "block " << b;
          continue;
        }
        // A drawn list needs one weight per row, each above zero, so that no row is listed without
        // a chance of coming up.
        EXPECT_EQ(list.weights.size(), rows.size()) << "block " << b;
        for (int32_t w : list.weights) EXPECT_GT(w, 0) << "block " << b;
      }
    }
  }
  // Only the bonus rooms have lists of their own for a hard run.
  for (int32_t b = 1; b <= 68; ++b)
    for (const auto& modes : t.blocks[b - 1])
      EXPECT_EQ(modes[0].group != modes[1].group, b == 13 || b == 14) << "block " << b;
}

TEST(EneTablesTest, PictureNamesFollowTheScheme) {
  // For example, ene6_7_3a splits into ene6, then _7 and _3, then a. The optional tail admits one
  // more number and letter, as in ene6_7_3a_4b. The whole name has to fit, so stray characters
  // fail.
  const std::regex zone(R"(ene([1-9]|[1-6][0-9])(_[0-9]+)+[a-h](_[0-9]+[a-h])?)");
  const std::regex boss(R"(ene([1-9]|[1-6][0-9])_b[a-f])");
  const std::regex special(R"(ene0_[0-4][a-f])");
  for (const EneRowGroup& g : eneZoneTable().groups)
    for (const EneRow& r : g.rows) EXPECT_TRUE(std::regex_match(r.picture, zone)) << r.picture;
  for (const EneMapBoss& b : eneMapBossTable())
    EXPECT_TRUE(std::regex_match(b.row.picture, boss)) << b.row.picture;
  // The name ene57_bb has the boss form, not the special one, so it is admitted here in full.
  for (const EneSpecial& s : eneSpecialTable())
    EXPECT_TRUE(std::regex_match(s.row.picture, special) || s.row.picture == "ene57_bb")
        << s.row.picture;
}

TEST(EneTablesTest, BossNumbersAndRunModes) {
  // Number and position must agree: ValuesThatStandApartAreKept indexes the boss table directly
  // and counts on this order.
  std::vector<int32_t> bosses;
  for (const EneMapBoss& b : eneMapBossTable()) bosses.push_back(b.BossSyu);
  for (int32_t i = 0; i < 25; ++i) EXPECT_EQ(bosses[i], i);

  // Each number has at most one row per run mode.
  std::set<int32_t> n, h;
  // Rows with run 0 go into n, rows with run 1 into h, and any other value into both. The expected
  // sets have 18 numbers each, 36 entries from a table of 35 rows, so exactly one row serves both
  // modes.
  for (const EneSpecial& s : eneSpecialTable()) {
    if (s.run != 1) {
      // The second member of insert's result is false when the number is already in the set, which
      // is how a duplicate within a mode shows up.
      EXPECT_TRUE(n.insert(s.BossSyu).second) << s.BossSyu;
    }
    if (s.run != 0) {
      EXPECT_TRUE(h.insert(s.BossSyu).second) << s.BossSyu;
    }
  }
  EXPECT_EQ(n, (std::set<int32_t>{32, 33, 34, 35, 40, 41, 42, 48, 49, 50, 51, 52, 53, 60, 61, 66, 67, 90}));
  EXPECT_EQ(h, (std::set<int32_t>{32, 33, 34, 35, 40, 41, 42, 48, 49, 50, 51, 52, 53, 61, 62, 67, 68, 90}));
}

TEST(EneTablesTest, ValuesThatStandApartAreKept) {
  // Both keys are needed, as ene6_7_3a appears in groups 6-3 and 7-3 with different values. A
  // missing row gives null, so the pointers are asserted before they are read.
  auto zoneRow = [](const std::string& group, const std::string& picture) -> const EneRow* {
    for (const EneRowGroup& g : eneZoneTable().groups)
      if (g.name == group)
        for (const EneRow& r : g.rows)
          if (r.picture == picture) return &r;
    return nullptr;
  };
  const EneRow* a = zoneRow("map93333", "ene68_1a");
  const EneRow* e = zoneRow("map93333", "ene68_1e");
  ASSERT_TRUE(a && e);
  EXPECT_EQ(a->HP, 2500000);
  EXPECT_EQ(e->G, 10);
  EXPECT_EQ(e->HP, 35000000);
  const EneRow* top = zoneRow("map93333", "ene68_1d");
  ASSERT_TRUE(top);
  EXPECT_EQ(top->ATK, 648000);
  EXPECT_EQ(top->ItemsHard, (std::vector<EneDrop>{{0, 56, 0.03}}));
  const EneRow* six = zoneRow("6-3", "ene6_7_3a");
  const EneRow* seven = zoneRow("7-3", "ene6_7_3a");
  ASSERT_TRUE(six && seven);
  // The fields are widened to double so that one comparison covers the row and a failure prints
  // them side by side.
  EXPECT_EQ((std::vector<double>{six->bairitu, double(six->HP), double(six->ATK), six->pEXP, double(six->G)}),
            (std::vector<double>{2, 240000, 4500, 2, 1800}));
  EXPECT_EQ((std::vector<double>{seven->bairitu, double(seven->HP), double(seven->ATK), seven->pEXP, double(seven->G)}),
            (std::vector<double>{3, 380000, 8600, 0, 1800}));
  const EneRow* b85 = zoneRow("8-5", "ene8_5b");
  ASSERT_TRUE(b85);
  EXPECT_EQ(b85->Items, (std::vector<EneDrop>{{0, 20, 0.11}, {1, 9, 0.11}}));
  EXPECT_EQ(b85->ItemsHard, (std::vector<EneDrop>{{0, 76, 0.05}, {1, 33, 0.05}}));

  const auto& bosses = eneMapBossTable();
  // Figures ending in 999 can be mistaken for typing slips; they are expected exactly as written.
  EXPECT_EQ(bosses[17].row.HP, 8049999);
  EXPECT_EQ(bosses[19].row.HP, 8119999);
  EXPECT_EQ(bosses[19].row.ATK, 170999);
  EXPECT_EQ(bosses[24].row.ATK, 475999);
  // Ten billion is beyond int32_t, which ends near 2.1 billion, so this value depends on pEXP
  // being a floating-point field.
  EXPECT_EQ(bosses[24].row.pEXP, 10000000000.0);
  EXPECT_EQ(bosses[0].row.bairitu, 2.5);
  EXPECT_EQ(bosses[21].row.bairitu, 0.9);
}

}  // namespace
}  // namespace zen
