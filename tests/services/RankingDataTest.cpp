/*
 * Checks the leaderboard's data without any screen or network: replies built by hand are fed to
 * RankingDataGroup, which appends rows page by page, keeps the player's own entry and decides when
 * the list is complete. Names and numbers from such replies pass through cleaning and parsing
 * rules that are tested on their own. The opposite direction is covered too, from the saved record
 * and current run through RankingRegistration to the encoded form body, along with the play count
 * sum sent in it.
 */
#include <gtest/gtest.h>

#include "core/CoreHub.h"
#include "platform/net/UrlCodec.h"
#include "services/RankingConsistency.h"
#include "services/RankingDataGroup.h"
#include "services/RankingName.h"
#include "services/RankingRegistration.h"

using namespace zen;

namespace {

// A page reply with n rows named "p<first + i>" whose scores fall from `top`.
UrlVariables page(int32_t first, int32_t n, int32_t top = 1000000, std::optional<int32_t> counta = {}) {
  // Scores continue across pages: row i gets top - first - i, so page(50, 3) starts at 999950. The
  // announced counta can be set apart from n to imitate a server that miscounts.
  UrlVariables v;
  v.append("counta", std::to_string(counta.value_or(n)));
  v.append("myscore", "777");
  v.append("myrank", "12");
  for (int32_t i = 0; i < n; ++i) {
    v.append("sname" + std::to_string(i), "p" + std::to_string(first + i));
    v.append("sscore" + std::to_string(i), std::to_string(top - first - i));
  }
  return v;
}

}  // namespace

TEST(RankingDataGroup, PagesNumberRowsAndCompleteOnAShortPage) {
  RankingDataGroup g;
  // A full page of 50 leaves the list open, since more rows may follow.
  g.addPage(page(0, 50), "me");
  EXPECT_EQ(g.getTimes(), 50);
  EXPECT_FALSE(g.dataMAX);
  EXPECT_EQ(g.myData.name, "me");
  EXPECT_EQ(g.myData.score, 777);
  EXPECT_EQ(g.myData.rank, 12);
  // The second page: places continue, the own entry is the first page's.
  UrlVariables second = page(50, 0);
  second.set("myscore", "5");
  second.set("myrank", "1");
  // This page has no rows, which completes the list. Its different score, rank and name must not
  // replace the own entry taken from the first page.
  g.addPage(second, "other");
  EXPECT_TRUE(g.dataMAX);
  EXPECT_EQ(g.getTimes(), 50);
  EXPECT_EQ(g.myData.score, 777);
  EXPECT_EQ(g.myData.name, "me");
  EXPECT_EQ(g.dataV[49].rank, 50);
  EXPECT_EQ(g.dataV[49].name, "p49");

  RankingDataGroup h;
  h.addPage(page(0, 50), "me");
  h.addPage(page(50, 3), "me");
  EXPECT_TRUE(h.dataMAX);
  ASSERT_EQ(h.getTimes(), 53);
  // Places are one-based over the whole list: index 52 is the third row of the second page and
  // gets place 53.
  EXPECT_EQ(h.dataV[52].rank, 53);
  EXPECT_EQ(h.dataV[52].score, 1000000 - 52);
  h.dataDelete();
  EXPECT_EQ(h.getTimes(), 0);
  EXPECT_FALSE(h.dataMAX);
  EXPECT_EQ(h.myData.score, 0);
  EXPECT_EQ(h.myData.name, "");
}

// Replies from a server that cannot be trusted: what lands in the list stays bounded.
TEST(RankingDataGroup, RepliesAreBounded) {
  struct Case {
    const char* what;
    UrlVariables reply;
    int32_t rows;
    bool complete;
  };
  // Row 2 is left out although counta says 5. Reading ends there with two rows, so rows 3 and 4
  // are not appended even though they are present.
  UrlVariables gap;
  gap.append("counta", "5");
  for (int i : {0, 1, 3, 4}) {
    gap.append("sname" + std::to_string(i), "x");
    gap.append("sscore" + std::to_string(i), "9");
  }
  const UrlVariables noCounta{{"sname0", "a"}, {"sscore0", "1"}, {"myscore", "4"}};
  // Completion depends on the rows wanted or read, not on the raw counta: 60 is cut to a full page
  // of 50 and stays open, while two billion with three rows present yields a short page and
  // completes.
  const Case cases[] = {
      {"counta above 50 reads 50 rows at most", page(0, 60, 1000000, 60), 50, false},
      {"a huge counta", page(0, 3, 100, 2000000000), 3, true},
      {"a negative counta", page(0, 3, 100, -5), 0, true},
      {"a missing counta adds nothing and completes", noCounta, 0, true},
      {"reading stops at the first missing row", gap, 2, true},
  };
  for (const auto& c : cases) {
    RankingDataGroup g;
    g.addPage(c.reply, "me");
    EXPECT_EQ(g.getTimes(), c.rows) << c.what;
    EXPECT_EQ(g.dataMAX, c.complete) << c.what;
  }
}

// Ties do not share a place; the two scores of 500 become places 1 and 2 in reply order. The
// second name loses its right-to-left override and line break, the long one is cut to
// NameMaxUnits, and "12abc" scores 0 rather than 12.
TEST(RankingDataGroup, EqualScoresGetConsecutivePlacesAndNamesAreCleaned) {
  UrlVariables v{{"counta", "3"},
                 {"sname0", "a"}, {"sscore0", "500"},
                 {"sname1", "b\u202Eevil\n"}, {"sscore1", "500"},
                 {"sname2", std::string(200, 'z')}, {"sscore2", "12abc"}};
  RankingDataGroup g;
  g.addPage(v, "");
  ASSERT_EQ(g.getTimes(), 3);
  EXPECT_EQ(g.dataV[0].rank, 1);
  EXPECT_EQ(g.dataV[1].rank, 2);
  EXPECT_EQ(g.dataV[1].name, "bevil");
  EXPECT_EQ(g.dataV[2].name, std::string(RankingDataGroup::NameMaxUnits, 'z'));
  EXPECT_EQ(g.dataV[2].score, 0);
}

TEST(RankingDataGroup, ReadIntTakesPlainDecimalsOnly) {
  struct Case {
    std::optional<std::string> in;
    int32_t out;
  };
  // Anything but an optional sign and digits gives 0, while a well-formed number out of range is
  // clamped to the int32 limits. The lowest value is written as a subtraction because 2147483648
  // does not fit an int literal.
  const Case cases[] = {{"600001", 600001}, {"-3", -3}, {"+7", 7},       {"", 0},
                        {std::nullopt, 0},  {"1e5", 0}, {"12.0", 0},     {"99999999999999", 2147483647},
                        {"-99999999999", -2147483647 - 1}, {"-", 0}};
  for (const auto& c : cases) EXPECT_EQ(RankingDataGroup::readInt(c.in), c.out) << c.in.value_or("<none>");
}

TEST(RankingName, EntryRuleAndCleaning) {
  struct Case {
    std::string in, stripped, cleaned;
  };
  // The two functions differ on purpose in what they remove: stripEntry drops #, % and & but keeps
  // the tab and direction marks, clean does the reverse. Only clean replaces the broken UTF-8 byte
  // with U+FFFD.
  const Case cases[] = {
      {"勇者#1", "勇者1", "勇者#1"},
      {"#%&", "", "#%&"},
      {"a&b%c", "abc", "a&b%c"},
      {"tab\there", "tab\there", "tabhere"},
      {"\u2066iso\u2069\u200F", "\u2066iso\u2069\u200F", "iso"},
      {"\xC3(bad", "\xC3(bad", "\uFFFD(bad"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RankingName::stripEntry(c.in), c.stripped) << c.in;
    EXPECT_EQ(RankingName::clean(c.in, 10), c.cleaned) << c.in;
  }
  // The cap counts 16-bit units and keeps pairs whole.
  EXPECT_EQ(RankingName::clean("ab\U0001F600\U0001F600", 5), "ab\U0001F600");
}

TEST(RankingConsistency, TheSumFollowsTheFinishedRunCount) {
  for (int32_t n : {0, 1, 2, 49, 50, 51, 1000}) {
    std::vector<int32_t> v(50, 0);
    // Fills up to 50 entries with n, n - 1 and so on, stopping at 1. For n = 2 the sum is 3; for n
    // = 51 the entries run from 51 to 2 and give 1325, so the run numbered 1 has dropped out.
    for (int32_t i = 0; i < 50 && n - i > 0; ++i) v[i] = n - i;
    EXPECT_EQ(RankingConsistency::sumplaysum(v), RankingConsistency::expected(n)) << n;
  }
  std::vector<int32_t> edited(50, 0);
  // A lone 300 sums to 300, whereas fifty entries falling from 300 to 251 would sum to 13775.
  edited[0] = 300;
  EXPECT_NE(RankingConsistency::sumplaysum(edited), RankingConsistency::expected(300));
}

// The registration body: every one of the 64 fields, integers as plain decimals, the texts
// of the record as stored, and a wire form in which nothing but unreserved bytes is left bare.
TEST(RankingRegistration, SixtyFourFieldsAsPlainDecimals) {
  test::Device dev;
  test::Hub hub(dev);
  hub.loadRecords();
  auto& rec = hub.rec();
  auto& run = hub.gd();
  // The id is a double, large enough that default stream formatting would use an exponent; it must
  // go out as its 15 plain digits.
  rec.playerid = 123456789012345.0;
  rec.playername = "勇者 &#%=+";
  rec.Highlv = 600001;
  rec.shpn = "123";
  // An absent value is still sent, as an empty s_ehp, so the field count stays at 64.
  rec.sehpn = std::nullopt;
  rec.tweetcount = 2;
  rec.linecount = 1;
  rec.apurihyouka = 3;
  rec.HakkenmapV.assign(69, 0);
  rec.HakkenmapV[1] = rec.HakkenmapV[5] = 1;
  rec.gameItemBOUGUKazu = {1, 0, 1};
  // The equipment fields are numbered from 1: s_eq1 is entry 0 here and s_eq3 is entry 2. Negative
  // entries are sent as they are.
  rec.HighItemEquip = {7, 2, -1, -2, -2, -2, -2, -2, 0, 0};
  run.lv = 4567;
  run.bossHanteiV.assign(128, 0);
  run.bossHanteiV[0] = run.bossHanteiV[31] = run.bossHanteiV[40] = 1;
  run.ItemEquip = {3, 4, 10, -1, -2, -2, -2, -2, 0, 0};
  run.ephp = 17;
  RankingRegistration::Facts f;
  f.score = 4567;
  f.check = 99;
  f.os = 2;
  f.lan = "ja";
  f.appVar = "1.3.5";
  f.mvar = "1.3.5";
  f.fvar = "1.3.3";
  f.sumplaysum = 1225;
  const UrlVariables v = RankingRegistration::fields(rec, run, f);
  EXPECT_EQ(v.size(), 64u);
  struct Want {
    const char* name;
    const char* value;
  };
  const Want want[] = {{"s_id", "123456789012345"}, {"s_name", "勇者 &#%=+"}, {"s_score", "4567"},
                       {"s_os", "2"}, {"s_lan", "ja"}, {"s_var", "1.3.5"}, {"s_fvar", "1.3.3"},
                       {"s_check", "99"}, {"s_sub1", "2,1,3"}, {"s_lv", "600001"}, {"s_hp", "123"},
                       {"s_ehp", ""}, {"s_eq1", "7"}, {"s_eq3", "-1"}, {"s_noweq1", "3"}, {"s_noweq3", "10"},
                       {"s_noweq5", "-2"}, {"s_noweq8", "-2"}, {"s_nowboss", "2"}, {"s_nowehp", "17"},
                       {"s_nowlv", "4567"}, {"s_summaps", "2"}, {"s_armors", "1,0,1"},
                       {"s_sumplaysum", "1225"}};
  for (const auto& w : want) EXPECT_EQ(v.get(w.name), std::optional<std::string>(w.value)) << w.name;
  const std::string body = UrlCodec::encodeForm(v);
  // The space must become %20 and the plus sign %2B, so a form decoder that reads a bare plus as a
  // space still restores the name.
  EXPECT_NE(body.find("s_name=%E5%8B%87%E8%80%85%20%26%23%25%3D%2B&"), std::string::npos) << body;
  EXPECT_NE(body.find("s_sub1=2%2C1%2C3"), std::string::npos);
  for (const auto& [name, value] : v.entries()) {
    // Looks for the traces of a double printed carelessly: an exponent or a trailing ".0".
    EXPECT_EQ(value.find("e+"), std::string::npos) << name;
    EXPECT_FALSE(value.size() > 2 && value.substr(value.size() - 2) == ".0") << name;
  }
}
