#include "platform/net/CurlHttpClient.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/base/TickHooks.h"
#include "platform/base/Trace.h"

namespace zen {
namespace {

using namespace std::chrono_literals;

// A real server on loopback with a few scripts of its own.
class LoopbackServer {
 public:
  LoopbackServer() {
    server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      // Sends each posted field back under "got_" + name, as a game script answers.
      auto vars = UrlCodec::decodeForm(req.body);
      UrlVariables out;
      if (vars)
        for (auto& [n, v] : vars->entries()) out.set("got_" + n, v);
      out.set("contentType", req.get_header_value("Content-Type"));
      res.set_content(UrlCodec::encodeForm(out), "text/plain");
    });
    server.Post(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      res.status = std::stoi(req.matches[1]);
      res.set_content("<html>nope</html>", "text/html");
    });
    server.Post("/slow", [](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(1200ms);
      res.set_content("late=1", "text/plain");
    });
    server.Post("/huge", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(CurlHttpClient::kMaxReplyBytes + 10, 'x'), "text/plain");
    });
    server.Post("/redirect-file", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("file:///etc/passwd");
    });
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(1ms);
  }
  ~LoopbackServer() {
    server.stop();
    thread.join();
  }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

  httplib::Server server;
  int port = 0;
  std::thread thread;
};

// A loopback port that nothing listens on: bound once to learn a free number, then closed.
int unusedPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(fd);
  return ntohs(a.sin_port);
}

// A loopback peer that answers the first request on each connection with fixed bytes, whatever
// they are, and hangs up: a server that does not speak HTTP.
class RawReplyServer {
 public:
  explicit RawReplyServer(std::string reply) : reply_(std::move(reply)) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd_, 4);
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] {
      int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) return;
      char buf[4096];
      // The request's head and its short body arrive together on loopback.
      (void)::recv(c, buf, sizeof buf, 0);
      (void)::send(c, reply_.data(), reply_.size(), MSG_NOSIGNAL);
      ::shutdown(c, SHUT_RDWR);
      ::close(c);
    });
  }
  ~RawReplyServer() {
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    thread_.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/x"; }

 private:
  std::string reply_;
  int fd_ = -1;
  int port_ = 0;
  std::thread thread_;
};

class CurlHttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override { Trace::setSink([this](const std::string& l) { trace.push_back(l); }); }
  void TearDown() override { Trace::setSink(nullptr); }

  // Ticks the frame loop's hooks until the client has nothing left, as the game would.
  void runUntilIdle(CurlHttpClient& c, std::chrono::milliseconds limit = 5000ms) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (c.pendingCount() > 0 && std::chrono::steady_clock::now() < end) {
      TickHooks::runAll();
      std::this_thread::sleep_for(2ms);
    }
  }
  HttpReply postAndWait(CurlHttpClient& c, HttpRequest req) {
    HttpReply got;
    int calls = 0;
    auto id = c.post(req, [&](const HttpReply& r) {
      got = r;
      ++calls;
    });
    runUntilIdle(c);
    EXPECT_EQ(calls, 1) << req.url;
    c.cancel(id);  // a request still open must not call back into this frame later
    return got;
  }

  std::vector<std::string> trace;
};

TEST_F(CurlHttpClientTest, PostsFormVariablesAndDecodesTheReply) {
  LoopbackServer srv;
  CurlHttpClient client;
  HttpReply r = postAndWait(client, {srv.url("/echo"), {{"sid", "42"}, {"s_name", "名無し & co=1%"}}});
  ASSERT_EQ(r.outcome, HttpOutcome::Completed);
  EXPECT_EQ(r.status, 200);
  ASSERT_TRUE(r.variables);
  EXPECT_EQ(r.variables->get("got_sid"), "42");
  EXPECT_EQ(r.variables->get("got_s_name"), "名無し & co=1%");
  EXPECT_EQ(r.variables->get("contentType"), "application/x-www-form-urlencoded");
}

TEST_F(CurlHttpClientTest, RepliesArriveOnlyBetweenFrames) {
  LoopbackServer srv;
  CurlHttpClient client;
  bool called = false;
  client.post({srv.url("/echo"), {}}, [&](const HttpReply&) { called = true; });
  std::this_thread::sleep_for(100ms);
  EXPECT_FALSE(called);  // nothing happens outside a tick
  runUntilIdle(client);
  EXPECT_TRUE(called);
}

TEST_F(CurlHttpClientTest, StatusCodesReachTheCaller) {
  LoopbackServer srv;
  CurlHttpClient client;
  for (int status : {404, 503, 500, 201}) {
    SCOPED_TRACE(status);
    HttpReply r = postAndWait(client, {srv.url("/status/" + std::to_string(status)), {}});
    EXPECT_EQ(r.outcome, HttpOutcome::Completed);
    EXPECT_EQ(r.status, status);
    EXPECT_FALSE(r.variables);  // an HTML page is not a variables reply
  }
}

TEST_F(CurlHttpClientTest, FailuresEndInTheirOwnPaths) {
  LoopbackServer srv;
  CurlHttpClient client;

  // A slow server and a short timeout: a transport error, not a hang.
  auto start = std::chrono::steady_clock::now();
  HttpReply slow = postAndWait(client, {srv.url("/slow"), {}, 0.3});
  EXPECT_EQ(slow.outcome, HttpOutcome::TransportError);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1100ms);

  // Nobody listening.
  int closedPort = unusedPort();
  HttpReply refused = postAndWait(client, {"http://127.0.0.1:" + std::to_string(closedPort) + "/x", {}});
  EXPECT_EQ(refused.outcome, HttpOutcome::TransportError);
  EXPECT_EQ(refused.status, 0);

  EXPECT_EQ(postAndWait(client, {srv.url("/huge"), {}}).outcome, HttpOutcome::TransportError);
  EXPECT_EQ(postAndWait(client, {"file:///etc/passwd", {}}).outcome, HttpOutcome::SecurityError);
  EXPECT_EQ(postAndWait(client, {srv.url("/redirect-file"), {}}).outcome, HttpOutcome::SecurityError);
  EXPECT_FALSE(trace.empty());
}

// A peer that answers with something other than HTTP has failed to deliver a reply: a
// transport error, never a security refusal and never a reply.
TEST_F(CurlHttpClientTest, RepliesThatAreNotHttpAreTransportErrors) {
  const char* replies[] = {
      "garbage without any header\r\n\r\n",
      "ok=1",                                     // HTTP/0.9: a body with no status line
      "HTTP/1.1 abc OK\r\nContent-Length: 0\r\n\r\n",
      "HTTP/9.9 200 OK\r\nContent-Length: 4\r\n\r\nok=1",
      "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nshort",
      "\x16\x03\x01\x00\x05hello",                // a TLS record on a plain port
  };
  CurlHttpClient client;
  for (const char* reply : replies) {
    SCOPED_TRACE(reply);
    RawReplyServer peer(reply);
    HttpReply r = postAndWait(client, {peer.url(), {{"a", "1"}}, 3});
    EXPECT_EQ(r.outcome, HttpOutcome::TransportError) << r.errorText;
    EXPECT_FALSE(r.variables);
  }
}

TEST_F(CurlHttpClientTest, ACancelledRequestCallsNothing) {
  LoopbackServer srv;
  CurlHttpClient client;
  int calls = 0;
  auto id = client.post({srv.url("/slow"), {}}, [&](const HttpReply&) { ++calls; });
  auto bad = client.post({"ftp://example.invalid/", {}}, [&](const HttpReply&) { ++calls; });
  TickHooks::runAll();
  client.cancel(id);
  client.cancel(bad);
  EXPECT_EQ(client.pendingCount(), 0u);
  TickHooks::runAll();
  EXPECT_EQ(calls, 1);  // the refused request had already been answered at the first tick
}

TEST_F(CurlHttpClientTest, TlsProblemsAreSecurityRefusals) {
  CurlHttpClient client;
  // TLS spoken to a server that answers in plain HTTP: the handshake fails.
  LoopbackServer plain;
  std::string url = plain.url("/echo");
  url.replace(0, 4, "https");
  EXPECT_EQ(postAndWait(client, {url, {}}).outcome, HttpOutcome::SecurityError);

  // A server whose certificate nobody signed.
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("zen-tls-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string cert = (dir / "cert.pem").string(), key = (dir / "key.pem").string();
  std::string cmd = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout " + key +
                    " -out " + cert + " >/dev/null 2>&1";
  if (std::system(cmd.c_str()) != 0) {
    fs::remove_all(dir);
    GTEST_SKIP() << "no openssl tool to make a certificate";
  }
  {
    httplib::SSLServer tls(cert.c_str(), key.c_str());
    tls.Post("/echo", [](const httplib::Request&, httplib::Response& res) { res.set_content("a=1", "text/plain"); });
    int port = tls.bind_to_any_port("127.0.0.1");
    std::thread t([&] { tls.listen_after_bind(); });
    while (!tls.is_running()) std::this_thread::sleep_for(1ms);
    HttpReply r = postAndWait(client, {"https://127.0.0.1:" + std::to_string(port) + "/echo", {}});
    EXPECT_EQ(r.outcome, HttpOutcome::SecurityError) << r.errorText;
    EXPECT_EQ(r.status, 0);
    tls.stop();
    t.join();
  }
  fs::remove_all(dir);
}

TEST(CurlHttpClientClassify, TlsAndCertificateProblemsAreSecurityRefusals) {
  EXPECT_EQ(CurlHttpClient::classify(0), HttpOutcome::Completed);
  for (int code : {35, 58, 60, 77, 83, 90, 91})  // TLS handshake, certificate and CA errors
    EXPECT_EQ(CurlHttpClient::classify(code), HttpOutcome::SecurityError) << code;
  for (int code : {6, 7, 28, 52, 56})  // resolve, connect, timeout, empty reply, receive
    EXPECT_EQ(CurlHttpClient::classify(code), HttpOutcome::TransportError) << code;
}

}  // namespace
}  // namespace zen
