#pragma once
#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Database.h"
#include "HttpServer.h"
#include "RankLists.h"
#include "RateLimiter.h"
#include "Router.h"
#include "Script.h"

namespace zen::server {

struct ServerOptions {
  std::string host = "127.0.0.1";
  int port = 8135;  // 0 picks a free port
  std::string dbPath = "zenfall-server.sqlite";
  int ratePerMinute = 600;  // per address; 0 turns the limit off
  // Connections one address may hold open at once; more are answered 503.
  size_t connectionsPerAddress = 64;
  std::string adPagesDir;   // the operator's house-advertisement pages; empty: the built-in ones
  // One line per request; stderr when empty.
  std::function<void(const std::string&)> log;
};

// The game's server: URL-encoded POSTs to <prefix><script>, each answered by its script from
// scriptRoutes(). Unknown scripts get 404; refused input, a flood from one address and every
// internal failure get 503 with an empty body.
class GameServer {
 public:
  static constexpr const char* kPrefix = "/app_game/zenfall/var135/";
  static constexpr size_t kBodyMax = 64 * 1024;
  // Workers for reads (and everything else) and for the scripts that write, each with a
  // database connection of its own.
  static constexpr size_t kReaders = 8;
  static constexpr size_t kWriters = 2;
  static constexpr size_t kWriteLane = 1;
  static constexpr size_t kWriteBatch = 64;

  // Opens the database and creates every script's tables; throws DbError.
  explicit GameServer(ServerOptions options);
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  // The port bound, or -1 when the address cannot be bound.
  int bind();
  // Serves until stop(); call after bind().
  void run();
  // From any thread.
  void stop();

  // A connection of its own for tools beside the server.
  Database& database() { return *tools_; }

 private:
  HttpAnswer answer(HttpRequest& request);
  const ScriptRoute* routeOf(const std::string& path) const;
  void answerScript(const ScriptRoute& route, const HttpRequest& request, HttpAnswer& answer);
  std::vector<HttpAnswer> answerWrites(std::vector<HttpRequest>& requests);
  std::string scriptOf(const std::string& path) const;
  void logLine(const std::string& line);

  ServerOptions options_;
  // One connection per worker: readers never wait on one another or on a writer (WAL), and
  // writers take turns on writeMutex_ rather than on SQLite's busy loop.
  std::vector<std::unique_ptr<Database>> databases_;
  std::unique_ptr<Database> tools_;
  std::mutex writeMutex_;
  RateLimiter limiter_;
  RateLimiter playerLimiter_;
  RankLists ranks_;
  static constexpr int64_t kRankLookMs = 500;
  std::atomic<int64_t> nextRankLook_{0};
  std::map<std::string, const ScriptRoute*> routes_;
  Router router_;
  std::mutex logMutex_;
  // The write-ahead log is copied into the file by a thread of run(), not by whichever
  // request's commit finds it long: a writer never stops for it.
  void checkpoints();
  std::unique_ptr<Database> checkpointDb_;
  std::mutex checkpointMutex_;
  std::condition_variable checkpointWake_;
  bool checkpointStop_ = false;
  std::unique_ptr<HttpServer> http_;
};

}  // namespace zen::server
