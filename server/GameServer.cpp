#include "GameServer.h"

#include <httplib.h>

#include <sys/socket.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "AdRoutes.h"

namespace zen::server {
namespace {

using SteadyClock = std::chrono::steady_clock;

// What the log line needs of the request being answered. httplib answers a request on one
// thread from routing to logging, so a thread-local note carries it there.
struct RequestNote {
  SteadyClock::time_point start{};
  std::string script = "-";
  std::string why;
};
thread_local RequestNote note;

double wallSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int64_t wallMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::string utcNow() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}

}  // namespace

GameServer::GameServer(ServerOptions options)
    : options_(std::move(options)), db_(options_.dbPath), limiter_(options_.ratePerMinute) {
  for (const ScriptRoute& r : scriptRoutes()) {
    routes_[r.name] = &r;
    if (!r.schema.empty()) db_.exec(r.schema);
  }
  http_ = std::make_unique<httplib::Server>();
  http_->set_payload_max_length(kBodyMax);
  http_->set_tcp_nodelay(true);
  // Connections kept alive hold a worker each; enough workers that a crowd of players does
  // not queue behind them.
  http_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  http_->set_socket_options([this](int fd) {
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    listenFd_ = fd;
  });
  http_->set_read_timeout(5, 0);
  http_->set_write_timeout(5, 0);
  // A connection kept alive holds a worker, also while the server stops.
  http_->set_keep_alive_timeout(2);

  addAdRoutes(*http_, options_.adPagesDir);
  http_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    note = RequestNote{SteadyClock::now(), "-", ""};
    // Named before the body is read, so a body refused for its size is logged with its script.
    const std::string prefix = kPrefix;
    if (req.path.rfind(prefix, 0) == 0 && routes_.count(req.path.substr(prefix.size())))
      note.script = req.path.substr(prefix.size());
    if (!limiter_.allow(req.remote_addr, wallSeconds())) {
      note.why = "rate limit";
      res.status = 503;
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });

  http_->Post(std::string(kPrefix) + "([^/]+)", [this](const httplib::Request& req, httplib::Response& res) {
    std::string reply;
    answer(req.matches[1], req.body, req.remote_addr, res.status, reply, note.why);
    if (res.status == 200) res.set_content(reply, "application/x-www-form-urlencoded; charset=utf-8");
  });

  // Only 404 and 503 leave the server: whatever else went wrong (a body over the limit, a
  // malformed request) is a 503, and no error page says more than the status.
  http_->set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
    if (res.status != 404) res.status = 503;
    res.set_content("", "text/plain");
    return httplib::Server::HandlerResponse::Handled;
  }));
  http_->set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
    note.why = "internal error";
    res.status = 503;
  });

  http_->set_logger([this](const httplib::Request&, const httplib::Response& res) {
    double ms = note.start == SteadyClock::time_point{}
                    ? 0.0
                    : std::chrono::duration<double, std::milli>(SteadyClock::now() - note.start).count();
    char took[32];
    std::snprintf(took, sizeof took, "%.1fms", ms);
    std::string line = utcNow() + " " + note.script + " " + std::to_string(res.status) + " " + took;
    if (!note.why.empty()) line += " (" + note.why + ")";
    logLine(line);
    note = RequestNote{};
  });
}

GameServer::~GameServer() { stop(); }

void GameServer::answer(const std::string& script, const std::string& body, const std::string& address, int& status,
                        std::string& reply, std::string& why) {
  auto it = routes_.find(script);
  if (it == routes_.end()) {
    status = 404;
    return;
  }
  note.script = script;
  status = 503;
  auto form = UrlCodec::decodeForm(body);
  if (!form) {
    why = "undecodable body";
    return;
  }
  try {
    auto lock = db_.lock();
    Transaction tx(db_);
    ScriptCall call(*form, db_, address, wallMs());
    UrlVariables out = it->second->handle(call);
    tx.commit();
    reply = UrlCodec::encodeForm(out);
    status = 200;
  } catch (const BadInput& e) {
    why = e.what();
  } catch (const DbError& e) {
    why = std::string("database: ") + e.what();
  } catch (const std::exception&) {
    why = "internal error";
  }
}

void GameServer::logLine(const std::string& line) {
  std::lock_guard<std::mutex> lock(logMutex_);
  if (options_.log) {
    options_.log(line);
    return;
  }
  std::fprintf(stderr, "%s\n", line.c_str());
}

int GameServer::bind() {
  int port = options_.port == 0 ? http_->bind_to_any_port(options_.host)
                                : (http_->bind_to_port(options_.host, options_.port) ? options_.port : -1);
  // The library listens with a backlog of 5, which turns a burst of connections into
  // one-second SYN retries; listening again on the same socket raises it.
  if (port > 0 && listenFd_ >= 0) ::listen(listenFd_, kBacklog);
  return port;
}

void GameServer::run() { http_->listen_after_bind(); }

void GameServer::stop() {
  if (http_) http_->stop();
}

}  // namespace zen::server
