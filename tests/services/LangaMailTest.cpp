// The correction request: what is sent for a text, and a correction that reaches the database
// of a real game server through the game's own HTTP client.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include "core/Sys.h"
#include "platform/Services.h"
#include "platform/base/TickHooks.h"
#include "platform/base/Utf16.h"
#include "platform/net/CurlHttpClient.h"
#include "services/LangaMail.h"
#include "services/ServerRequest.h"
#include "support/TestServer.h"

namespace zen {
namespace {

// Each row pairs a text and id with the message expected, or with no fields at all. Length counts
// UTF-16 units, not characters: the emoji is one character but a surrogate pair, so it meets the
// minimum of two where a lone "a" does not.
TEST(LangaMailFields, TextsBelowTwoUnitsAreDroppedAndTheRestTravelsUnchanged) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    std::string text;
    double id;
    bool sent;
    std::string message;
  } cases[] = {
      {"empty", "", 7, false, ""},
      {"one unit", "a", 7, false, ""},
      {"one character of two units", "😀", 7, true, "ID : 7\n😀"},
      {"two units", "ab", 123456789, true, "ID : 123456789\nab"},
      {"line breaks kept", "a -> b\r\nc -> d\n", 12, true, "ID : 12\na -> b\r\nc -> d\n"},
      {"id without its draw", "ab", nan, true, "ID : 0\nab"},
      {"fractional id written whole", "ab", 42.9, true, "ID : 42\nab"},
  };
  for (const Case& c : cases) {
    auto f = LangaMail::fields(5, "es-ES", "es", c.id, c.text);
    // A dropped text shows as an empty optional; asserting here also keeps the dereferences below
    // valid.
    ASSERT_EQ(f.has_value(), c.sent) << c.what;
    if (!c.sent) continue;
    EXPECT_EQ(f->size(), 2u) << c.what;
    EXPECT_EQ(f->get("subject"), "言語修正:5,es-ES,es") << c.what;
    EXPECT_EQ(f->get("message"), c.message) << c.what;
  }
  // Over the limit: cut at 512 units without splitting a pair.
  std::string longText(511, 'x');
  // Each emoji takes two units, so the text is 515 long and a cut at 512 would fall between the
  // halves of the first one. That pair goes as a whole, which leaves 511.
  longText += "😀😀";
  auto f = LangaMail::fields(1, "en", "en", 1, longText);
  ASSERT_TRUE(f);
  // The limit covers the text alone, so the ID line is taken off before counting.
  EXPECT_EQ(utf16Length(f->get("message")->substr(std::string("ID : 1\n").size())), 511u);
}

TEST(ServerRequestReply, OnlyACompletedOkReplyCounts) {
  struct Case {
    HttpOutcome outcome;
    int32_t status;
    bool reply;
  } cases[] = {{HttpOutcome::Completed, 200, true},       {HttpOutcome::Completed, 404, false},
               {HttpOutcome::Completed, 503, false},      {HttpOutcome::Completed, 500, false},
               {HttpOutcome::TransportError, 0, false},   {HttpOutcome::SecurityError, 0, false}};
  for (const Case& c : cases) {
    HttpReply r;
    r.outcome = c.outcome;
    r.status = c.status;
    // Every case carries the same variables, so only outcome and status can decide: a 404 with
    // readable variables still gives no reply.
    r.variables = UrlVariables{{"ok", "1"}};
    EXPECT_EQ(ServerRequest::replyOf(r).has_value(), c.reply) << c.status;
  }
}

class LangaMailServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.running()) << server.log();
    oldHost = Sys::serverHost();
    Sys::setServerHost(server.host());
    Services::setHttp(std::make_shared<CurlHttpClient>());
  }
  // The server host and the services are global state, so they are put back for the tests that
  // follow.
  void TearDown() override {
    Services::reset();
    TickHooks::clear();
    Sys::setServerHost(oldHost);
  }
  // Frames until the callback ran (bounded).
  void tickUntil(const bool& done) {
    // The flag is taken by reference, so each pass sees what the callback wrote. A thousand passes
    // of 5 ms give up after at least five seconds, and the caller's own check on the flag then
    // reports the failure.
    for (int i = 0; i < 1000 && !done; ++i) {
      TickHooks::runAll();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  test::TestServer server;
  std::string oldHost;
};

TEST_F(LangaMailServerTest, ACorrectionReachesTheServersDatabase) {
  bool thanked = false;
  auto f = LangaMail::fields(2, "zh-TW", "zh-TW", 31337, "遊戲說明 -> 遊戲說明書\n第二行");
  ASSERT_TRUE(f);
  LangaMail::send(*f, [&] { thanked = true; });
  tickUntil(thanked);
  EXPECT_TRUE(thanked);
  // The callback alone does not prove storage, so the row is read back; the Chinese text and the
  // line break must survive the trip unchanged.
  auto rows = server.rows("SELECT subject, message FROM corrections");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][0], "言語修正:2,zh-TW,zh-TW");
  EXPECT_EQ(rows[0][1], "ID : 31337\n遊戲說明 -> 遊戲說明書\n第二行");
}

TEST_F(LangaMailServerTest, ARefusedCorrectionThanksNobody) {
  bool answered = false, thanked = false;
  // An unknown script gets 404, which is a failure like any other.
  ServerRequest::send("nothing.php", {{"a", "1"}}, [&](const std::optional<UrlVariables>& r) {
    answered = true;
    // A failed request still calls back, but with an empty optional, so being answered and being
    // thanked are separate flags.
    thanked = r.has_value();
  });
  tickUntil(answered);
  EXPECT_TRUE(answered);
  EXPECT_FALSE(thanked);
  // And a correction without its subject is refused with 503 and stored nowhere.
  answered = false;
  ServerRequest::send(LangaMail::kScript, {{"message", "ab"}}, [&](const std::optional<UrlVariables>& r) {
    answered = true;
    thanked = r.has_value();
  });
  tickUntil(answered);
  EXPECT_TRUE(answered);
  EXPECT_FALSE(thanked);
  EXPECT_EQ(server.rows("SELECT count(*) FROM corrections")[0][0], "0");
}

}  // namespace
}  // namespace zen
