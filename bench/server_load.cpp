// The game server under load: many clients on loopback, each posting one request after the
// other on a kept-alive connection for a bounded time. Reports requests per second and the
// 99th percentile latency, for a read (Info.php) and a write (langaMail.php).
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "GameServer.h"
#include "scripts/Info.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Length of one measured pass, and the divisor for the request rate.
constexpr auto kRunFor = std::chrono::seconds(2);

// script and body come from the BENCHMARK_CAPTURE lines below; the benchmark argument is the
// number of clients.
void BM_ServerLoad(benchmark::State& state, const char* script, const char* body) {
  const int clients = static_cast<int>(state.range(0));
  fs::path dir = fs::temp_directory_path() / ("zen-bench-server-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  zen::server::ServerOptions opts;
  opts.port = 0;
  opts.dbPath = (dir / "server.sqlite").string();
  opts.ratePerMinute = 0;  // every client shares 127.0.0.1
  opts.log = [](const std::string&) {};
  zen::server::GameServer server(opts);
  // Stored before serving starts, so the database already holds one notice at the first request.
  zen::server::addNotice(server.database(), {"bench", 1, "https://example.com/", "A notice for the benchmark", "OK", "NO"});
  int port = server.bind();
  if (port < 0) {
    state.SkipWithError("cannot bind");
    return;
  }
  // run() occupies its thread until stop() is called, so it cannot share the one that drives the
  // benchmark.
  std::thread serving([&] { server.run(); });
  const std::string path = std::string(zen::server::GameServer::kPrefix) + script;

  for (auto _ : state) {
    // One list per client: each thread appends only to its own, and the outer vector is never
    // resized meanwhile, so no lock is needed.
    std::vector<std::vector<double>> latencies(static_cast<size_t>(clients));
    std::atomic<int64_t> failures{0};
    auto until = Clock::now() + kRunFor;
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c)
      threads.emplace_back([&, c] {
        httplib::Client client("127.0.0.1", port);
        client.set_keep_alive(true);
        // Without this, small packets could be held back to be merged, and that wait would show up
        // as latency.
        client.set_tcp_nodelay(true);
        while (Clock::now() < until) {
          auto t0 = Clock::now();
          auto res = client.Post(path.c_str(), body, "application/x-www-form-urlencoded");
          auto t1 = Clock::now();
          // Failures are counted but their times still go into the latencies and the request rate.
          if (!res || res->status != 200) ++failures;
          latencies[static_cast<size_t>(c)].push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        }
      });
    // The lists may be merged only once no client is appending to them.
    for (auto& t : threads) t.join();
    std::vector<double> all;
    for (auto& l : latencies) all.insert(all.end(), l.begin(), l.end());
    std::sort(all.begin(), all.end());
    double seconds = std::chrono::duration<double>(kRunFor).count();
    state.counters["req_per_s"] = static_cast<double>(all.size()) / seconds;
    // Integer arithmetic picks the index: 1000 samples give 990, a single one gives 0. With no
    // samples, size() - 1 would wrap, hence the separate case.
    state.counters["p99_ms"] = all.empty() ? 0.0 : all[std::min(all.size() - 1, all.size() * 99 / 100)];
    state.counters["failed"] = static_cast<double>(failures.load());
  }
  // stop() must come before join(), which would otherwise wait on a server still running.
  server.stop();
  serving.join();
  fs::remove_all(dir);
}

// One iteration is enough because a pass lasts a fixed time. Real time is used since the
// benchmark's own thread mostly waits in join() and its CPU time would say little.
BENCHMARK_CAPTURE(BM_ServerLoad, info, "Info.php", "sid=123&s_lan=en&s_os=2&s_varstr=1.3.5&s_var=135")
    ->Arg(8)->Arg(32)->Arg(64)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
// The body is already percent-encoded and is posted as it stands, the same for each request.
BENCHMARK_CAPTURE(BM_ServerLoad, langaMail, "langaMail.php",
                  "subject=%E8%A8%80%E8%AA%9E%E4%BF%AE%E6%AD%A3%3A1%2Cen%2Cen&message=ID%20%3A%201%0Afoo%20-%3E%20bar")
    ->Arg(8)->Arg(32)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
