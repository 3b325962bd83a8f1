#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Database.h"
#include "RateLimiter.h"
#include "Script.h"

namespace httplib {
class Server;
}

namespace zen::server {

struct ServerOptions {
  std::string host = "127.0.0.1";
  int port = 8135;  // 0 picks a free port
  std::string dbPath = "zenfall-server.sqlite";
  int ratePerMinute = 600;  // per address; 0 turns the limit off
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
  static constexpr size_t kWorkers = 32;
  static constexpr int kBacklog = 512;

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

  Database& database() { return db_; }

 private:
  void answer(const std::string& script, const std::string& body, const std::string& address, int& status,
              std::string& reply, std::string& why);
  void logLine(const std::string& line);

  ServerOptions options_;
  Database db_;
  RateLimiter limiter_;
  std::map<std::string, const ScriptRoute*> routes_;
  std::unique_ptr<httplib::Server> http_;
  std::mutex logMutex_;
  int listenFd_ = -1;
};

}  // namespace zen::server
