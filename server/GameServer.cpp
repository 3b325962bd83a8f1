/*
 * Runs the game's scripts over HTTP against one SQLite file. Requests are sorted into a reading
 * and a writing lane; each worker has its own connection, and writeMutex_ lets one writer at a
 * time into the database. Single requests go through answer, batches of writes through
 * answerWrites, and both run the script's handler inside a transaction, then the work it left for
 * after the commit. A separate thread copies the write-ahead log into the file while the server
 * runs.
 */
#include "GameServer.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

#include "AdRoutes.h"
#include "scripts/Ranking.h"

namespace zen::server {
namespace {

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
    : options_(std::move(options)), limiter_(options_.ratePerMinute), playerLimiter_(kRankWritesPerPlayerMinute) {
  // This connection comes first: it creates the file and the tables that the rankings are then
  // loaded from.
  tools_ = std::make_unique<Database>(options_.dbPath);
  for (const ScriptRoute& r : scriptRoutes()) {
    // The map keeps addresses, so the table behind scriptRoutes() has to outlive the server.
    routes_[r.name] = &r;
    if (!r.schema.empty()) tools_->exec(r.schema);
  }
  tools_->exec(RankLists::kSchema);
  ranks_.load(*tools_, rankWeekStart(wallMs()));
  // One connection for each worker of both lanes, since request.worker is the index into this
  // list.
  for (size_t i = 0; i < kReaders + kWriters; ++i) {
    databases_.push_back(std::make_unique<Database>(options_.dbPath));
    // Commits on these connections never stop to checkpoint; the thread in checkpoints() does that
    // instead.
    databases_.back()->exec("PRAGMA wal_autocheckpoint=0");
  }
  checkpointDb_ = std::make_unique<Database>(options_.dbPath);
  addAdRoutes(router_, options_.adPagesDir);

  HttpServerOptions http;
  http.host = options_.host;
  http.port = options_.port;
  http.lanes = {kReaders, kWriters};
  http.batches[kWriteLane] = kWriteBatch;
  http.connectionsPerAddress = options_.connectionsPerAddress;
  http.limits.bodyBytes = kBodyMax;
  http_ = std::make_unique<HttpServer>(
      http, [this](HttpRequest& r) { return answer(r); },
      [this](const HttpRequest& r, const HttpAnswer& a, double ms) {
        char took[32];
        std::snprintf(took, sizeof took, "%.1fms", ms);
        std::string line = utcNow() + " " + scriptOf(r.path) + " " + std::to_string(a.status) + " " + took;
        if (!a.why.empty()) line += " (" + a.why + ")";
        logLine(line);
      },
      [this](const HttpRequest& r) {
        // Only a POST to a writing script enters the write lane, which is why answerWrites checks
        // neither the method nor the writes flag.
        const ScriptRoute* route = r.method == "POST" ? routeOf(r.path) : nullptr;
        return route && route->writes ? kWriteLane : size_t(0);
      },
      [this](std::vector<HttpRequest>& requests) { return answerWrites(requests); });
}

const ScriptRoute* GameServer::routeOf(const std::string& path) const {
  const std::string prefix = kPrefix;
  if (path.rfind(prefix, 0) != 0) return nullptr;
  auto it = routes_.find(path.substr(prefix.size()));
  return it == routes_.end() ? nullptr : it->second;
}

GameServer::~GameServer() { stop(); }

std::string GameServer::scriptOf(const std::string& path) const {
  const ScriptRoute* route = routeOf(path);
  return route ? route->name : "-";
}

HttpAnswer GameServer::answer(HttpRequest& request) {
  HttpAnswer a;
  if (!limiter_.allow(request.address, wallSeconds())) {
    a.status = 503;
    a.why = "rate limit";
    return a;
  }
  // A path under the prefix never reaches the router: an unknown script or another method gets the
  // answer as it was constructed.
  if (request.path.rfind(kPrefix, 0) == 0) {
    const ScriptRoute* route = routeOf(request.path);
    if (route && request.method == "POST") answerScript(*route, request, a);
    return a;
  }
  router_.route(request, a);
  return a;
}

// Registrations and corrections that arrived together share one transaction, each in a
// savepoint of its own: one commit for all of them, and one refused leaves the others.
std::vector<HttpAnswer> GameServer::answerWrites(std::vector<HttpRequest>& requests) {
  std::vector<HttpAnswer> answers(requests.size());
  struct Write {
    size_t index;
    const ScriptRoute* route;
    UrlVariables form;
  };
  std::vector<Write> writes;
  for (size_t i = 0; i < requests.size(); ++i) {
    HttpAnswer& a = answers[i];
    const ScriptRoute* route = routeOf(requests[i].path);
    if (!limiter_.allow(requests[i].address, wallSeconds())) {
      a.status = 503;
      a.why = "rate limit";
    } else if (route) {
      // Failure is the starting state; only a write whose handler succeeds turns it into 200.
      a.status = 503;
      if (auto form = UrlCodec::decodeForm(requests[i].body))
        writes.push_back({i, route, std::move(*form)});
      else
        a.why = "undecodable body";
    }
  }
  if (writes.empty()) return answers;
  Database& db = *databases_.at(requests.front().worker);
  std::vector<std::function<void()>> committed;
  try {
    // The connection's lock comes before writeMutex_, here and in answerScript; taking them in
    // opposite orders could deadlock.
    auto lock = db.lock();
    std::lock_guard<std::mutex> writing(writeMutex_);
    Transaction tx(db, true);
    for (Write& w : writes) {
      HttpAnswer& a = answers[w.index];
      // If the second of three writes throws BadInput, its rows are undone while the first and
      // third are still committed.
      db.exec("SAVEPOINT one");
      try {
        ScriptCall call(w.form, db, playerLimiter_, ranks_, requests[w.index].address, wallMs());
        UrlVariables out = w.route->handle(call);
        db.exec("RELEASE one");
        a.content(UrlCodec::encodeForm(out), "application/x-www-form-urlencoded; charset=utf-8");
        a.status = 200;
        for (auto& f : call.committed()) committed.push_back(std::move(f));
        continue;
      } catch (const BadInput& e) {
        a.why = e.what();
      } catch (const DbError& e) {
        a.why = std::string("database: ") + e.what();
      }
      // ROLLBACK TO undoes the rows but leaves the savepoint open, so RELEASE has to follow before
      // the next write opens its own.
      db.exec("ROLLBACK TO one");
      db.exec("RELEASE one");
    }
    tx.commit();
  } catch (const std::exception& e) {
    // Nothing of the batch was stored.
    for (Write& w : writes) {
      // Answers already set to 200 are replaced too, because the rows behind them are gone.
      // Requests that never entered writes keep their answers.
      answers[w.index] = HttpAnswer{};
      answers[w.index].status = 503;
      answers[w.index].why = std::string("database: ") + e.what();
    }
    return answers;
  }
  // Reached only after a successful commit, so a failed batch leaves none of these effects behind.
  for (auto& f : committed) f();
  return answers;
}

void GameServer::answerScript(const ScriptRoute& route, const HttpRequest& request, HttpAnswer& answer) {
  answer.status = 503;
  auto form = UrlCodec::decodeForm(request.body);
  if (!form) {
    answer.why = "undecodable body";
    return;
  }
  Database& db = *databases_.at(request.worker);
  try {
    auto lock = db.lock();
    // Readers leave this unlocked and so run beside a writer, each on the snapshot of its own
    // transaction.
    std::unique_lock<std::mutex> writing(writeMutex_, std::defer_lock);
    if (route.writes) writing.lock();
    Transaction tx(db, route.writes);
    const int64_t now = wallMs();
    // Two readers may both pass this test at the same moment; the mutex below then makes them look
    // in turn.
    if (!route.writes && now >= nextRankLook_.load()) {
      // The operator's commands change the lists beside the server; a look twice a second.
      nextRankLook_ = now + kRankLookMs;
      std::lock_guard<std::mutex> noWriters(writeMutex_);
      ranks_.reloadIfChanged(db, rankWeekStart(now));
    }
    ScriptCall call(*form, db, playerLimiter_, ranks_, request.address, now);
    UrlVariables out = route.handle(call);
    tx.commit();
    for (auto& f : call.committed()) f();
    answer.content(UrlCodec::encodeForm(out), "application/x-www-form-urlencoded; charset=utf-8");
    // Set last, so that an exception anywhere above leaves the 503.
    answer.status = 200;
  } catch (const BadInput& e) {
    answer.why = e.what();
  } catch (const DbError& e) {
    answer.why = std::string("database: ") + e.what();
  } catch (const std::exception&) {
    answer.why = "internal error";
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

int GameServer::bind() { return http_->bind(); }

void GameServer::run() {
  {
    std::lock_guard<std::mutex> l(checkpointMutex_);
    // Cleared on each run, or a second run after a stop would end its checkpoint thread at once.
    checkpointStop_ = false;
  }
  std::thread checkpointer([this] { checkpoints(); });
  http_->run();
  {
    std::lock_guard<std::mutex> l(checkpointMutex_);
    // Changed under the mutex so that the thread cannot miss the wake-up between testing the flag
    // and going to sleep.
    checkpointStop_ = true;
  }
  checkpointWake_.notify_all();
  checkpointer.join();
}

void GameServer::checkpoints() {
  std::unique_lock<std::mutex> l(checkpointMutex_);
  while (!checkpointWake_.wait_for(l, std::chrono::milliseconds(200), [this] { return checkpointStop_; })) {
    // Released during the copy, so that run() can set the stop flag without waiting for the disk.
    l.unlock();
    checkpointDb_->checkpoint();
    l.lock();
  }
  l.unlock();
  // One last pass for commits made since the previous one.
  checkpointDb_->checkpoint();
}

void GameServer::stop() {
  if (http_) http_->stop();
}

}  // namespace zen::server
