/*
 * Drives the game server from outside, mostly over HTTP and through its command line, and checks
 * replies, exit codes, log lines and stored rows. The fixture gives each test a server of its own;
 * `post` sends a form to a script, `command` runs an operator command against the same data, and
 * `rows` queries the database directly, so a test can compare what was answered with what was
 * kept. The command-line tests need no running server, and the rate-limit test starts its own with
 * a small limit. Status 200 means accepted, 503 a refused request and 404 a script or path that is
 * not there.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "ServerCli.h"
#include "support/TestServer.h"

namespace zen {
namespace {

using test::TestServer;

// Restarts one character after each hit, so overlapping matches count too: "aa" is found twice in
// "aaa".
int countOf(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
  return n;
}

// A body that does not decode becomes an empty set, so a later `get` finds no value and its
// comparison fails instead of an empty result being dereferenced.
UrlVariables replyOf(const TestServer::Reply& r) {
  auto v = UrlCodec::decodeForm(r.body);
  return v ? *v : UrlVariables{};
}

// Help and version end with 0, refused arguments with 2 and a reason on the error stream. Exit
// code 1 is kept apart from these: removing a notice that is not there gives it.
TEST(GameServerCli, HelpVersionAndRefusedArguments) {
  auto help = TestServer::runExecutable({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("--listen HOST:PORT"), std::string::npos);
  EXPECT_NE(help.out.find("notice add"), std::string::npos);

  auto version = TestServer::runExecutable({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, std::string("zenfall-server ") + ZEN_APP_VERSION + "\n");

  // Each inner list is one whole command line. Some are wrong by a bad value, others by stopping
  // too early, such as `--listen` without its address or `notice` without a subcommand.
  for (std::vector<std::string> bad : {std::vector<std::string>{"--bogus"}, {"--listen", "nowhere"}, {"--listen"},
                                       {"--rate-limit", "-1"}, {"--connections", "0"}, {"notice"},
                                       {"notice", "add", "--id", "x"}, {"rank"}, {"rank", "prune", "--older-than", "-1"},
                                       {"rank", "remove", "--board", "easy", "--id", "1"}}) {
    auto r = TestServer::runExecutable(bad);
    EXPECT_EQ(r.exitCode, 2) << bad[0];
    EXPECT_FALSE(r.err.empty()) << bad[0];
  }
}

// Calls the address parser directly, without a process. Port 0 and 65535 are the accepted ends of
// the range and 65536 is one too many; an IPv6 host needs its brackets closed and is returned
// without them.
TEST(GameServerCli, ListenAddresses) {
  struct Case {
    const char* text;
    bool ok;
    const char* host;
    int port;
  } cases[] = {
      {"127.0.0.1:8135", true, "127.0.0.1", 8135}, {"0.0.0.0:0", true, "0.0.0.0", 0},
      {"[::1]:9000", true, "::1", 9000},         {"localhost:65535", true, "localhost", 65535},
      {"127.0.0.1:65536", false, "", 0},         {"127.0.0.1:", false, "", 0},
      {":8135", false, "", 0},                   {"127.0.0.1:80x", false, "", 0},
      {"8135", false, "", 0},                    {"[::1:80", false, "", 0},
  };
  for (const Case& c : cases) {
    // Start values that no accepted case expects, so a parse that reports success without filling
    // in both outputs fails. For refused text only the return value is checked.
    std::string host = "unchanged";
    int port = -1;
    EXPECT_EQ(server::parseListen(c.text, host, port), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(host, c.host) << c.text;
      EXPECT_EQ(port, c.port) << c.text;
    }
  }
}

// GoogleTest builds a new fixture object for each test, so notices, corrections and log lines from
// one test are not seen by the next.
class GameServerTest : public ::testing::Test {
 protected:
  TestServer server;
  // A fatal failure here keeps the test body from running against a server that never came up; the
  // log says why.
  void SetUp() override { ASSERT_TRUE(server.running()) << server.log(); }
};

// A 200 is a promise that the row is already stored. The server is killed right after the last
// reply, so a write still held only in its memory would be missing from the count.
TEST_F(GameServerTest, DatabaseIsInWalModeAndAnsweredWritesSurviveAKill) {
  auto r = server.rows("PRAGMA journal_mode");
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0][0], "wal");
  // Messages are the numbers 0 to 19, so a complete table has 20 rows and a highest value of 19.
  for (int i = 0; i < 20; ++i)
    ASSERT_EQ(server.post("langaMail.php", UrlVariables{{"subject", "s"}, {"message", std::to_string(i)}}).status, 200);
  server.crash();
  // The cast makes `max` compare numbers: as text, "9" would sort above "19". The query also shows
  // that `rows` works with the server gone.
  EXPECT_EQ(server.rows("SELECT count(*), max(CAST(message AS INTEGER)) FROM corrections")[0],
            (std::vector<std::string>{"20", "19"}));
}

TEST_F(GameServerTest, CorrectionIsStoredWithTimeAndAddress) {
  // Mixes what encoding, line-end handling or SQL quoting could alter: a lone line feed, a CR LF
  // pair, Japanese text, `&`, `%`, quotes and an SQL statement. It has to come back byte for byte.
  std::string message = "ID : 123456\n・まちがい -> 正しい\r\nsecond line & 100% 'quoted'; DROP TABLE corrections;--";
  auto r = server.post("langaMail.php", UrlVariables{{"subject", "言語修正:1,en,en"}, {"message", message}});
  EXPECT_EQ(r.status, 200);
  auto rows = server.rows("SELECT subject, message, received_at, address FROM corrections");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][0], "言語修正:1,en,en");
  EXPECT_EQ(rows[0][1], message);
  // The time itself varies from run to run, so only its shape is checked: 20 characters ending in
  // Z.
  EXPECT_EQ(rows[0][2].size(), std::string("2026-01-01T00:00:00Z").size());
  EXPECT_EQ(rows[0][2].back(), 'Z');
  EXPECT_EQ(rows[0][3], "127.0.0.1");
}

// Whatever a request gets wrong, it is answered 404 or 503 and leaves no row behind.
TEST_F(GameServerTest, BadRequestsAreRefusedWithoutWriting) {
  // Exactly 2048 letters, the longest message accepted. The over-limit case adds one more "a" to
  // make 2049, and the same string without it is posted after the loop and must succeed.
  std::string okMessage = "message=" + UrlCodec::encode(std::string(2048, 'a'));
  struct Case {
    const char* what;
    std::string script;
    std::string body;
    int status;
  } cases[] = {
      {"unknown script", "S9Nothing.php", "a=1", 404},
      {"script name with a slash", "../langaMail.php", "subject=a&message=b", 404},
      {"undecodable body", "langaMail.php", "subject=%ZZ&message=b", 503},
      {"piece without '='", "langaMail.php", "subject&message=b", 503},
      {"invalid UTF-8", "langaMail.php", "subject=%C3%28&message=b", 503},
      {"NUL byte", "langaMail.php", "subject=a%00b&message=b", 503},
      {"missing message", "langaMail.php", "subject=a", 503},
      {"missing subject", "langaMail.php", "message=a", 503},
      {"message over its limit", "langaMail.php", "subject=a&" + okMessage + "a", 503},
      {"subject over its limit", "langaMail.php", "subject=" + std::string(257, 's') + "&message=b", 503},
      {"body over 64 KiB", "langaMail.php", "subject=a&message=b&pad=" + std::string(64 * 1024, 'p'), 503},
  };
  for (const Case& c : cases) {
    // The body goes out as a raw string, because several cases are malformed in ways that encoding
    // a set of variables would repair.
    auto r = server.post(c.script, c.body);
    EXPECT_EQ(r.status, c.status) << c.what;
    EXPECT_TRUE(r.body.empty()) << c.what << ": " << r.body;
  }
  // One count after the loop covers all the refused cases together: a row left by any of them
  // makes it differ from 0.
  EXPECT_EQ(server.rows("SELECT count(*) FROM corrections")[0][0], "0");
  // A message right at its limit is accepted: the limits refuse only what is over them.
  EXPECT_EQ(server.post("langaMail.php", "subject=a&" + okMessage).status, 200);
  EXPECT_EQ(server.rows("SELECT count(*) FROM corrections")[0][0], "1");

  // Outside the fixed prefix and other methods: nothing is there.
  httplib::Client client("127.0.0.1", server.port());
  // The same script name under the server's prefix, but asked with GET; only the method is wrong
  // here.
  auto get = client.Get("/app_game/zenfall/var135/langaMail.php");
  // The client's result is empty when the connection itself fails, so it has to be checked before
  // its status is read.
  ASSERT_TRUE(get);
  EXPECT_EQ(get->status, 404);
  // The right method and a valid form, but without the prefix, so only the path is wrong.
  auto other = client.Post("/langaMail.php", "subject=a&message=b", "application/x-www-form-urlencoded");
  ASSERT_TRUE(other);
  EXPECT_EQ(other->status, 404);
}

// Sends one accepted request, one without its message, one for an unknown script and one with a
// body over 64 KiB, then expects four lines with statuses 200, 503, 404 and 503.
TEST_F(GameServerTest, OneLogLinePerRequestWithoutTheMessage) {
  server.post("langaMail.php", UrlVariables{{"subject", "s"}, {"message", "secret words of the player"}});
  server.post("langaMail.php", UrlVariables{{"subject", "s"}});
  server.post("Nothing.php", "a=1");
  server.post("langaMail.php", "pad=" + std::string(70000, 'p'));
  std::string log;
  // The log line is written after the reply is sent.
  for (int i = 0; i < 200 && std::count(log.begin(), log.end(), '\n') < 4; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    log = server.log();
  }
  // The wait above stops at the fourth line or after about two seconds, so a missing line shows up
  // here as a failure and not as a hang.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 4) << log;
  EXPECT_NE(log.find(" langaMail.php 200 "), std::string::npos) << log;
  // Counts both refusals, which means the oversized body is logged under its script name just like
  // the form that lacks a message.
  EXPECT_EQ(countOf(log, " langaMail.php 503 "), 2) << log;
  // An unknown script is logged as "-". The name comes from the client, and the last check makes
  // sure it does not reach the log.
  EXPECT_NE(log.find(" - 404 "), std::string::npos) << log;
  EXPECT_EQ(log.find("secret"), std::string::npos) << log;
  EXPECT_EQ(log.find("Nothing"), std::string::npos) << log;
}

// Follows the list of notices through adding, replacing and removing while the server keeps
// running; each change has to show in the next reply without a restart.
TEST_F(GameServerTest, InfoAnswersTheNoticeAddedLast) {
  EXPECT_EQ(replyOf(server.post("Info.php", "sid=5&s_lan=en&s_os=2&s_varstr=1.3.5&s_var=135")).get("InfoOn"), "0");

  // No button labels are given, so the reply has to supply them in the language the request names,
  // here Japanese. The `&` and the line break in the content check that the reply is encoded
  // properly.
  auto add = server.command({"notice", "add", "--id", "spring-1", "--url", "https://example.com/a?b=1&c=2",
                             "--content", "新しいマップ\n& more", "--times", "3"});
  ASSERT_EQ(add.exitCode, 0) << add.err;
  auto v = replyOf(server.post("Info.php", "sid=5&s_lan=ja&s_os=2&s_varstr=1.3.5&s_var=135"));
  EXPECT_EQ(v, (UrlVariables{{"InfoOn", "1"},
                             {"id", "spring-1"},
                             {"idtimes", "3"},
                             {"url", "https://example.com/a?b=1&c=2"},
                             {"content", "新しいマップ\n& more"},
                             {"bl1", "はい"},
                             {"bl2", "いいえ"}}));

  ASSERT_EQ(server.command({"notice", "add", "--id", "summer", "--url", "http://example.com/", "--content", "S",
                            "--bl1", "Open", "--bl2", "Later"})
                .exitCode,
            0);
  // An empty form is accepted. Leaving out `--times` gives 1, and the labels given with the notice
  // replace the defaults.
  v = replyOf(server.post("Info.php", ""));
  EXPECT_EQ(v.get("id"), "summer");
  EXPECT_EQ(v.get("idtimes"), "1");
  EXPECT_EQ(v.get("bl1"), "Open");

  // Adding an id again replaces it and puts it on top.
  ASSERT_EQ(server.command({"notice", "add", "--id", "spring-1", "--url", "https://example.com/", "--content", "again",
                            "--times", "0"})
                .exitCode,
            0);
  v = replyOf(server.post("Info.php", ""));
  EXPECT_EQ(v.get("content"), "again");
  EXPECT_EQ(v.get("idtimes"), "0");
  auto list = server.command({"notice", "list"});
  EXPECT_EQ(list.exitCode, 0);
  // Position 0 means the re-added notice leads the list, the same order that decides which notice
  // a player gets.
  EXPECT_EQ(list.out.find("spring-1"), 0u) << list.out;
  EXPECT_NE(list.out.find("summer"), std::string::npos);

  EXPECT_EQ(server.command({"notice", "remove", "--id", "spring-1"}).exitCode, 0);
  // The second removal finds nothing and ends with 1, not 2: the arguments are valid, the notice
  // is just gone. "summer", hidden until now, is answered again.
  EXPECT_EQ(server.command({"notice", "remove", "--id", "spring-1"}).exitCode, 1);
  EXPECT_EQ(replyOf(server.post("Info.php", "")).get("id"), "summer");
  EXPECT_EQ(server.command({"notice", "remove", "--id", "summer"}).exitCode, 0);
  EXPECT_EQ(replyOf(server.post("Info.php", "")).get("InfoOn"), "0");

  // Request fields are bounded like every other field.
  EXPECT_EQ(server.post("Info.php", "s_lan=" + std::string(65, 'x')).status, 503);
}

// Each case spoils one argument of an otherwise acceptable notice, so the refusal can only come
// from that argument. Lengths are one past their limit: 33 for an id, 65 for a label. A `--times`
// of -1 is refused, while 0 is accepted in the test above.
TEST_F(GameServerTest, NoticesThatCannotBeShownSafelyAreRefused) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
  } cases[] = {
      {"id that would change the save key", {"--id", "../x", "--url", "https://e.com/", "--content", "c"}},
      {"empty id", {"--id", "", "--url", "https://e.com/", "--content", "c"}},
      {"id over 32", {"--id", std::string(33, 'a'), "--url", "https://e.com/", "--content", "c"}},
      {"not a web address", {"--id", "a", "--url", "javascript:alert(1)", "--content", "c"}},
      {"file address", {"--id", "a", "--url", "file:///etc/passwd", "--content", "c"}},
      {"empty message", {"--id", "a", "--url", "https://e.com/", "--content", ""}},
      {"negative times", {"--id", "a", "--url", "https://e.com/", "--content", "c", "--times", "-1"}},
      {"times not a number", {"--id", "a", "--url", "https://e.com/", "--content", "c", "--times", "2x"}},
      {"long label", {"--id", "a", "--url", "https://e.com/", "--content", "c", "--bl1", std::string(65, 'b')}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"notice", "add"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    auto r = server.command(args);
    EXPECT_EQ(r.exitCode, 2) << c.what;
  }
  // With no other notice in the database, "0" proves that none of the refused ones was stored.
  EXPECT_EQ(replyOf(server.post("Info.php", "")).get("InfoOn"), "0");
}

// Uses `TEST` and not the fixture because the limit has to be set when the server starts.
TEST(GameServerRateLimit, AFloodFromOneAddressGets503) {
  // Five requests are let through, so numbers 0 to 4 get 200 and the sixth gets 503.
  TestServer server(TestServer::Options{5});
  ASSERT_TRUE(server.running());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(server.post("Info.php", "").status, 200) << i;
  EXPECT_EQ(server.post("Info.php", "").status, 503);
  // This is the first request to this script and still gets 503: the limit counts requests per
  // address across scripts, and it acts before anything is written.
  EXPECT_EQ(server.post("langaMail.php", "subject=a&message=b").status, 503);
  EXPECT_EQ(server.rows("SELECT count(*) FROM corrections")[0][0], "0");
}

}  // namespace
}  // namespace zen
