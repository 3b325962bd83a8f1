#include "scripts/Ranking.h"

#include <algorithm>

#include "RateLimiter.h"
#include "platform/base/Utf16.h"
#include "scripts/RankingCheck.h"
#include "services/RankingName.h"

namespace zen::server {
namespace {

constexpr int64_t kAllTime = -1;  // the period of the all-time lists
constexpr int64_t kPageRows = 50;
constexpr int64_t kStartMax = 100000000;
constexpr size_t kNameBytesMax = 256;
constexpr size_t kFieldBytesMax = 4096;
constexpr int64_t kPlayerIdEnd = 1000000000000000;  // ids are whole numbers below 10^15
constexpr const char* kCheckedFields[] = {"s_id",      "s_name",       "s_lan",    "s_score",  "s_check",
                                          "s_nowlv",   "s_nowbt",      "s_nowdead", "s_nowusestpt", "s_nowhp",
                                          "s_nowatk",  "s_nowdef",     "s_nowspeed", "s_nowluk", "s_sumplaytimes",
                                          "s_sumplaysum"};
constexpr size_t kCheckedFieldUnits = 32;  // every figure is at most 20 characters; a name 10

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS rank_registrations ("
    " seq INTEGER PRIMARY KEY AUTOINCREMENT,"
    " board INTEGER NOT NULL, sid INTEGER NOT NULL, name TEXT NOT NULL, score INTEGER NOT NULL,"
    " at_ms INTEGER NOT NULL, address TEXT NOT NULL,"
    " flagged INTEGER NOT NULL, reason TEXT NOT NULL, fields TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS rank_best ("
    " board INTEGER NOT NULL, period INTEGER NOT NULL, sid INTEGER NOT NULL,"
    " name TEXT NOT NULL, score INTEGER NOT NULL, at_ms INTEGER NOT NULL,"
    " PRIMARY KEY (board, period, sid));"
    "CREATE INDEX IF NOT EXISTS rank_best_order ON rank_best (board, period, score DESC, at_ms, sid);"
    "CREATE INDEX IF NOT EXISTS rank_registrations_score ON rank_registrations (board, score);"
    "CREATE INDEX IF NOT EXISTS rank_registrations_flagged ON rank_registrations (flagged, at_ms);";

// The fields a registration is kept with: those the checks read, each cut to its limit.
// Anything else a client sends is not stored.
std::string keptFields(const UrlVariables& form) {
  UrlVariables kept;
  for (const char* f : kCheckedFields)
    if (auto v = form.get(f)) kept.append(f, utf16Prefix(*v, kCheckedFieldUnits));
  return UrlCodec::encodeForm(kept);
}

// The name as listed: cleaned, or the game's own default when nothing is left of it.
std::string listedName(const std::string& raw, const std::string& language) {
  std::string name = RankingName::clean(raw, kRankNameUnits);
  if (!name.empty()) return name;
  return language.rfind("ja", 0) == 0 ? "名無し" : "nameless";
}

// The check value ties a score to the player id only modulo 1,000,003: a registration
// copied under id + k x 1,000,003 carries a valid check value. A listed score equal to this
// one under another id of the same residue is what such a copy looks like.
bool sharesCheckValue(Database& db, int32_t board, int64_t sid, int64_t score) {
  auto st = db.prepare(
      "SELECT 1 FROM rank_registrations WHERE board = ? AND score = ? AND flagged = 0 AND sid <> ?"
      " AND sid % 1000003 = ? LIMIT 1");
  st.bind(1, int64_t(board)).bind(2, score).bind(3, sid).bind(4, sid % 1000003);
  return st.step();
}

std::string boardPrefix(int32_t board) { return board == 0 ? "S1" : "S2"; }

void keepBest(ScriptCall& call, int32_t board, int64_t period, int64_t sid, const std::string& name, int64_t score,
              int64_t atMs) {
  Database& db = call.db();
  // Only a new best changes the row, name included: a registration that is no better (and
  // anyone can send one under any id) leaves the listed name alone.
  db.prepare(
        "INSERT INTO rank_best (board, period, sid, name, score, at_ms) VALUES (?, ?, ?, ?, ?, ?) "
        "ON CONFLICT (board, period, sid) DO UPDATE SET name = excluded.name, at_ms = excluded.at_ms,"
        " score = excluded.score WHERE excluded.score > score")
      .bind(1, int64_t(board))
      .bind(2, period)
      .bind(3, sid)
      .bind(4, name)
      .bind(5, score)
      .bind(6, atMs)
      .run();
  if (db.changes() == 0) return;
  RankLists& ranks = call.ranks();
  call.afterCommit([&ranks, board, period, sid, name, score, atMs] { ranks.put(board, period, sid, name, score, atMs); });
}

}  // namespace

int64_t rankWeekStart(int64_t nowMs) {
  constexpr int64_t dayMs = 86400000;
  int64_t day = nowMs / dayMs;
  // Division truncates towards zero, so a moment before 1970 needs one day less: -1 ms gives day 0
  // here and becomes day -1.
  if (nowMs % dayMs < 0) --day;
  // 1970-01-01 was a Thursday: three days after a Monday.
  const int64_t sinceMonday = ((day + 3) % 7 + 7) % 7;
  // Day 0 is three days past Monday and gives -3; day 4 is itself a Monday and gives 4.
  return day - sinceMonday;
}

ScriptRoute rankWriteScript(int32_t board) {
  return {boardPrefix(board) + "Write.php", kSchema, [board](ScriptCall& call) {
            const int64_t sid = call.integer("s_id");
            if (sid < 0 || sid >= kPlayerIdEnd) throw BadInput("s_id is not a player id");
            const std::string rawName = call.text("s_name", kNameBytesMax);
            for (const auto& [k, v] : call.form().entries())
              if (v.size() > kFieldBytesMax) throw BadInput(k + " is too long");
            // Counted per player and address together: someone else sending under a player's
            // id (it travels in every request) uses up only their own share.
            if (!call.limiter().allow(std::to_string(board) + ":" + std::to_string(sid) + "@" + call.address(),
                                      call.nowMs() / 1000.0))
              throw BadInput("too many registrations from one player");
            const std::string name = listedName(rawName, call.form().get("s_lan").value_or(""));
            const auto figures = readFigures(call.form());
            std::optional<std::string> problem =
                figures ? registrationProblem(*figures, board) : std::optional<std::string>("malformed figures");
            const int64_t score = figures ? figures->score : 0;
            if (!problem && sharesCheckValue(call.db(), board, sid, score)) problem = "check value of another id";
            call.db()
                .prepare(
                    "INSERT INTO rank_registrations (board, sid, name, score, at_ms, address, flagged, reason, fields)"
                    " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .bind(1, int64_t(board))
                .bind(2, sid)
                .bind(3, name)
                .bind(4, score)
                .bind(5, call.nowMs())
                .bind(6, call.address())
                .bind(7, int64_t(problem ? 1 : 0))
                .bind(8, problem.value_or(""))
                .bind(9, keptFields(call.form()))
                .run();
            if (!problem) {
              keepBest(call, board, rankWeekStart(call.nowMs()), sid, name, score, call.nowMs());
              keepBest(call, board, kAllTime, sid, name, score, call.nowMs());
            }
            // The game reads nothing of this reply; a flagged score is answered alike.
            return UrlVariables{{"ok", "1"}};
          }};
}

ScriptRoute rankReadScript(int32_t board, bool week) {
  return {boardPrefix(board) + (week ? "ReadWeek.php" : "ReadAll.php"), kSchema, [board, week](ScriptCall& call) {
            const int64_t start = std::clamp<int64_t>(call.integer("startlimit"), 0, kStartMax);
            const std::optional<std::string> sidText = call.optionalText("sid", 20);
            const int64_t sid = sidText ? call.integer("sid") : -1;
            const int64_t period = week ? rankWeekStart(call.nowMs()) : kAllTime;
            const RankLists::Page page = call.ranks().page(board, period, start, kPageRows, sid);
            UrlVariables out;
            for (size_t n = 0; n < page.rows.size(); ++n) {
              out.append("sname" + std::to_string(n), page.rows[n].name);
              out.append("sscore" + std::to_string(n), std::to_string(page.rows[n].score));
            }
            out.append("counta", std::to_string(page.rows.size()));
            const int64_t myscore = page.myscore, myrank = page.myrank;
            out.append("myscore", std::to_string(myscore));
            out.append("myrank", std::to_string(myrank));
            return out;
          },
          false};
}

int64_t pruneFlaggedRegistrations(Database& db, int64_t beforeMs) {
  auto lock = db.lock();
  db.exec(kSchema);
  Transaction tx(db);
  db.prepare("DELETE FROM rank_registrations WHERE flagged = 1 AND at_ms < ?").bind(1, beforeMs).run();
  const int64_t n = db.changes();
  tx.commit();
  return n;
}

int64_t removeRankedPlayer(Database& db, int32_t board, int64_t sid) {
  auto lock = db.lock();
  db.exec(kSchema);
  Transaction tx(db);
  db.prepare("DELETE FROM rank_best WHERE board = ? AND sid = ?").bind(1, int64_t(board)).bind(2, sid).run();
  const int64_t n = db.changes();
  RankLists::noteChange(db);
  db.prepare(
        "UPDATE rank_registrations SET flagged = 1, reason = 'removed by the operator'"
        " WHERE board = ? AND sid = ? AND flagged = 0")
      .bind(1, int64_t(board))
      .bind(2, sid)
      .run();
  tx.commit();
  return n;
}

}  // namespace zen::server
