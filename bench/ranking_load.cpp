// The leaderboard under load: many players registering and reading pages at once against one
// game server on loopback, for a bounded time, on a board already holding many players.
// Reports requests a second and the 99th percentile of the answer time, then reads every list
// through and fails when a list is out of order, holds a player twice, or holds anything but
// each player's best score. A second case times the rank and the page of the lowest player.
//
// The clients turn Nagle's algorithm off, as a load generator does: with it on, every small
// request waits on the previous answer's acknowledgement and the figures are the client's.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <thread>

#include "Database.h"
#include "GameServer.h"
#include "platform/net/UrlCodec.h"
#include "scripts/Ranking.h"
#include "support/Registration.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

zen::UrlVariables registration(int64_t sid, int64_t score, int32_t board) {
  return zen::test::Registration{
      .sid = sid, .name = "p" + std::to_string(sid), .score = score, .board = board, .battles = 1000, .dead = 1, .runs = 3}
      .form();
}

// script(0, true) gives "S1ReadWeek.php"; a board other than 0 reads the S2 lists.
std::string script(int32_t board, bool week) {
  return std::string(board == 0 ? "S1" : "S2") + (week ? "ReadWeek.php" : "ReadAll.php");
}

std::unique_ptr<httplib::Client> client(int port) {
  auto c = std::make_unique<httplib::Client>("127.0.0.1", port);
  c->set_keep_alive(true);
  c->set_tcp_nodelay(true);
  return c;
}

using Best = std::map<int64_t, int64_t>;

// Players already on the board, written straight into the database the server opens: the
// same rows registrations leave, on both boards and both lists. Their ids start at 10^12,
// away from the ids the load registers.
constexpr int64_t kSeedSid = 1000000000000;
void seedBoard(const zen::server::ServerOptions& opt, int64_t players, Best best[2]) {
  { zen::server::GameServer schema(opt); }
  zen::server::Database db(opt.dbPath);
  std::mt19937_64 rnd(42);
  const int64_t week = zen::server::rankWeekStart(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count());
  db.exec("BEGIN");
  auto st = db.prepare("INSERT INTO rank_best (board, period, sid, name, score, at_ms) VALUES (?, ?, ?, ?, ?, ?)");
  for (int64_t i = 0; i < players; ++i) {
    const int64_t sid = kSeedSid + i;
    for (int32_t board = 0; board < 2; ++board) {
      const int64_t score = 1 + int64_t(rnd() % 500000);
      best[board][sid] = score;
      for (int64_t period : {week, int64_t(-1)}) {
        st.bind(1, int64_t(board)).bind(2, period).bind(3, sid).bind(4, "p" + std::to_string(sid)).bind(5, score).bind(6, i);
        st.run();
        st.reset();
      }
    }
  }
  db.exec("COMMIT");
}

// Reads one list through, page by page; empty text when it is consistent with `best`.
std::string checkList(httplib::Client& c, int32_t board, bool week, const Best& best) {
  std::vector<std::pair<std::string, int64_t>> rows;
  for (int guard = 0; guard < 100000; ++guard) {
    auto r = c.Post(zen::server::GameServer::kPrefix + script(board, week),
                    zen::UrlCodec::encodeForm({{"startlimit", std::to_string(rows.size())}, {"sid", "0"}}),
                    "application/x-www-form-urlencoded");
    if (!r || r->status != 200) return "a page read failed";
    auto v = zen::UrlCodec::decodeForm(r->body);
    if (!v) return "a page did not decode";
    const int n = std::stoi(v->get("counta").value_or("0"));
    for (int i = 0; i < n; ++i)
      rows.emplace_back(v->get("sname" + std::to_string(i)).value_or(""),
                        std::stoll(v->get("sscore" + std::to_string(i)).value_or("-1")));
    if (n < 50) break;
  }
  if (rows.size() != best.size()) return "rows " + std::to_string(rows.size()) + " for " + std::to_string(best.size()) + " players";
  std::map<std::string, int64_t> seen;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i && rows[i - 1].second < rows[i].second) return "out of order at " + std::to_string(i);
    if (!seen.emplace(rows[i].first, rows[i].second).second) return "a player twice";
  }
  for (const auto& [sid, score] : best)
    if (seen["p" + std::to_string(sid)] != score) return "not the best score of p" + std::to_string(sid);
  return "";
}

struct Scratch {
  fs::path dir;
  zen::server::ServerOptions opt;
  explicit Scratch(const char* name) {
    dir = fs::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    opt.port = 0;
    opt.dbPath = (dir / "rank.sqlite").string();
    opt.ratePerMinute = 0;
    opt.connectionsPerAddress = 1024;  // every client is 127.0.0.1
    opt.log = [](const std::string&) {};
  }
  ~Scratch() { fs::remove_all(dir); }
};

// Args: connections, milliseconds, players already on the board. 70 % page reads, 30 %
// registrations, on both boards and both lists.
void BM_LeaderboardLoad(benchmark::State& state) {
  const int threads = int(state.range(0));
  const auto duration = std::chrono::milliseconds(state.range(1));
  Scratch scratch("zen-bench-rank");
  Best best[2];
  if (state.range(2) > 0) seedBoard(scratch.opt, state.range(2), best);
  for (auto _ : state) {
    zen::server::GameServer server(scratch.opt);
    const int port = server.bind();
    if (port <= 0) {
      state.SkipWithError("no port");
      break;
    }
    std::thread serving([&] { server.run(); });
    std::mutex m;
    std::vector<double> latencies, writeLatencies;
    std::atomic<int64_t> errors{0}, writes{0}, reads{0};
    const auto end = Clock::now() + duration;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
      workers.emplace_back([&, t] {
        auto c = client(port);
        std::vector<double> mine, myWrites;
        Best myBest[2];
        uint32_t seed = 2463534242u + uint32_t(t) * 7919u;
        auto rnd = [&] {
          seed ^= seed << 13;
          seed ^= seed >> 17;
          seed ^= seed << 5;
          return seed;
        };
        const int64_t players = std::max<int64_t>(1, state.range(2));
        for (int64_t k = 0; Clock::now() < end; ++k) {
          const bool write = rnd() % 10 < 3;
          const int32_t board = int32_t(rnd() % 2);
          std::string path, body;
          int64_t sid = 0, score = 0;
          if (write) {
            // Each player registers at most three times, well inside the per-player limit.
            sid = int64_t(t) * 1000000 + k / 3;
            score = 1 + int64_t(rnd() % 500000);
            path = board == 0 ? "S1Write.php" : "S2Write.php";
            body = zen::UrlCodec::encodeForm(registration(sid, score, board));
          } else {
            // Any page of the board, asked by any player on it.
            path = script(board, rnd() % 2 == 0);
            body = zen::UrlCodec::encodeForm({{"startlimit", std::to_string(50 * (rnd() % (players / 50 + 1)))},
                                              {"sid", std::to_string(kSeedSid + rnd() % players)}});
          }
          const auto a = Clock::now();
          auto r = c->Post(zen::server::GameServer::kPrefix + path, body, "application/x-www-form-urlencoded");
          mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - a).count());
          if (write) myWrites.push_back(mine.back());
          if (!r || r->status != 200) {
            ++errors;
            continue;
          }
          if (write) {
            ++writes;
            auto& b = myBest[board][sid];
            b = std::max(b, score);
          } else {
            ++reads;
          }
        }
        std::lock_guard<std::mutex> l(m);
        latencies.insert(latencies.end(), mine.begin(), mine.end());
        writeLatencies.insert(writeLatencies.end(), myWrites.begin(), myWrites.end());
        for (int b = 0; b < 2; ++b) best[b].insert(myBest[b].begin(), myBest[b].end());
      });
    }
    for (auto& w : workers) w.join();
    const double seconds = std::chrono::duration<double>(duration).count();
    auto p99 = [](std::vector<double>& v) {
      std::sort(v.begin(), v.end());
      return v.empty() ? 0 : v[size_t(double(v.size() - 1) * 0.99)];
    };
    state.counters["requests_per_s"] = double(latencies.size()) / seconds;
    state.counters["p99_ms"] = p99(latencies);
    // The registrations alone: they take turns on the database.
    state.counters["write_p99_ms"] = p99(writeLatencies);
    state.counters["writes"] = double(writes.load());
    state.counters["reads"] = double(reads.load());
    state.counters["errors"] = double(errors.load());
    auto check = client(port);
    std::string problem;
    for (int32_t b = 0; b < 2 && problem.empty(); ++b)
      for (bool week : {true, false})
        if (problem.empty()) problem = checkList(*check, b, week, best[b]);
    server.stop();
    serving.join();
    if (errors.load() > 0) state.SkipWithError("requests failed under load");
    else if (!problem.empty()) state.SkipWithError(("inconsistent list: " + problem).c_str());
  }
}
// 16 players at once for 3 seconds on a new board; 64 and 256 on a board of 100,000.
BENCHMARK(BM_LeaderboardLoad)->Args({16, 3000, 0})->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LeaderboardLoad)->Args({64, 5000, 100000})->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LeaderboardLoad)->Args({256, 5000, 100000})->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// One player low on a board of 100,000 asks for the last page and their own rank: the
// answer time of that request, one at a time.
void BM_RankAndLastPage(benchmark::State& state) {
  Scratch scratch("zen-bench-rank-page");
  Best best[2];
  seedBoard(scratch.opt, state.range(0), best);
  int64_t lowest = kSeedSid;
  for (const auto& [sid, score] : best[0])
    if (score <= best[0][lowest]) lowest = sid;  // the last of equal scores: registered latest
  zen::server::GameServer server(scratch.opt);
  const int port = server.bind();
  std::thread serving([&] { server.run(); });
  auto c = client(port);
  const std::string body = zen::UrlCodec::encodeForm(
      {{"startlimit", std::to_string(state.range(0) / 50 * 50)}, {"sid", std::to_string(lowest)}});
  std::vector<double> ms;
  for (auto _ : state) {
    const auto a = Clock::now();
    auto r = c->Post(zen::server::GameServer::kPrefix + std::string("S1ReadAll.php"), body,
                     "application/x-www-form-urlencoded");
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - a).count());
    auto v = r && r->status == 200 ? zen::UrlCodec::decodeForm(r->body) : std::nullopt;
    if (!v || v->get("myrank") != std::to_string(state.range(0))) {
      state.SkipWithError("the lowest player's rank is not the last");
      break;
    }
  }
  std::sort(ms.begin(), ms.end());
  if (!ms.empty()) {
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["max_ms"] = ms.back();
  }
  server.stop();
  serving.join();
}
BENCHMARK(BM_RankAndLastPage)->Arg(100000)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // A client whose connection the server closed must see an error, not die of SIGPIPE.
  std::signal(SIGPIPE, SIG_IGN);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
