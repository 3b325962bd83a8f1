// The leaderboard under load: many players registering and reading pages at once against one
// game server on loopback, for a bounded time. Reports requests a second and the 99th
// percentile of the answer time, then reads every list through and fails when a list is out of
// order, holds a player twice, or holds anything but each player's best score.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "GameServer.h"
#include "core/ScoreCheck.h"
#include "platform/net/UrlCodec.h"
#include "services/RankingConsistency.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The server can match s_check against the score, sid and board, and s_sumplaysum against
// s_sumplaytimes, so each pair must change together. The name is "p" plus the sid, which is how
// checkList finds a player's row again.
zen::UrlVariables registration(int64_t sid, int64_t score, int32_t board) {
  return {{"s_id", std::to_string(sid)},
          {"s_name", "p" + std::to_string(sid)},
          {"s_score", std::to_string(score)},
          {"s_check", std::to_string(zen::ScoreCheck::checkValue(score, double(sid), board))},
          {"s_nowlv", std::to_string(score)},
          {"s_nowbt", "30"},
          {"s_nowdead", "1"},
          {"s_nowusestpt", "0"},
          {"s_nowhp", "100"},
          {"s_nowatk", "10"},
          {"s_nowdef", "10"},
          {"s_nowspeed", "5"},
          {"s_nowluk", "1"},
          {"s_sumplaytimes", "3"},
          {"s_sumplaysum", std::to_string(zen::RankingConsistency::expected(3))}};
}

// script(0, true) gives "S1ReadWeek.php"; a board other than 0 reads the S2 lists.
std::string script(int32_t board, bool week) {
  return std::string(board == 0 ? "S1" : "S2") + (week ? "ReadWeek.php" : "ReadAll.php");
}

// Reads one list through, page by page; empty text when it is consistent with `best`.
std::string checkList(httplib::Client& c, int32_t board, bool week, const std::map<int64_t, int64_t>& best) {
  std::vector<std::pair<std::string, int64_t>> rows;
  // The bound ends the loop even if the server kept sending full pages.
  for (int guard = 0; guard < 10000; ++guard) {
    // startlimit is the number of rows read so far (0, 50, 100 and so on), so pages join without
    // gaps only while nobody is registering.
    auto r = c.Post(zen::server::GameServer::kPrefix + script(board, week),
                    zen::UrlCodec::encodeForm({{"startlimit", std::to_string(rows.size())}, {"sid", "0"}}),
                    "application/x-www-form-urlencoded");
    if (!r || r->status != 200) return "a page read failed";
    auto v = zen::UrlCodec::decodeForm(r->body);
    if (!v) return "a page did not decode";
    // A page without a count is taken as empty, which also ends the reading.
    const int n = std::stoi(v->get("counta").value_or("0"));
    for (int i = 0; i < n; ++i)
      rows.emplace_back(v->get("sname" + std::to_string(i)).value_or(""),
                        std::stoll(v->get("sscore" + std::to_string(i)).value_or("-1")));
    // A page holds 50 rows, so a shorter one is the last. A list of exactly 100 players takes a
    // third, empty read.
    if (n < 50) break;
  }
  // Equal sizes, no repeated name and a matching score for each expected player together prove
  // that the list holds no stranger either.
  if (rows.size() != best.size()) return "rows " + std::to_string(rows.size()) + " for " + std::to_string(best.size()) + " players";
  std::map<std::string, int64_t> seen;
  for (size_t i = 0; i < rows.size(); ++i) {
    // Ties may stand in either order: 900, 900, 850 passes, while 850 followed by 900 fails.
    if (i && rows[i - 1].second < rows[i].second) return "out of order at " + std::to_string(i);
    if (!seen.emplace(rows[i].first, rows[i].second).second) return "a player twice";
  }
  // A player missing from the list reads as 0 here, which matches no registered score since those
  // start at 1.
  for (const auto& [sid, score] : best)
    if (seen["p" + std::to_string(sid)] != score) return "not the best score of p" + std::to_string(sid);
  return "";
}

void BM_LeaderboardLoad(benchmark::State& state) {
  const int threads = int(state.range(0));
  const auto duration = std::chrono::milliseconds(state.range(1));
  const fs::path dir = fs::temp_directory_path() / ("zen-bench-rank-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  zen::server::ServerOptions opt;
  opt.port = 0;
  opt.dbPath = (dir / "rank.sqlite").string();
  opt.ratePerMinute = 0;
  opt.log = [](const std::string&) {};
  for (auto _ : state) {
    // The expected scores start empty on each pass while the database file stays, so the
    // comparison relies on the single iteration set at registration.
    zen::server::GameServer server(opt);
    const int port = server.bind();
    if (port <= 0) {
      state.SkipWithError("no port");
      break;
    }
    std::thread serving([&] { server.run(); });
    // Guards latencies and best. Workers collect into their own containers and take the lock once,
    // after their last request, so it does not disturb the timings.
    std::mutex m;
    std::vector<double> latencies;
    std::map<int64_t, int64_t> best[2];
    std::atomic<int64_t> errors{0}, writes{0}, reads{0};
    const auto end = Clock::now() + duration;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
      workers.emplace_back([&, t] {
        httplib::Client c("127.0.0.1", port);
        c.set_keep_alive(true);
        std::vector<double> mine;
        std::map<int64_t, int64_t> myBest[2];
        // Each worker gets its own repeatable xorshift sequence; the seed must not be 0, or it
        // would yield 0 for ever.
        uint32_t seed = 2463534242u + uint32_t(t) * 7919u;
        auto rnd = [&] {
          seed ^= seed << 13;
          seed ^= seed >> 17;
          seed ^= seed << 5;
          return seed;
        };
        for (int64_t k = 0; Clock::now() < end; ++k) {
          const bool write = rnd() % 10 < 3;
          const int32_t board = int32_t(rnd() % 2);
          std::string path, body;
          int64_t sid = 0, score = 0;
          // k counts reads as well, so k = 3, 4 and 5 share one player: worker 2 uses 2000001 for
          // them. Worker ranges stay apart as long as k stays below 3000000.
          if (write) {
            // Each player registers at most three times, well inside the per-player limit.
            sid = int64_t(t) * 1000000 + k / 3;
            score = 1 + int64_t(rnd() % 500000);
            path = board == 0 ? "S1Write.php" : "S2Write.php";
            body = zen::UrlCodec::encodeForm(registration(sid, score, board));
          } else {
            path = script(board, rnd() % 2 == 0);
            body = zen::UrlCodec::encodeForm({{"startlimit", std::to_string(50 * (rnd() % 3))}, {"sid", std::to_string(rnd() % 100)}});
          }
          // The form is encoded before the clock starts, so only the round trip is timed.
          const auto a = Clock::now();
          auto r = c.Post(zen::server::GameServer::kPrefix + path, body, "application/x-www-form-urlencoded");
          mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - a).count());
          // The time of a failed request is kept, but its score is not expected in the lists.
          if (!r || r->status != 200) {
            ++errors;
            continue;
          }
          if (write) {
            ++writes;
            // A new entry starts at 0, so the first score replaces it; 300, 120, 450 leaves 450.
            auto& b = myBest[board][sid];
            b = std::max(b, score);
          } else {
            ++reads;
          }
        }
        std::lock_guard<std::mutex> l(m);
        latencies.insert(latencies.end(), mine.begin(), mine.end());
        // insert would keep the old value for a sid already present, but no two workers share a
        // sid, so nothing is lost.
        for (int b = 0; b < 2; ++b) best[b].insert(myBest[b].begin(), myBest[b].end());
      });
    }
    // After the joins no more scores arrive, so the lists can be paged through and best read
    // without the lock.
    for (auto& w : workers) w.join();
    const double seconds = std::chrono::duration<double>(duration).count();
    std::sort(latencies.begin(), latencies.end());
    state.counters["requests_per_s"] = double(latencies.size()) / seconds;
    // The index is rounded down: 1000 samples give 989. The empty case is split off because size()
    // - 1 would wrap around.
    state.counters["p99_ms"] = latencies.empty() ? 0 : latencies[size_t(double(latencies.size() - 1) * 0.99)];
    state.counters["writes"] = double(writes.load());
    state.counters["reads"] = double(reads.load());
    state.counters["errors"] = double(errors.load());
    httplib::Client check("127.0.0.1", port);
    std::string problem;
    // Weekly and all-time lists are held against the same scores, since every registration was
    // made during this run.
    for (int32_t b = 0; b < 2 && problem.empty(); ++b)
      for (bool week : {true, false})
        if (problem.empty()) problem = checkList(check, b, week, best[b]);
    // The server has to answer until the lists are checked; stop() then lets run() return so that
    // the join can finish.
    server.stop();
    serving.join();
    // Failed requests are reported first, since a registration without a good answer may still
    // have been stored and make the lists differ.
    if (errors.load() > 0) state.SkipWithError("requests failed under load");
    else if (!problem.empty()) state.SkipWithError(("inconsistent list: " + problem).c_str());
  }
  fs::remove_all(dir);
}
// 16 players at once for 3 seconds.
BENCHMARK(BM_LeaderboardLoad)->Args({16, 3000})->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
BENCHMARK_MAIN();
