/*
 * Serves HTTP over non-blocking sockets with one epoll loop and a set of worker threads. The
 * thread in run() owns the connections: it accepts, reads, parses, writes and closes, so that
 * state needs no lock. A complete request is queued in its lane with the connection's id; a worker
 * answers it, puts the result in done_ and writes to wakeFd_, and the loop then sends the answer.
 * mutex_ guards what both sides touch: the job queues, done_ and workersStop_. Call bind() before
 * run(); stop() makes run() wind down.
 */
#include "HttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zen::server {
namespace {

// These share epoll's 64-bit user data with connection ids, so no connection may have either
// value.
constexpr uint64_t kListenId = 0;
constexpr uint64_t kWakeId = 1;
constexpr int kBacklog = 1024;
// After a refusal the connection reads and drops what the client still sends, for this
// long, so that the client reads the 503 rather than a reset.
constexpr std::chrono::milliseconds kLinger{1000};

const char* reasonOf(int status) {
  switch (status) {
    case 200: return "OK";
    case 404: return "Not Found";
    default: return "Service Unavailable";
  }
}

std::string addressText(const sockaddr_storage& a) {
  // Zeroed, so a peer of another address family yields an empty string.
  char buf[INET6_ADDRSTRLEN] = {};
  if (a.ss_family == AF_INET)
    ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(a).sin_addr, buf, sizeof buf);
  else if (a.ss_family == AF_INET6)
    ::inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(a).sin6_addr, buf, sizeof buf);
  std::string s = buf;
  // An IPv4 peer of a dual-stack socket is still one IPv4 address.
  if (s.rfind("::ffff:", 0) == 0 && s.find('.') != std::string::npos) s = s.substr(7);
  return s;
}

// Content-Length is written even for an empty body, since on a connection that stays open it is
// what tells the client where the answer ends.
std::string serialize(const HttpAnswer& a, bool close) {
  std::string out = "HTTP/1.1 " + std::to_string(a.status) + " " + reasonOf(a.status) + "\r\n";
  if (!a.contentType.empty()) out += "Content-Type: " + a.contentType + "\r\n";
  out += "Content-Length: " + std::to_string(a.body.size()) + "\r\n";
  for (const auto& [k, v] : a.headers) out += k + ": " + v + "\r\n";
  if (close) out += "Connection: close\r\n";
  out += "\r\n";
  out += a.body;
  return out;
}

}  // namespace

// A connection goes from Waiting to Receiving with the first bytes of a request, to Working once
// the request is queued, and back to Waiting when its answer is ready. A refusal moves it to
// Lingering, which ends in close(). Events and finished jobs name it by id rather than by
// descriptor, because the system reuses descriptor numbers and a late result could otherwise reach
// a different client.
struct HttpServer::Connection {
  uint64_t id = 0;
  int fd = -1;
  std::string address;
  std::string in;
  std::string out;
  // Bytes of out before this offset are gone; an answer is still under way while it is less than
  // out.size().
  size_t sent = 0;
  uint32_t events = 0;  // what epoll watches now
  enum class Stage { Waiting, Receiving, Working, Lingering } stage = Stage::Waiting;
  bool eof = false;             // the client sent all it will send
  bool closeAfterAnswer = false;
  // While set, the head has already been removed from in, which then starts with the body.
  bool haveHead = false;        // a head is parsed and its body is awaited
  HttpHead head;
  std::string path;             // of the request being answered, for the log
  Clock::time_point headAt{};   // when the head was complete, for the log
  Clock::time_point deadline{};
  bool writeDeadline = false;   // the deadline is for the answer under way
};

HttpServer::HttpServer(HttpServerOptions options, Handler handler, Log log, Lane lane, BatchHandler batch)
    : options_(std::move(options)),
      handler_(std::move(handler)),
      log_(std::move(log)),
      lane_(std::move(lane)),
      batch_(std::move(batch)) {
  if (options_.lanes.empty()) options_.lanes = {1};
  // Condition variables can be neither copied nor moved, so the vector is built at its final size
  // instead of being resized.
  ready_ = std::vector<std::condition_variable>(options_.lanes.size());
  jobs_.resize(options_.lanes.size());
  epollFd_ = ::epoll_create1(EPOLL_CLOEXEC);
  wakeFd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  // A failure here is not reported by the constructor; bind() finds the negative descriptor and
  // returns -1.
  if (epollFd_ >= 0 && wakeFd_ >= 0) {
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.u64 = kWakeId;
    ::epoll_ctl(epollFd_, EPOLL_CTL_ADD, wakeFd_, &ev);
  }
}

// stop() does not wait, so run() must have returned before the object is destroyed: its loop and
// workers use these descriptors and members.
HttpServer::~HttpServer() {
  stop();
  for (auto& [id, c] : connections_) ::close(c->fd);
  if (listenFd_ >= 0) ::close(listenFd_);
  if (wakeFd_ >= 0) ::close(wakeFd_);
  if (epollFd_ >= 0) ::close(epollFd_);
}

// Keeps the first resolved address that both binds and listens, and returns the port read back
// from the socket, which is how a requested port of 0 becomes the real one. A second call after
// success returns -1.
int HttpServer::bind() {
  if (epollFd_ < 0 || wakeFd_ < 0 || listenFd_ >= 0) return -1;
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
  addrinfo* found = nullptr;
  const std::string port = std::to_string(options_.port);
  if (::getaddrinfo(options_.host.c_str(), port.c_str(), &hints, &found) != 0) return -1;
  for (addrinfo* a = found; a && listenFd_ < 0; a = a->ai_next) {
    int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0) continue;
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (::bind(fd, a->ai_addr, a->ai_addrlen) == 0 && ::listen(fd, kBacklog) == 0)
      listenFd_ = fd;
    else
      ::close(fd);
  }
  ::freeaddrinfo(found);
  if (listenFd_ < 0) return -1;
  // Descriptors are kept for the database and the logs: a connection over what the process
  // may open is refused rather than left waiting in the backlog.
  rlimit files{};
  connectionsMax_ = options_.connectionsMax;
  // A limit of 1024 files allows at most 960 connections; a limit of 128 or less gives 64.
  if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY)
    connectionsMax_ = std::min<size_t>(connectionsMax_, files.rlim_cur > 128 ? files.rlim_cur - 64 : 64);
  sockaddr_storage bound{};
  socklen_t len = sizeof bound;
  ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&bound), &len);
  epoll_event ev{};
  ev.events = EPOLLIN;
  ev.data.u64 = kListenId;
  ::epoll_ctl(epollFd_, EPOLL_CTL_ADD, listenFd_, &ev);
  return ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(bound).sin6_port
                                           : reinterpret_cast<sockaddr_in&>(bound).sin_port);
}

// The write ends a sleeping epoll_wait at once; without it the loop would notice the flag only
// when its timeout ran out.
void HttpServer::stop() {
  stopping_ = true;
  if (wakeFd_ >= 0) {
    uint64_t one = 1;
    [[maybe_unused]] ssize_t n = ::write(wakeFd_, &one, sizeof one);
  }
}

void HttpServer::run() {
  if (listenFd_ < 0) return;
  {
    std::lock_guard<std::mutex> l(mutex_);
    workersStop_ = false;
  }
  std::vector<std::thread> workers;
  size_t index = 0;
  // The index runs on across lanes: with lanes {8, 2}, lane 0 has workers 0 to 7 and lane 1 has 8
  // and 9. A lane configured as 0 still gets one worker, or its jobs would never be taken.
  for (size_t lane = 0; lane < options_.lanes.size(); ++lane)
    for (size_t i = 0; i < std::max<size_t>(1, options_.lanes[lane]); ++i, ++index)
      workers.emplace_back([this, lane, index] { work(lane, index); });
  std::vector<epoll_event> events(256);
  auto nextSweep = Clock::now();
  while (!stopping_) {
    // The timeout lets deadlines be swept even when no socket has anything to report.
    const int n = ::epoll_wait(epollFd_, events.data(), int(events.size()), 50);
    if (n < 0 && errno != EINTR) break;
    for (int i = 0; i < n; ++i) {
      const uint64_t id = events[i].data.u64;
      if (id == kListenId)
        accept();
      else if (id == kWakeId)
        takeDone();
      else
        onEvent(id, events[i].events);
    }
    if (Clock::now() >= nextSweep) {
      sweep();
      nextSweep = Clock::now() + std::chrono::milliseconds(50);
    }
  }
  {
    // Queued requests are dropped here, while handlers already running finish because join() waits
    // for them; their answers are discarded with done_ below.
    std::lock_guard<std::mutex> l(mutex_);
    workersStop_ = true;
    for (auto& q : jobs_) q.clear();
  }
  for (auto& r : ready_) r.notify_all();
  for (auto& w : workers) w.join();
  // Ids are collected first because close() erases from connections_, which would break a loop
  // running over it.
  std::vector<uint64_t> ids;
  for (auto& [id, c] : connections_) ids.push_back(id);
  for (uint64_t id : ids) close(id);
  std::lock_guard<std::mutex> l(mutex_);
  done_.clear();
}

void HttpServer::work(size_t lane, size_t index) {
  const auto b = options_.batches.find(lane);
  // Batches need both a batch handler and an entry for this lane; otherwise, or with a size of 1,
  // requests go one by one to handler_.
  const size_t most = batch_ && b != options_.batches.end() ? std::max<size_t>(1, b->second) : 1;
  for (;;) {
    std::vector<uint64_t> ids;
    std::vector<HttpRequest> requests;
    {
      std::unique_lock<std::mutex> l(mutex_);
      ready_[lane].wait(l, [this, lane] { return workersStop_ || !jobs_[lane].empty(); });
      if (workersStop_) return;
      // Takes what is queued now and never waits for a full batch: with a size of 64 and three
      // jobs queued, three are answered together.
      while (!jobs_[lane].empty() && requests.size() < most) {
        ids.push_back(jobs_[lane].front().id);
        requests.push_back(std::move(jobs_[lane].front().request));
        jobs_[lane].pop_front();
      }
    }
    for (HttpRequest& r : requests) r.worker = index;
    std::vector<HttpAnswer> answers;
    try {
      if (most > 1) {
        answers = batch_(requests);
      } else {
        answers.push_back(handler_(requests.front()));
      }
    } catch (const std::exception&) {
      answers.clear();
    }
    // Answers are matched to connections by position, so a wrong count makes the whole batch
    // unusable. A caught exception ends here too, as its cleared list is shorter than the
    // requests, and every client of the batch gets a 503.
    if (answers.size() != requests.size()) {
      HttpAnswer failed;
      failed.status = 503;
      failed.why = "internal error";
      answers.assign(requests.size(), failed);
    }
    {
      std::lock_guard<std::mutex> l(mutex_);
      for (size_t i = 0; i < ids.size(); ++i) done_.push_back({ids[i], std::move(answers[i])});
    }
    // Written after the answers are in done_, so the loop finds them when it wakes. Several writes
    // may merge into one wake, which is enough because takeDone() takes the whole list.
    uint64_t one = 1;
    [[maybe_unused]] ssize_t n = ::write(wakeFd_, &one, sizeof one);
  }
}

void HttpServer::accept() {
  for (;;) {
    sockaddr_storage peer{};
    socklen_t len = sizeof peer;
    const int fd = ::accept4(listenFd_, reinterpret_cast<sockaddr*>(&peer), &len, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) return;  // EAGAIN, or out of descriptors until some close
    const std::string address = addressText(peer);
    if (perAddress_[address] >= options_.connectionsPerAddress || connections_.size() >= connectionsMax_) {
      static const char kFull[] = "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
      [[maybe_unused]] ssize_t n = ::send(fd, kFull, sizeof kFull - 1, MSG_NOSIGNAL);
      ::close(fd);
      // Looking the address up above created a zero entry if there was none; it is removed so that
      // the map holds only addresses with open connections.
      if (perAddress_[address] == 0) perAddress_.erase(address);
      HttpRequest r;
      r.address = address;
      HttpAnswer a;
      a.status = 503;
      a.why = "connections from one address";
      if (log_) log_(r, a, 0);
      continue;
    }
    int yes = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    auto c = std::make_unique<Connection>();
    c->id = nextId_++;
    c->fd = fd;
    c->address = address;
    // Covers a client that connects and sends nothing; the first bytes replace it with the request
    // deadline.
    c->deadline = Clock::now() + options_.idle;
    ++perAddress_[address];
    epoll_event ev{};
    ev.events = c->events = EPOLLIN;
    ev.data.u64 = c->id;
    if (::epoll_ctl(epollFd_, EPOLL_CTL_ADD, fd, &ev) != 0) {
      ::close(fd);
      if (--perAddress_[address] == 0) perAddress_.erase(address);
      continue;
    }
    connections_.emplace(c->id, std::move(c));
  }
}

// Brings what epoll watches in line with the connection's state. Reading stops after the end of
// the stream, which would otherwise be reported as readable again and again, and while the buffer
// is full, so that a client sending too far ahead is held back by TCP.
void HttpServer::watch(Connection& c) {
  // One byte more than the largest request allowed: 16384 + 65536 + 1 = 81921 with the default
  // limits. A single read may carry the buffer past it, by less than the size of buf.
  const size_t cap = options_.limits.headBytes + options_.limits.bodyBytes + 1;
  uint32_t want = 0;
  if (!c.eof && (c.stage == Connection::Stage::Lingering || c.in.size() < cap)) want |= EPOLLIN;
  if (c.sent < c.out.size()) want |= EPOLLOUT;
  if (want == c.events) return;
  epoll_event ev{};
  ev.events = want;
  ev.data.u64 = c.id;
  ::epoll_ctl(epollFd_, EPOLL_CTL_MOD, c.fd, &ev);
  c.events = want;
}

void HttpServer::onEvent(uint64_t id, uint32_t events) {
  auto it = connections_.find(id);
  // An earlier event of the same epoll_wait round may have closed this connection.
  if (it == connections_.end()) return;
  Connection& c = *it->second;
  // An error or hang-up that comes with readable data goes on to readFrom(), which takes that data
  // before it meets the end or the error.
  if (events & (EPOLLERR | EPOLLHUP) && !(events & EPOLLIN)) {
    close(id);
    return;
  }
  if (events & EPOLLOUT) {
    flush(c);
    // flush() may have closed the connection, leaving c dangling; hence the lookup by id here and
    // after similar calls elsewhere.
    if (!connections_.count(id)) return;
  }
  if (events & EPOLLIN) readFrom(c);
}

void HttpServer::readFrom(Connection& c) {
  const uint64_t id = c.id;
  const size_t cap = options_.limits.headBytes + options_.limits.bodyBytes + 1;
  char buf[16384];
  for (;;) {
    if (c.stage != Connection::Stage::Lingering && c.in.size() >= cap) break;
    const ssize_t n = ::recv(c.fd, buf, sizeof buf, 0);
    if (n > 0) {
      if (c.stage == Connection::Stage::Lingering) continue;  // dropped
      // The deadline is set by the first bytes and not moved by later ones, so sending slowly does
      // not buy more time.
      if (c.stage == Connection::Stage::Waiting) {
        c.stage = Connection::Stage::Receiving;
        c.deadline = Clock::now() + options_.request;
      }
      c.in.append(buf, size_t(n));
      continue;
    }
    if (n == 0) {
      // Not closed at once: the client may have shut down only its sending side and still be
      // waiting for the answer to a complete request.
      c.eof = true;
      break;
    }
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) break;
    close(id);
    return;
  }
  if (c.stage == Connection::Stage::Lingering) {
    if (c.eof) close(id);
    return;
  }
  advance(c);
  if (connections_.count(id)) watch(c);
}

// Takes the next request off what was received, when the one before it is answered.
void HttpServer::advance(Connection& c) {
  // One request at a time is in hand, so pipelined answers leave in the order of their requests.
  // Bytes of later requests stay in c.in until flush() has sent the current answer and calls this
  // again.
  if (c.stage == Connection::Stage::Working || c.stage == Connection::Stage::Lingering || c.sent < c.out.size())
    return;
  if (!c.haveHead) {
    if (c.in.empty()) {
      if (c.eof) close(c.id);
      return;
    }
    if (c.stage == Connection::Stage::Waiting) {
      // Bytes of the next pipelined request were already here.
      c.stage = Connection::Stage::Receiving;
      c.deadline = Clock::now() + options_.request;
    }
    HttpHead head = parseHttpHead(c.in, options_.limits);
    if (head.state == HttpHead::State::Incomplete) {
      if (c.eof) close(c.id);
      return;
    }
    c.head = std::move(head);
    c.headAt = Clock::now();
    if (c.head.state == HttpHead::State::Refused) {
      refuse(c, c.head.why.c_str());
      return;
    }
    // The parsed head holds its own copies of the text, so its bytes can go; what follows is the
    // body and perhaps further requests.
    c.in.erase(0, c.head.headBytes);
    c.haveHead = true;
    // The interim answer is needed only while part of the body is missing; a client that has sent
    // it all is not waiting for permission.
    if (c.head.expectContinue && c.head.bodyBytes > c.in.size()) {
      const uint64_t id = c.id;
      send(c, "HTTP/1.1 100 Continue\r\n\r\n");
      // send() reaches flush(), which may call advance() again for this same request. If that call
      // closed the connection or queued the request, going on would use a dead reference or queue
      // it twice.
      if (!connections_.count(id) || !c.haveHead || c.stage == Connection::Stage::Working) return;
    }
  }
  // A body cut short by the end of the stream can never be completed, so the connection is closed
  // without an answer.
  if (c.in.size() < c.head.bodyBytes) {
    if (c.eof) close(c.id);
    return;
  }
  c.path = c.head.request.path;
  HttpRequest request = std::move(c.head.request);
  request.body = c.in.substr(0, c.head.bodyBytes);
  request.address = c.address;
  c.in.erase(0, c.head.bodyBytes);
  c.haveHead = false;
  c.closeAfterAnswer = !c.head.keepAlive;
  c.stage = Connection::Stage::Working;
  size_t lane = lane_ ? lane_(request) : 0;
  if (lane >= jobs_.size()) lane = 0;
  {
    std::lock_guard<std::mutex> l(mutex_);
    // The job carries the id and the request itself, never a pointer to the Connection, which the
    // loop may destroy while a worker is busy.
    jobs_[lane].push_back({c.id, std::move(request)});
  }
  ready_[lane].notify_one();
}

// Adds to bytes still unsent rather than replacing them, so an answer follows a half-sent "100
// Continue". The connection may be gone on return.
void HttpServer::send(Connection& c, std::string bytes) {
  if (c.sent == c.out.size()) {
    c.out = std::move(bytes);
    c.sent = 0;
  } else {
    c.out += bytes;
  }
  flush(c);
}

void HttpServer::flush(Connection& c) {
  while (c.sent < c.out.size()) {
    // MSG_NOSIGNAL turns a write to a closed peer into an error return; the default SIGPIPE would
    // end the process.
    const ssize_t n = ::send(c.fd, c.out.data() + c.sent, c.out.size() - c.sent, MSG_NOSIGNAL);
    if (n > 0) {
      c.sent += size_t(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // Set once for each blocked output, not at each partial write, so a slowly reading client
      // cannot extend it. Taking the minimum keeps an earlier deadline, such as the linger time of
      // a refusal.
      if (!c.writeDeadline && c.stage != Connection::Stage::Working) {
        c.writeDeadline = true;
        c.deadline = std::min(c.deadline, Clock::now() + options_.write);
      }
      watch(c);
      return;
    }
    close(c.id);
    return;
  }
  c.out.clear();
  c.sent = 0;
  c.writeDeadline = false;
  if (c.stage == Connection::Stage::Lingering) {
    // The answer is out: the client may go on sending, but is told nothing more.
    ::shutdown(c.fd, SHUT_WR);
    watch(c);
    return;
  }
  if (c.stage == Connection::Stage::Waiting || c.stage == Connection::Stage::Receiving) {
    // An answer is out (the next request may have begun to arrive meanwhile).
    if (c.closeAfterAnswer) {
      close(c.id);
      return;
    }
    // The next pipelined request, if it is here already.
    const uint64_t id = c.id;
    advance(c);
    if (!connections_.count(id)) return;
  }
  watch(c);
}

// Logs and answers a request that never reaches a worker. The stage changes before send(), because
// flush() acts on it once the bytes are out: Lingering shuts down the sending side instead of
// looking for a next request.
void HttpServer::refuse(Connection& c, const char* why) {
  HttpAnswer a;
  a.status = 503;
  a.why = why;
  HttpRequest r = c.head.request;
  r.address = c.address;
  if (log_) log_(r, a, 0);
  c.stage = Connection::Stage::Lingering;
  c.deadline = Clock::now() + kLinger;
  c.in.clear();
  c.in.shrink_to_fit();
  const uint64_t id = c.id;
  send(c, serialize(a, true));
  if (connections_.count(id)) watch(c);
}

// Sends a worker's answer and readies the connection for its next request, on the loop's thread.
void HttpServer::finished(Connection& c, HttpAnswer answer) {
  // Only 200, 404 and 503 leave the server, each 404 and 503 with an empty body.
  if (answer.status != 200 && answer.status != 404) answer.status = 503;
  if (answer.status != 200) {
    answer.body.clear();
    answer.contentType.clear();
    answer.headers.clear();
  }
  if (log_) {
    HttpRequest logged;
    logged.path = std::move(c.path);
    logged.address = c.address;
    log_(logged, answer, std::chrono::duration<double, std::milli>(Clock::now() - c.headAt).count());
  }
  // Must come before send(): flush() closes the connection or starts the next pipelined request
  // only in Waiting or Receiving, so a connection left in Working would stall.
  c.stage = Connection::Stage::Waiting;
  c.deadline = Clock::now() + options_.idle;
  const bool closing = c.closeAfterAnswer;
  const uint64_t id = c.id;
  send(c, serialize(answer, closing));
  if (connections_.count(id)) watch(c);
}

void HttpServer::takeDone() {
  uint64_t count = 0;
  // Resets the counter before the list is taken. An answer added after the swap brings a write of
  // its own; in the opposite order its wake could be swallowed and the answer left lying.
  [[maybe_unused]] ssize_t n = ::read(wakeFd_, &count, sizeof count);
  std::vector<Done> done;
  {
    std::lock_guard<std::mutex> l(mutex_);
    done.swap(done_);
  }
  for (Done& d : done) {
    auto it = connections_.find(d.id);
    if (it == connections_.end()) continue;  // the client went away meanwhile
    finished(*it->second, std::move(d.answer));
  }
}

// Closes connections past their deadline. Those in Working are passed over, so a slow handler does
// not cost the client its answer.
void HttpServer::sweep() {
  const auto now = Clock::now();
  std::vector<uint64_t> late;
  for (auto& [id, c] : connections_)
    if (c->stage != Connection::Stage::Working && now >= c->deadline) late.push_back(id);
  for (uint64_t id : late) close(id);
}

// Releases the descriptor, the address's count and the Connection together, so any reference to it
// is dead afterwards. An id that is already gone is ignored.
void HttpServer::close(uint64_t id) {
  auto it = connections_.find(id);
  if (it == connections_.end()) return;
  Connection& c = *it->second;
  ::epoll_ctl(epollFd_, EPOLL_CTL_DEL, c.fd, nullptr);
  ::close(c.fd);
  if (auto a = perAddress_.find(c.address); a != perAddress_.end() && --a->second == 0) perAddress_.erase(a);
  connections_.erase(it);
}

}  // namespace zen::server
