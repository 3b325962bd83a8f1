#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "core/ScoreCheck.h"
#include "scripts/Ranking.h"
#include "scripts/RankingCheck.h"
#include "services/RankingConsistency.h"
#include "support/Registration.h"
#include "support/TestServer.h"

namespace zen {
namespace {

using test::TestServer;

UrlVariables replyOf(const TestServer::Reply& r) {
  auto v = UrlCodec::decodeForm(r.body);
  return v ? *v : UrlVariables{};
}

// A registration as an honest game sends it (the figures the server looks at).
UrlVariables honest(int64_t sid, const std::string& name, int64_t score, int32_t board) {
  UrlVariables f = test::Registration{.sid = sid,
                                      .name = name,
                                      .score = score,
                                      .board = board,
                                      .dead = 2,
                                      .usedPoints = 4 * (score - 1),
                                      .hp = 100 + 5 * (score - 1),
                                      .runs = 7}
                       .form();
  f.append("s_os", "3");
  return f;
}

struct Row {
  std::string name;
  int64_t score;
};

// Every row of one list, page by page as the game reads it, with the asking player's entry.
struct List {
  std::vector<Row> rows;
  std::string myscore, myrank;
  int pages = 0;
};
List readAll(const TestServer& s, const std::string& script, int64_t sid) {
  List l;
  for (int guard = 0; guard < 100; ++guard) {
    auto r = s.post(script, UrlVariables{{"startlimit", std::to_string(l.rows.size())}, {"sid", std::to_string(sid)}});
    EXPECT_EQ(r.status, 200);
    auto v = replyOf(r);
    if (l.pages++ == 0) {
      l.myscore = v.get("myscore").value_or("?");
      l.myrank = v.get("myrank").value_or("?");
    }
    const int n = std::stoi(v.get("counta").value_or("0"));
    for (int i = 0; i < n; ++i)
      l.rows.push_back({v.get("sname" + std::to_string(i)).value_or("?"),
                        std::stoll(v.get("sscore" + std::to_string(i)).value_or("-1"))});
    if (n < 50) break;
  }
  return l;
}

}  // namespace

// One row per player and board with the best score; highest first, equal scores by the earlier
// registration; pages of 50 that add up to the whole list; the asker's own place; the boards
// and the two lists of a board kept apart.
TEST(RankingServer, ListsKeepTheBestRowPerPlayerInOneOrder) {
  TestServer s;
  ASSERT_TRUE(s.running());
  // 60 players on the normal board, scores 1000, 1010, ..., with two ties.
  for (int64_t p = 1; p <= 60; ++p) {
    const int64_t score = p == 7 ? 1000 + 10 * 30 : p == 45 ? 1000 + 10 * 30 : 1000 + 10 * p;
    ASSERT_EQ(s.post("S1Write.php", honest(p, "p" + std::to_string(p), score, 0)).status, 200);
  }
  // Player 30 again: a lower score changes nothing, name included; a higher one takes over.
  ASSERT_EQ(s.post("S1Write.php", honest(30, "low", 5, 0)).status, 200);
  ASSERT_EQ(s.post("S1Write.php", honest(12, "best", 9999, 0)).status, 200);
  ASSERT_EQ(s.post("S2Write.php", honest(12, "hard", 77, 1)).status, 200);

  for (const char* script : {"S1ReadWeek.php", "S1ReadAll.php"}) {
    const List l = readAll(s, script, 30);
    ASSERT_EQ(l.rows.size(), 60u) << script;
    EXPECT_EQ(l.pages, 2) << script;
    EXPECT_EQ(l.rows[0].name, "best");
    EXPECT_EQ(l.rows[0].score, 9999);
    for (size_t i = 1; i < l.rows.size(); ++i) EXPECT_GE(l.rows[i - 1].score, l.rows[i].score) << script << i;
    // 1300 three times: player 7 registered first, then 30 (not renamed "low"), then 45.
    std::vector<std::string> ties;
    for (const auto& r : l.rows)
      if (r.score == 1300) ties.push_back(r.name);
    EXPECT_EQ(ties, (std::vector<std::string>{"p7", "p30", "p45"})) << script;
    EXPECT_EQ(l.myscore, "1300") << script;
    const auto at = std::find_if(l.rows.begin(), l.rows.end(), [](const Row& r) { return r.name == "p30"; });
    EXPECT_EQ(l.myrank, std::to_string(at - l.rows.begin() + 1)) << script;
  }
  const List hard = readAll(s, "S2ReadAll.php", 999);
  ASSERT_EQ(hard.rows.size(), 1u);
  EXPECT_EQ(hard.rows[0].name, "hard");
  EXPECT_EQ(hard.myscore, "0");
  EXPECT_EQ(hard.myrank, "0");
  // A page asked beyond the end is empty, and says so.
  auto beyond = replyOf(s.post("S1ReadAll.php", UrlVariables{{"startlimit", "500"}, {"sid", "1"}}));
  EXPECT_EQ(beyond.get("counta"), std::optional<std::string>("0"));
}

// A forged or implausible registration is answered 200 like any other, kept with its reason,
// and never listed.
TEST(RankingServer, ForgedRegistrationsAreKeptFlaggedAndNotListed) {
  TestServer s;
  ASSERT_TRUE(s.running());
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, std::string>> fields;
    const char* reason;
    int64_t score = 5000;
    int32_t board = 0;
  };
  const Case cases[] = {
      {"forged check value", {{"s_check", "12345"}}, "check value"},
      {"check value of the other board", {{"s_check", std::to_string(ScoreCheck::checkValue(5000, 101, 1))}}, "check value"},
      {"edited run count", {{"s_sumplaytimes", "300"}}, "consistency value"},
      {"a negative run count with its consistency value",
       {{"s_sumplaytimes", "-3"}, {"s_sumplaysum", std::to_string(RankingConsistency::expected(-3))}}, "counts"},
      {"level beyond any normal run", {{"s_os", "3"}}, "level", 700000},
      {"score other than the run's level", {{"s_nowlv", "4999"}}, "level"},
      {"a level without battles", {{"s_nowbt", "0"}}, "battles against level"},
      {"the top normal level after one battle", {{"s_nowbt", "1"}, {"s_nowusestpt", "0"}, {"s_nowhp", "100"}},
       "battles against level", 600001},
      {"the top hard level after one battle", {{"s_nowbt", "1"}, {"s_nowusestpt", "0"}, {"s_nowhp", "100"}},
       "battles against level", 50000001, 1},
      {"a level 30 battles cannot reach", {}, "battles against level", 400000},
      {"more lost than fought", {{"s_nowdead", "31"}}, "battles against level"},
      {"a negative battle count", {{"s_nowbt", "-1"}, {"s_nowdead", "-2"}}, "battles against level"},
      {"more points spent than levels gave", {{"s_nowusestpt", "40000"}}, "status points against level"},
      {"stats no points bought", {{"s_nowatk", "900000"}}, "stats against level"},
      {"a figure that is not a number", {{"s_nowbt", "30x"}}, "malformed figures"},
  };
  int64_t sid = 100;
  for (const auto& c : cases) {
    ++sid;
    UrlVariables f = honest(sid, "cheat", c.score, c.board);
    for (const auto& [field, value] : c.fields) f.set(field, value);
    const auto r = s.post(c.board == 0 ? "S1Write.php" : "S2Write.php", f);
    EXPECT_EQ(r.status, 200) << c.what;
    const auto stored = s.rows("SELECT flagged, reason, score FROM rank_registrations WHERE sid = ?", {std::to_string(sid)});
    ASSERT_EQ(stored.size(), 1u) << c.what;
    EXPECT_EQ(stored[0][0], "1") << c.what;
    EXPECT_EQ(stored[0][1], c.reason) << c.what;
  }
  EXPECT_TRUE(readAll(s, "S2ReadAll.php", 1).rows.empty());
  // A score of 0 is posted by the game too; it is kept, never listed.
  s.post("S1Write.php", honest(999, "zero", 0, 0));
  EXPECT_EQ(s.rows("SELECT flagged FROM rank_registrations WHERE sid = 999")[0][0], "1");
  EXPECT_TRUE(readAll(s, "S1ReadAll.php", 101).rows.empty());
  EXPECT_TRUE(readAll(s, "S1ReadWeek.php", 101).rows.empty());
  EXPECT_EQ(readAll(s, "S1ReadWeek.php", 101).myscore, "0");
  // The honest one is listed.
  s.post("S1Write.php", honest(1, "fair", 5000, 0));
  EXPECT_EQ(readAll(s, "S1ReadAll.php", 1).rows.size(), 1u);
  // Its copy under an id that differs by a multiple of the check value's modulus carries a
  // valid check value, and is kept flagged; the same score under an unrelated id is listed.
  UrlVariables copy = honest(1, "copy", 5000, 0);
  copy.set("s_id", std::to_string(1 + 7 * 1000003));
  EXPECT_EQ(s.post("S1Write.php", copy).status, 200);
  EXPECT_EQ(s.rows("SELECT reason FROM rank_registrations WHERE name = 'copy'")[0][0], "check value of another id");
  EXPECT_EQ(s.post("S1Write.php", honest(2, "same", 5000, 0)).status, 200);
  EXPECT_EQ(readAll(s, "S1ReadAll.php", 1).rows.size(), 2u);
}

// Someone who knows a player's id (it travels in every request) can neither rename the
// player's row nor use up the player's registrations.
TEST(RankingServer, AnotherClientCannotRenameOrLockOutAPlayer) {
  TestServer s;
  ASSERT_TRUE(s.running());
  ASSERT_EQ(s.post("S1Write.php", honest(5, "victim", 5000, 0)).status, 200);
  // Lower and equal scores under the victim's id: answered alike, listed name untouched.
  EXPECT_EQ(s.postFrom("127.0.0.2", "S1Write.php", honest(5, "pwned", 1, 0)).status, 200);
  EXPECT_EQ(s.postFrom("127.0.0.2", "S1Write.php", honest(5, "pwned", 5000, 0)).status, 200);
  for (int i = 2; i < server::kRankWritesPerPlayerMinute; ++i)
    EXPECT_EQ(s.postFrom("127.0.0.2", "S1Write.php", honest(5, "pwned", 2, 0)).status, 200) << i;
  EXPECT_EQ(s.postFrom("127.0.0.2", "S1Write.php", honest(5, "pwned", 2, 0)).status, 503);
  List l = readAll(s, "S1ReadAll.php", 5);
  ASSERT_EQ(l.rows.size(), 1u);
  EXPECT_EQ(l.rows[0].name, "victim");
  // The victim's own next best still gets through, and renames the row.
  EXPECT_EQ(s.post("S1Write.php", honest(5, "victim2", 6000, 0)).status, 200);
  l = readAll(s, "S1ReadAll.php", 5);
  ASSERT_EQ(l.rows.size(), 1u);
  EXPECT_EQ(l.rows[0].name, "victim2");
  EXPECT_EQ(l.rows[0].score, 6000);
}

// What a name keeps once cleaned, as listed.
TEST(RankingServer, NamesAreCleanedOfWhatShowsNothing) {
  TestServer s;
  ASSERT_TRUE(s.running());
  struct Case {
    std::string raw;
    const char* language;
    std::string listed;
  };
  const Case cases[] = {
      {"勇者", "ja", "勇者"},                                      // nothing to clean
      {"a\u200Bb\u200Dc\u2060d\uFEFF", "en", "abcd"},              // zero widths and joiners
      {"A\U000E0041\U000E007F", "en", "A"},                        // tag characters
      {"\uFFF9a\uFFFAb\uFFFB", "en", "ab"},                         // annotation controls
      {"x\uFE0F\U000E0100", "en", "x"},                             // variation selectors
      {"n\uFDD0\U0001FFFE", "en", "n"},                             // noncharacters
      {"\u3164\u115F\u1160z", "en", "z"},                           // fillers that draw blank
      {"e\u0301\u0301\u0301\u0301\u0301", "en", "e\u0301\u0301"},  // stacked marks: two kept
      {"\x1B[31mred\x1B[0m", "en", "red"},                          // a terminal escape, whole
      {"\u202E\u2066\u200F", "en", "nameless"},                     // nothing left: the default
      {"\u200B", "ja", "名無し"},                                    // the default in Japanese
  };
  int64_t sid = 1000;
  for (const Case& c : cases) {
    UrlVariables f = honest(++sid, c.raw, 100, 0);
    f.set("s_lan", c.language);
    ASSERT_EQ(s.post("S1Write.php", f).status, 200) << c.listed;
    EXPECT_EQ(s.rows("SELECT name FROM rank_best WHERE sid = ? AND period = -1", {std::to_string(sid)})[0][0], c.listed)
        << c.listed;
  }
}

// Only the fields the checks read are kept, each within its limit; the operator prunes old
// flagged registrations and takes a player off a board.
TEST(RankingServer, KeptFieldsPruneAndRemove) {
  TestServer s;
  ASSERT_TRUE(s.running());
  UrlVariables f = honest(1, "kept", 100, 0);
  f.set("s_weapons", std::string(4000, '9'));
  f.set("junk", std::string(4000, 'j'));
  ASSERT_EQ(s.post("S1Write.php", f).status, 200);
  const std::string fields = s.rows("SELECT fields FROM rank_registrations")[0][0];
  EXPECT_EQ(fields.find("junk"), std::string::npos);
  EXPECT_EQ(fields.find("s_weapons"), std::string::npos);
  EXPECT_NE(fields.find("s_score=100"), std::string::npos) << fields;
  EXPECT_LT(fields.size(), 500u);

  UrlVariables forged = honest(2, "forged", 100, 0);
  forged.set("s_check", "1");
  ASSERT_EQ(s.post("S1Write.php", forged).status, 200);
  auto prune = s.command({"rank", "prune", "--older-than", "1"});
  EXPECT_EQ(prune.exitCode, 0) << prune.err;
  EXPECT_EQ(prune.out, "0 flagged registrations pruned\n");
  prune = s.command({"rank", "prune", "--older-than", "0"});
  EXPECT_EQ(prune.out, "1 flagged registrations pruned\n");
  EXPECT_EQ(s.rows("SELECT count(*) FROM rank_registrations")[0][0], "1");
  EXPECT_EQ(s.command({"rank", "prune"}).exitCode, 2);

  EXPECT_EQ(s.command({"rank", "remove", "--board", "hard", "--id", "1"}).exitCode, 1);
  auto removed = s.command({"rank", "remove", "--board", "normal", "--id", "1"});
  EXPECT_EQ(removed.exitCode, 0) << removed.err;
  EXPECT_EQ(s.rows("SELECT flagged, reason FROM rank_registrations")[0],
            (std::vector<std::string>{"1", "removed by the operator"}));
  // The running server follows within a second or so.
  List l;
  for (int i = 0; i < 40; ++i) {
    l = readAll(s, "S1ReadAll.php", 1);
    if (l.rows.empty()) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_TRUE(l.rows.empty());
  EXPECT_EQ(l.myrank, "0");
}

// Names are cleaned before they are kept; refused input and a flood from one player get 503.
TEST(RankingServer, NamesInputAndThePerPlayerLimit) {
  TestServer s;
  ASSERT_TRUE(s.running());
  s.post("S1Write.php", honest(1, "a\u202Eb\x01\nc\u2066d0123456789", 10, 0));
  EXPECT_EQ(readAll(s, "S1ReadAll.php", 1).rows.at(0).name, "abcd012345");
  struct Bad {
    const char* what;
    UrlVariables form;
  };
  const UrlVariables noName{{"s_id", "2"}, {"s_score", "10"}};
  const Bad bad[] = {
      {"no name", noName},
      {"an id that is not a number", UrlVariables{{"s_id", "abc"}, {"s_name", "x"}}},
      {"an id of 10^15", UrlVariables{{"s_id", "1000000000000000"}, {"s_name", "x"}}},
  };
  for (const auto& b : bad) EXPECT_EQ(s.post("S1Write.php", b.form).status, 503) << b.what;
  EXPECT_EQ(s.post("S1ReadAll.php", UrlVariables{{"startlimit", "x"}}).status, 503);
  for (int i = 0; i < server::kRankWritesPerPlayerMinute - 1; ++i)
    EXPECT_EQ(s.post("S2Write.php", honest(1, "again", 10 + i, 1)).status, 200) << i;
  EXPECT_EQ(s.post("S2Write.php", honest(1, "again", 99, 1)).status, 200);
  EXPECT_EQ(s.post("S2Write.php", honest(1, "again", 100, 1)).status, 503);
  // The other board and other players are not held back.
  EXPECT_EQ(s.post("S1Write.php", honest(1, "again", 11, 0)).status, 200);
  EXPECT_EQ(s.post("S2Write.php", honest(3, "other", 11, 1)).status, 200);
}

TEST(RankingServer, WeeksBeginOnMondayMidnightUtc) {
  struct Case {
    const char* when;
    int64_t ms;
    int64_t day;
  };
  constexpr int64_t day = 86400000;
  // 1970-01-05 was a Monday (day 4); 2026-12-28 is one (day 20815).
  const Case cases[] = {
      {"the first Monday", 4 * day, 4},
      {"the Sunday before it, last millisecond", 4 * day - 1, -3},
      {"a Thursday", 20818 * day + 5000, 20815},
      {"Sunday 23:59:59.999", 20822 * day - 1, 20815},
      {"Monday 00:00", 20822 * day, 20822},
  };
  for (const auto& c : cases) EXPECT_EQ(server::rankWeekStart(c.ms), c.day) << c.when;
}

}  // namespace zen
