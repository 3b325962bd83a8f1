#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "HttpMessage.h"
#include "HttpParser.h"

namespace zen::server {

struct HttpServerOptions {
  std::string host = "127.0.0.1";
  int port = 0;  // 0 picks a free port
  // Workers per lane: requests of one lane never wait for the workers of another (writers
  // that take turns on the database do not hold up readers). At least one lane.
  std::vector<size_t> lanes = {8};
  // Lanes whose workers take every waiting request (up to this many) at once and answer them
  // together through the batch handler; a lane not named takes one at a time.
  std::map<size_t, size_t> batches;
  // Connections one address may hold open; more are answered 503 and closed at once.
  size_t connectionsPerAddress = 64;
  size_t connectionsMax = 8192;
  // A connection with no request under way is closed after `idle`; a request must have
  // arrived whole (head and body) within `request` of its first byte, and an answer must have
  // left within `write` of its first byte. Deadlines for the whole, not for each byte: a
  // client that trickles cannot keep a connection forever.
  std::chrono::milliseconds idle{5000};
  std::chrono::milliseconds request{5000};
  std::chrono::milliseconds write{5000};
  HttpLimits limits;
};

// An HTTP/1.1 server of one event loop and a fixed set of workers. The loop alone reads,
// parses and writes, so a client that sends slowly or nothing holds only its socket; a
// worker is taken only by a request that has arrived whole. Requests on one connection are
// answered one at a time in the order they came (pipelining). Every refusal is a 503 with an
// empty body, after which the connection is closed.
class HttpServer {
 public:
  // Runs on a worker; may throw (answered 503).
  using Handler = std::function<HttpAnswer(HttpRequest&)>;
  // Which lane a complete request goes to; lane 0 when not given or out of range.
  using Lane = std::function<size_t(const HttpRequest&)>;
  // Answers a batch of a batch lane, one answer per request in the same order; may throw
  // (all answered 503).
  using BatchHandler = std::function<std::vector<HttpAnswer>(std::vector<HttpRequest>&)>;
  // Called on the loop once per answer sent or refusal, with the time since the request's
  // head was complete. The request holds what was read of it (maybe only its path).
  using Log = std::function<void(const HttpRequest&, const HttpAnswer&, double ms)>;

  HttpServer(HttpServerOptions options, Handler handler, Log log, Lane lane = {}, BatchHandler batch = {});
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // The port bound, or -1 when the address cannot be bound.
  int bind();
  // Serves until stop(); call after bind(). The workers live only inside run().
  void run();
  // From any thread, also before run().
  void stop();

 private:
  using Clock = std::chrono::steady_clock;
  struct Connection;
  struct Job {
    uint64_t id;
    HttpRequest request;
  };
  struct Done {
    uint64_t id;
    HttpAnswer answer;
  };

  void accept();
  void onEvent(uint64_t id, uint32_t events);
  void readFrom(Connection& c);
  void advance(Connection& c);
  void send(Connection& c, std::string bytes);
  void flush(Connection& c);
  void refuse(Connection& c, const char* why);
  void finished(Connection& c, HttpAnswer answer);
  void close(uint64_t id);
  void watch(Connection& c);
  void sweep();
  void takeDone();
  void work(size_t lane, size_t index);

  HttpServerOptions options_;
  Handler handler_;
  Log log_;
  Lane lane_;
  BatchHandler batch_;
  int listenFd_ = -1;
  int epollFd_ = -1;
  int wakeFd_ = -1;
  std::atomic<bool> stopping_{false};

  // The loop's own state.
  std::unordered_map<uint64_t, std::unique_ptr<Connection>> connections_;
  std::map<std::string, size_t> perAddress_;
  size_t connectionsMax_ = 0;
  uint64_t nextId_ = 2;  // 0 and 1 name the listening socket and the wake-up

  // Between the loop and the workers.
  std::mutex mutex_;
  std::vector<std::condition_variable> ready_;  // one per lane
  std::vector<std::deque<Job>> jobs_;
  std::vector<Done> done_;
  bool workersStop_ = false;
};

}  // namespace zen::server
