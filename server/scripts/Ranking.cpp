#include "scripts/Ranking.h"

#include <algorithm>

#include "RateLimiter.h"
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
    "CREATE INDEX IF NOT EXISTS rank_best_order ON rank_best (board, period, score DESC, at_ms, sid);";

RateLimiter& playerLimiter() {
  static RateLimiter limiter(kRankWritesPerPlayerMinute);
  return limiter;
}

std::string boardPrefix(int32_t board) { return board == 0 ? "S1" : "S2"; }

void keepBest(Database& db, int32_t board, int64_t period, int64_t sid, const std::string& name, int64_t score,
              int64_t atMs) {
  // A lower score leaves the best one and its time; the name follows the latest registration.
  db.prepare(
        "INSERT INTO rank_best (board, period, sid, name, score, at_ms) VALUES (?, ?, ?, ?, ?, ?) "
        "ON CONFLICT (board, period, sid) DO UPDATE SET name = excluded.name,"
        " at_ms = CASE WHEN excluded.score > score THEN excluded.at_ms ELSE at_ms END,"
        " score = MAX(score, excluded.score)")
      .bind(1, int64_t(board))
      .bind(2, period)
      .bind(3, sid)
      .bind(4, name)
      .bind(5, score)
      .bind(6, atMs)
      .run();
}

}  // namespace

int64_t rankWeekStart(int64_t nowMs) {
  constexpr int64_t dayMs = 86400000;
  int64_t day = nowMs / dayMs;
  if (nowMs % dayMs < 0) --day;
  // 1970-01-01 was a Thursday: three days after a Monday.
  const int64_t sinceMonday = ((day + 3) % 7 + 7) % 7;
  return day - sinceMonday;
}

ScriptRoute rankWriteScript(int32_t board) {
  return {boardPrefix(board) + "Write.php", kSchema, [board](ScriptCall& call) {
            const int64_t sid = call.integer("s_id");
            if (sid < 0 || sid >= kPlayerIdEnd) throw BadInput("s_id is not a player id");
            const std::string rawName = call.text("s_name", kNameBytesMax);
            for (const auto& [k, v] : call.form().entries())
              if (v.size() > kFieldBytesMax) throw BadInput(k + " is too long");
            if (!playerLimiter().allow(std::to_string(board) + ":" + std::to_string(sid), call.nowMs() / 1000.0))
              throw BadInput("too many registrations from one player");
            const std::string name = RankingName::clean(rawName, kRankNameUnits);
            const auto figures = readFigures(call.form());
            std::optional<std::string> problem =
                figures ? registrationProblem(*figures, board) : std::optional<std::string>("malformed figures");
            const int64_t score = figures ? figures->score : 0;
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
                .bind(9, UrlCodec::encodeForm(call.form()))
                .run();
            if (!problem) {
              keepBest(call.db(), board, rankWeekStart(call.nowMs()), sid, name, score, call.nowMs());
              keepBest(call.db(), board, kAllTime, sid, name, score, call.nowMs());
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
            UrlVariables out;
            int64_t n = 0;
            auto page = call.db().prepare(
                "SELECT name, score FROM rank_best WHERE board = ? AND period = ?"
                " ORDER BY score DESC, at_ms ASC, sid ASC LIMIT ? OFFSET ?");
            page.bind(1, int64_t(board)).bind(2, period).bind(3, kPageRows).bind(4, start);
            while (page.step()) {
              out.append("sname" + std::to_string(n), page.text(0));
              out.append("sscore" + std::to_string(n), std::to_string(page.integer(1)));
              ++n;
            }
            out.append("counta", std::to_string(n));
            int64_t myscore = 0, myrank = 0;
            auto mine = call.db().prepare("SELECT score, at_ms FROM rank_best WHERE board = ? AND period = ? AND sid = ?");
            mine.bind(1, int64_t(board)).bind(2, period).bind(3, sid);
            if (mine.step()) {
              myscore = mine.integer(0);
              const int64_t at = mine.integer(1);
              auto before = call.db().prepare(
                  "SELECT count(*) FROM rank_best WHERE board = ? AND period = ? AND"
                  " (score > ? OR (score = ? AND (at_ms < ? OR (at_ms = ? AND sid < ?))))");
              before.bind(1, int64_t(board)).bind(2, period).bind(3, myscore).bind(4, myscore).bind(5, at).bind(6, at).bind(7, sid);
              if (before.step()) myrank = before.integer(0) + 1;
            }
            out.append("myscore", std::to_string(myscore));
            out.append("myrank", std::to_string(myrank));
            return out;
          },
          false};
}

}  // namespace zen::server
