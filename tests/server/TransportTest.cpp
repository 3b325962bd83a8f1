// The game server's transport against hostile clients: raw sockets on loopback, so that a
// test can send what no HTTP library would (a trickle, a flood, a pipeline, a lie in
// Content-Length) and from other loopback addresses than 127.0.0.1.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/Registration.h"
#include "support/TestServer.h"

namespace zen {
namespace {

using test::TestServer;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A socket from `from` (any 127.x.y.z) to the server, closed with the object.
class Socket {
 public:
  Socket(int port, const char* from = "127.0.0.1") {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    ::inet_pton(AF_INET, from, &local.sin_addr);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(uint16_t(port));
    ::inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
  }
  ~Socket() { ::close(fd_); }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;

  bool connected() const { return connected_; }
  bool send(const std::string& bytes) {
    size_t at = 0;
    while (at < bytes.size()) {
      ssize_t n = ::send(fd_, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
      if (n <= 0) return false;
      at += size_t(n);
    }
    return true;
  }
  // Waits up to `limit` for bytes; appends them. False at end of stream or on an error.
  bool receive(std::string& into, std::chrono::milliseconds limit) {
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, int(limit.count())) <= 0) return true;
    char buf[65536];
    ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
    if (n <= 0) return false;
    into.append(buf, size_t(n));
    return true;
  }
  // Whether the server has closed its side (within `limit`), reading what comes first.
  bool closedWithin(std::chrono::milliseconds limit) {
    std::string ignored;
    const auto end = Clock::now() + limit;
    while (Clock::now() < end)
      if (!receive(ignored, 50ms)) return true;
    return false;
  }
  bool readable() const {
    pollfd p{fd_, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0;
  }

 private:
  int fd_ = -1;
  bool connected_ = false;
};

struct Answer {
  int status = 0;
  std::string body;
};

// Splits what arrived into answers (each with a Content-Length, as this server sends them).
std::vector<Answer> answersIn(const std::string& bytes) {
  std::vector<Answer> out;
  size_t at = 0;
  while (at < bytes.size()) {
    const size_t headEnd = bytes.find("\r\n\r\n", at);
    if (headEnd == std::string::npos) break;
    const std::string head = bytes.substr(at, headEnd - at);
    Answer a;
    a.status = std::atoi(head.c_str() + head.find(' ') + 1);
    size_t length = 0;
    if (auto p = head.find("Content-Length: "); p != std::string::npos) length = std::stoul(head.substr(p + 16));
    if (headEnd + 4 + length > bytes.size()) break;
    a.body = bytes.substr(headEnd + 4, length);
    out.push_back(a);
    at = headEnd + 4 + length;
  }
  return out;
}

// Reads until `count` answers arrived, the stream ended or `limit` passed.
std::vector<Answer> readAnswers(Socket& s, size_t count, std::chrono::milliseconds limit = 5000ms) {
  std::string bytes;
  const auto end = Clock::now() + limit;
  while (Clock::now() < end && answersIn(bytes).size() < count)
    if (!s.receive(bytes, 50ms)) break;
  return answersIn(bytes);
}

std::string post(const std::string& script, const std::string& body, const std::string& extra = "") {
  return "POST /app_game/zenfall/var135/" + script + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extra +
         "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\n\r\n" + body;
}

std::string registration(int64_t sid, int64_t score) {
  return UrlCodec::encodeForm(
      test::Registration{.sid = sid, .name = "p" + std::to_string(sid), .score = score, .runs = 1}.form());
}

int64_t memoryKb(pid_t pid, const char* field) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(field, 0) == 0) return std::atoll(line.c_str() + std::string(field).size());
  return -1;
}

// 100 idle sockets, 50 that trickle a head and 50 that trickle a body, a byte every 200 ms,
// all from one other address: a normal client is answered within a second all the while,
// and every slow socket is closed once its whole request is overdue, trickle or not.
TEST(ServerTransport, SlowAndIdleClientsStarveNoOne) {
  TestServer server(TestServer::Options{0, 1000});
  ASSERT_TRUE(server.running());
  std::vector<std::unique_ptr<Socket>> slow;
  for (int i = 0; i < 200; ++i) {
    slow.push_back(std::make_unique<Socket>(server.port(), "127.0.0.2"));
    ASSERT_TRUE(slow.back()->connected()) << i;
    if (i >= 100 && i < 150) slow.back()->send("POST /app_game/zenfall/var135/Info.php HTTP/1.1\r\nHost: x");
    if (i >= 150) slow.back()->send(post("langaMail.php", std::string(100, 'a')).substr(0, 150));
  }
  std::atomic<bool> trickling{true};
  std::thread trickle([&] {
    while (trickling) {
      for (int i = 100; i < 200; ++i) slow[i]->send("a");
      std::this_thread::sleep_for(200ms);
    }
  });
  const auto start = Clock::now();
  for (int i = 0; i < 3; ++i) {
    Socket normal(server.port());
    ASSERT_TRUE(normal.send(post("Info.php", "sid=1")));
    auto a = readAnswers(normal, 1, 1000ms);
    ASSERT_EQ(a.size(), 1u) << "request " << i << " not answered within a second";
    EXPECT_EQ(a[0].status, 200);
    std::this_thread::sleep_for(300ms);
  }
  size_t open = 0;
  for (auto& s : slow)
    if (!s->closedWithin(std::chrono::duration_cast<std::chrono::milliseconds>(start + 8s - Clock::now()))) ++open;
  trickling = false;
  trickle.join();
  EXPECT_EQ(open, 0u) << "slow sockets still open 8 s on";
  EXPECT_EQ(server.rows("SELECT count(*) FROM corrections")[0][0], "0");
}

// An address holds at most its share of connections; the next is told 503 at once, and
// other addresses are not affected.
TEST(ServerTransport, ConnectionsPerAddressAreCapped) {
  TestServer server(TestServer::Options{0, 8});
  ASSERT_TRUE(server.running());
  std::vector<std::unique_ptr<Socket>> held;
  for (int i = 0; i < 8; ++i) held.push_back(std::make_unique<Socket>(server.port(), "127.0.0.3"));
  std::this_thread::sleep_for(100ms);
  Socket over(server.port(), "127.0.0.3");
  auto refused = readAnswers(over, 1, 2000ms);
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].status, 503);
  EXPECT_EQ(server.post("Info.php", "").status, 200);
  // A connection given back makes room again.
  held.pop_back();
  std::this_thread::sleep_for(200ms);
  Socket again(server.port(), "127.0.0.3");
  ASSERT_TRUE(again.send(post("Info.php", "")));
  auto a = readAnswers(again, 1);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].status, 200);
}

// Heads over their limits are refused with 503 as they arrive, without the server keeping
// what was sent: its peak memory does not follow a 64 MiB flood.
TEST(ServerTransport, HeadsOverTheirLimitsAre503AndCostNoMemory) {
  TestServer server;
  ASSERT_TRUE(server.running());
  std::string lines;
  for (int i = 0; i < 65; ++i) lines += "X-a: b\r\n";
  std::string flood;
  for (int i = 0; i < 8192; ++i) flood += "X-a: b\r\n";  // 64 KiB a piece
  struct Case {
    const char* what;
    std::string head;
    size_t repeat;  // times `head` is sent after the request line, while the answer is awaited
  } cases[] = {
      {"65 header lines", lines + "\r\n", 1},
      {"one header of 20 KiB", "X-a: " + std::string(20 * 1024, 'b') + "\r\n\r\n", 1},
      {"64 MiB of header lines", flood, 1024},
  };
  const int64_t before = memoryKb(server.pid(), "VmRSS:");
  for (const Case& c : cases) {
    Socket s(server.port());
    ASSERT_TRUE(s.send("GET /app_ad/house/leaderboard.html HTTP/1.1\r\nHost: x\r\n"));
    for (size_t i = 0; i < c.repeat && !s.readable(); ++i)
      if (!s.send(c.head)) break;
    auto a = readAnswers(s, 1);
    ASSERT_EQ(a.size(), 1u) << c.what;
    EXPECT_EQ(a[0].status, 503) << c.what;
    EXPECT_TRUE(a[0].body.empty()) << c.what;
  }
  // A head just within the limits is answered.
  std::string within;
  for (int i = 0; i < 60; ++i) within += "X-a: b\r\n";
  Socket ok(server.port());
  ok.send("GET /app_ad/house/leaderboard.html HTTP/1.1\r\nHost: x\r\n" + within + "\r\n");
  auto a = readAnswers(ok, 1);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].status, 200);
  const int64_t peak = memoryKb(server.pid(), "VmHWM:");
  EXPECT_LT(peak - before, 32 * 1024) << "peak " << peak << " kB from " << before << " kB";
}

// Pipelined requests are each answered, in the order sent; a "Connection: close" among them
// is the last one answered and nothing after it is stored.
TEST(ServerTransport, PipelinedRequestsAreAnsweredInOrder) {
  TestServer server;
  ASSERT_TRUE(server.running());
  std::string pipeline;
  for (int i = 0; i < 10; ++i) {
    pipeline += post("S1Write.php", registration(100 + i, 10 + i));
    if (i < 4) pipeline += post("Info.php", "sid=1");
  }
  Socket s(server.port());
  ASSERT_TRUE(s.send(pipeline));
  auto answers = readAnswers(s, 14);
  ASSERT_EQ(answers.size(), 14u);
  for (size_t i = 0; i < answers.size(); ++i) {
    EXPECT_EQ(answers[i].status, 200) << i;
    // Registrations and notices alternate for the first eight.
    const bool info = i < 8 && i % 2 == 1;
    EXPECT_EQ(answers[i].body, info ? "InfoOn=0" : "ok=1") << i;
  }
  EXPECT_EQ(server.rows("SELECT count(*) FROM rank_best WHERE period = -1")[0][0], "10");

  Socket closing(server.port());
  ASSERT_TRUE(closing.send(post("langaMail.php", "subject=a&message=1") +
                           post("langaMail.php", "subject=a&message=2", "Connection: close\r\n") +
                           post("langaMail.php", "subject=a&message=3")));
  auto two = readAnswers(closing, 3);
  EXPECT_EQ(two.size(), 2u);
  EXPECT_TRUE(closing.closedWithin(2000ms));
  EXPECT_EQ(server.rows("SELECT group_concat(message) FROM corrections")[0][0], "1,2");
}

// A client that asks before sending its body (as curl does for large ones) is told to go on,
// and answered; one whose body is over the limit is told 503 instead, before it sends it.
TEST(ServerTransport, ExpectContinue) {
  TestServer server;
  ASSERT_TRUE(server.running());
  const std::string body = "subject=a&message=b";
  Socket s(server.port());
  ASSERT_TRUE(s.send("POST /app_game/zenfall/var135/langaMail.php HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: " +
                     std::to_string(body.size()) + "\r\n\r\n"));
  auto interim = readAnswers(s, 1);
  ASSERT_EQ(interim.size(), 1u);
  EXPECT_EQ(interim[0].status, 100);
  ASSERT_TRUE(s.send(body));
  auto a = readAnswers(s, 1);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].status, 200);

  Socket big(server.port());
  ASSERT_TRUE(big.send("POST /app_game/zenfall/var135/langaMail.php HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 70000\r\n\r\n"));
  auto refused = readAnswers(big, 1);
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].status, 503);
  EXPECT_EQ(server.rows("SELECT count(*) FROM corrections")[0][0], "1");
}

// Registrations that arrive together are stored together; one refused among them leaves the
// others, and each gets its own answer.
TEST(ServerTransport, WritesArrivingTogetherAreEachAnswered) {
  TestServer server;
  ASSERT_TRUE(server.running());
  std::vector<std::unique_ptr<Socket>> clients;
  for (int i = 0; i < 40; ++i) clients.push_back(std::make_unique<Socket>(server.port()));
  for (int i = 0; i < 40; ++i) {
    // Every fourth one has no name and is refused.
    std::string body = registration(500 + i, 100 + i);
    if (i % 4 == 0) body = body.substr(body.find("&s_score"));
    ASSERT_TRUE(clients[i]->send(post("S1Write.php", body)));
  }
  for (int i = 0; i < 40; ++i) {
    auto a = readAnswers(*clients[i], 1);
    ASSERT_EQ(a.size(), 1u) << i;
    EXPECT_EQ(a[0].status, i % 4 == 0 ? 503 : 200) << i;
  }
  EXPECT_EQ(server.rows("SELECT count(*), min(sid) % 4, sum(sid % 4 = 0) FROM rank_best WHERE period = -1")[0],
            (std::vector<std::string>{"30", "1", "0"}));
  EXPECT_EQ(server.rows("SELECT count(*) FROM rank_registrations")[0][0], "30");
}

// Range is not something this server does: the whole answer, 200, and the request done.
TEST(ServerTransport, RangeIsIgnored) {
  TestServer server;
  ASSERT_TRUE(server.running());
  ASSERT_EQ(server.post("S1Write.php", registration(7, 500)).status, 200);
  const std::string range = "Range: bytes=0-3\r\n";
  Socket s(server.port());
  ASSERT_TRUE(s.send(post("langaMail.php", "subject=a&message=b", "Range: bytes=100-200\r\n") +
                     post("S1ReadAll.php", "startlimit=0&sid=7", range) +
                     "GET /app_ad/house/leaderboard.html HTTP/1.1\r\nHost: x\r\n" + range + "\r\n"));
  auto a = readAnswers(s, 3);
  ASSERT_EQ(a.size(), 3u);
  for (const auto& x : a) EXPECT_EQ(x.status, 200);
  EXPECT_EQ(a[0].body, "ok=1");
  EXPECT_NE(a[1].body.find("sname0=p7"), std::string::npos) << a[1].body;
  EXPECT_GT(a[2].body.size(), 4u);
  EXPECT_EQ(server.rows("SELECT count(*) FROM corrections")[0][0], "1");
}

// One body limit, 64 KiB, whatever the content type; a body announced over it is refused at
// once, not waited for; what the server cannot read is 503, never another status.
TEST(ServerTransport, OneBodyLimitAndOnlyItsOwnStatuses) {
  TestServer server;
  ASSERT_TRUE(server.running());
  const std::string form = "subject=a&message=b&pad=";
  auto padded = [&](size_t total) { return form + std::string(total - form.size(), 'p'); };
  struct Case {
    const char* what;
    std::string request;
    int status;
  } cases[] = {
      {"form body of 10,000 bytes", post("langaMail.php", padded(10000)), 200},
      {"form body of 64 KiB", post("langaMail.php", padded(64 * 1024)), 200},
      {"form body of 64 KiB + 1", post("langaMail.php", padded(64 * 1024 + 1)), 503},
      {"plain text of 64 KiB + 1",
       "POST /app_game/zenfall/var135/langaMail.php HTTP/1.1\r\nContent-Type: text/plain\r\nContent-Length: 65537\r\n\r\n" +
           padded(64 * 1024 + 1),
       503},
      {"ten gigabytes announced, none sent",
       "POST /app_game/zenfall/var135/langaMail.php HTTP/1.1\r\nContent-Length: 10000000000\r\n\r\n", 503},
      {"a chunked body", "POST /app_game/zenfall/var135/Info.php HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
       503},
      {"HTTP/2 on a plain socket", "GET / HTTP/2.0\r\n\r\n", 503},
      {"not HTTP", "hello\r\n\r\n", 503},
      {"a folded header line", "GET / HTTP/1.1\r\nX-a: b\r\n c\r\n\r\n", 503},
      {"nothing there", "GET /index.html HTTP/1.1\r\n\r\n", 404},
  };
  for (const Case& c : cases) {
    Socket s(server.port());
    ASSERT_TRUE(s.send(c.request)) << c.what;
    auto a = readAnswers(s, 1, 1000ms);
    ASSERT_EQ(a.size(), 1u) << c.what;
    EXPECT_EQ(a[0].status, c.status) << c.what;
  }
  EXPECT_EQ(server.rows("SELECT count(*) FROM corrections")[0][0], "2");
}

}  // namespace
}  // namespace zen
