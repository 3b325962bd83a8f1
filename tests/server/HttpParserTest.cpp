/*
 * Checks the parser that turns the bytes received so far into a request head, without opening a
 * socket. `parseHttpHead` takes the bytes and a set of limits and reports one of three states:
 * wait for more, complete, or refused. The first test walks through heads of each kind, and the
 * second looks at what a complete head holds. The other fields are read only once the state is
 * complete.
 */
#include <gtest/gtest.h>

#include "HttpParser.h"

namespace zen::server {
namespace {

using State = HttpHead::State;

// What the parser makes of the bytes a connection has received so far.
TEST(HttpParser, HeadsAsTheyArrive) {
  // Come to 65 lines of 8 bytes, 520 in all and far below the 16 KiB case, so the refusal has to
  // come from the number of lines and not from their size.
  std::string lines;
  for (int i = 0; i < 65; ++i) lines += "X-a: b\r\n";
  struct Case {
    const char* what;
    std::string received;
    State state;
    // The defaults describe a plain HTTP/1.1 request, with no body and the connection kept open,
    // so a case spells out only what differs.
    size_t bodyBytes = 0;
    bool keepAlive = true;
  } cases[] = {
      {"a whole head", "GET /a?l=ja HTTP/1.1\r\nHost: x\r\n\r\n", State::Complete},
      {"half a head: wait", "GET /a HTTP/1.1\r\nHo", State::Incomplete},
      {"bare line feeds", "GET /a HTTP/1.1\nHost: x\n\n", State::Complete},
      {"a blank line before the request", "\r\nGET /a HTTP/1.1\r\n\r\n", State::Complete},
      {"a body length", "POST /a HTTP/1.1\r\nContent-Length: 12\r\n\r\n", State::Complete, 12},
      {"the same length twice", "POST /a HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 3\r\n\r\n", State::Complete, 3},
      {"HTTP/1.0 closes", "GET /a HTTP/1.0\r\n\r\n", State::Complete, 0, false},
      {"HTTP/1.0 asking to stay", "GET /a HTTP/1.0\r\nConnection: Keep-Alive\r\n\r\n", State::Complete},
      {"HTTP/1.1 asking to close", "GET /a HTTP/1.1\r\nConnection: TE, close\r\n\r\n", State::Complete, 0, false},
      // Refused as soon as they show, before the head ends:
      {"65 header lines, unfinished", "GET /a HTTP/1.1\r\n" + lines, State::Refused},
      {"16 KiB without a line end", "GET /a HTTP/1.1\r\nX-a: " + std::string(16 * 1024, 'b'), State::Refused},
      // Refused once the head is whole:
      {"a body over 64 KiB", "POST /a HTTP/1.1\r\nContent-Length: 65537\r\n\r\n", State::Refused},
      {"two lengths", "POST /a HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\n", State::Refused},
      {"a signed length", "POST /a HTTP/1.1\r\nContent-Length: +3\r\n\r\n", State::Refused},
      {"chunked", "POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", State::Refused},
      {"a folded line", "GET /a HTTP/1.1\r\nX-a: b\r\n c\r\n\r\n", State::Refused},
      {"a space before the colon", "GET /a HTTP/1.1\r\nX-a : b\r\n\r\n", State::Refused},
      {"a control byte in a value", std::string("GET /a HTTP/1.1\r\nX-a: b\x01\r\n\r\n"), State::Refused},
      {"a target that is not a path", "GET a HTTP/1.1\r\n\r\n", State::Refused},
      {"another version", "GET /a HTTP/2.0\r\n\r\n", State::Refused},
      {"a lower-case method", "get /a HTTP/1.1\r\n\r\n", State::Refused},
  };
  for (const Case& c : cases) {
    // Default limits apply, and the cases depend on them: a declared body of 65537 bytes is one
    // more than 64 KiB and is refused from its header alone, before any of the body arrives.
    const HttpHead h = parseHttpHead(c.received, HttpLimits{});
    EXPECT_EQ(h.state, c.state) << c.what;
    // An unfinished or refused head promises nothing about body length or connection, so those
    // fields are compared only for complete heads.
    if (c.state != State::Complete) continue;
    EXPECT_EQ(h.bodyBytes, c.bodyBytes) << c.what;
    EXPECT_EQ(h.keepAlive, c.keepAlive) << c.what;
  }
}

TEST(HttpParser, WhatAWholeHeadHolds) {
  const std::string head = "POST /app/x.php?l=ja&s=a%20b HTTP/1.1\r\nHost: x\r\nExpect: 100-Continue\r\n\r\n";
  // Four bytes follow the blank line. The parser has to stop before them, so `headBytes` equals
  // the head's own size and tells the caller where the rest begins.
  const HttpHead h = parseHttpHead(head + "body", HttpLimits{});
  ASSERT_EQ(h.state, State::Complete);
  EXPECT_EQ(h.headBytes, head.size());
  EXPECT_EQ(h.request.method, "POST");
  EXPECT_EQ(h.request.path, "/app/x.php");
  EXPECT_EQ(h.request.param("l"), "ja");
  // The query is split from the path and decoded, so `a%20b` arrives as "a b". A parameter that
  // was not sent reads as an empty string, not as an error.
  EXPECT_EQ(h.request.param("s"), "a b");
  EXPECT_EQ(h.request.param("none"), "");
  // Sent as `Host` and asked for as `host`: header names match whatever their case. The same goes
  // for the value of `Expect`, sent here with a capital C.
  EXPECT_EQ(h.request.header("host"), "x");
  EXPECT_TRUE(h.expectContinue);
}

}  // namespace
}  // namespace zen::server
