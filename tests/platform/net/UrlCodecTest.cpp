/*
 * Pins down UrlCodec from both directions: fixed pairs for encode, a round trip for encodeForm,
 * and hand-written, malformed, very large and random bodies for decodeForm. A decodeForm result
 * that tests false means the whole body was refused, while an empty body is accepted with no
 * entries. The tests share no state and can run in any order.
 */
#include "platform/net/UrlCodec.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/base/Utf16.h"

namespace zen {
namespace {

TEST(UrlCodec, EncodesEverythingButUnreservedCharacters) {
  struct Case {
    std::string in, out;
  };
  // Encoding goes byte by byte, so 名 (E5 90 8D) becomes three escapes, and bytes that decodeForm
  // refuses, such as NUL, are still encoded. The explicit length 2 keeps the NUL, which would
  // otherwise end the literal.
  const Case cases[] = {
      {"AZaz09-._~", "AZaz09-._~"},
      {"a b+c&d=e%f#g", "a%20b%2Bc%26d%3De%25f%23g"},
      {"名無し", "%E5%90%8D%E7%84%A1%E3%81%97"},
      {"line\nbreak/?:", "line%0Abreak%2F%3F%3A"},
      {"", ""},
      {std::string("\x00\xff", 2), "%00%FF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(UrlCodec::encode(c.in), c.out);
  }
}

TEST(UrlCodec, FormRoundTripKeepsEveryValue) {
  // "a+b c" needs its plus escaped, since decodeForm reads a bare '+' as a space.
  UrlVariables vars{{"s_name", "名無し #%&"}, {"s_score", "123456"}, {"empty", ""}, {"sp ace", "a+b c"},
                    {"emoji", "\xF0\x9F\x98\x80"}};
  std::string body = UrlCodec::encodeForm(vars);
  EXPECT_EQ(body.find(' '), std::string::npos);
  EXPECT_EQ(UrlCodec::decodeForm(body), vars);
}

TEST(UrlCodec, DecodesRepliesAsServersWriteThem) {
  // The doubled and the trailing '&' leave empty pieces, which must not fail the body.
  auto v = UrlCodec::decodeForm("counta=2&sname0=Ann+Lee&sscore0=50&sname1=%E5%90%8D&sscore1=7&&counta=9&flag=&");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->get("counta"), "2");  // the first of a repeated name
  EXPECT_EQ(v->get("sname0"), "Ann Lee");
  EXPECT_EQ(v->get("sname1"), "名");
  EXPECT_EQ(v->get("flag"), "");
  EXPECT_FALSE(v->has("missing"));
  EXPECT_EQ(UrlCodec::decodeForm("")->size(), 0u);
  // Outside form bodies '+' is itself.
  EXPECT_EQ(UrlCodec::decode("a+b"), "a+b");
  EXPECT_EQ(UrlCodec::decode("a%2bb%2B"), "a+b+");
}

TEST(UrlCodec, HostileRepliesAreRejectedWhole) {
  // Covers cut or non-hex escapes, signs and blanks that a lenient number parser would take, empty
  // names, NUL, broken UTF-8 (%ED%A0%80 is a surrogate) and pieces without '='. In "a=1&=2" the
  // good first pair must not be returned.
  const char* hostile[] = {
      "a=%",          "a=%4",       "a=%G1",       "a=%1G",    "a=1&b=%%41", "%=1",
      "=value",       "a=%00",      "a=x%00y",     "a=%C3",    "a=%C3%28",   "a=%ED%A0%80",
      "a=%F8%88%80",  "a=%FF",      "a=\xC3(",     "\xFF=1",   "a=1&=2",     "a=%E5%90",
      "a=%-1",        "a=% 1",      "a=%+1",    "flag",     "a=1&flag",   "<html>nope</html>",
  };
  for (const char* body : hostile) {
    SCOPED_TRACE(body);
    EXPECT_FALSE(UrlCodec::decodeForm(body));
  }
}

TEST(UrlCodec, LargeRepliesDecodeInReasonableTime) {
  std::string body;
  // No clock is read; scanning all earlier names for each new one would cost about 20 billion
  // comparisons here.
  for (int i = 0; i < 200000; ++i) body += "n" + std::to_string(i) + "=v&";
  auto v = UrlCodec::decodeForm(body);
  ASSERT_TRUE(v);
  EXPECT_EQ(v->size(), 200000u);
  EXPECT_EQ(v->get("n199999"), "v");
}

}  // namespace
}  // namespace zen

namespace zen {
namespace {

// Random bytes from a fixed seed, weighted towards the characters that matter to the decoder.
TEST(UrlCodec, RandomBodiesNeverMisdecode) {
  std::mt19937 rng(2026);
  using namespace std::string_literals;
  // The s suffix keeps the NUL and the two characters after it.
  const std::string alphabet = "%=&+aZ09-._~%%==&&\xC3\xA9\xE5\x90\x8D\xFF\x00 #"s;
  int accepted = 0;
  for (int n = 0; n < 20000; ++n) {
    std::string body;
    size_t len = rng() % 24;
    for (size_t i = 0; i < len; ++i) body += alphabet[rng() % alphabet.size()];
    auto vars = UrlCodec::decodeForm(body);
    if (!vars) continue;
    ++accepted;
    // Whatever is accepted is clean text and survives a round trip.
    for (const auto& [name, value] : vars->entries()) {
      ASSERT_FALSE(name.empty()) << body;
      ASSERT_TRUE(isValidUtf8(name) && isValidUtf8(value)) << body;
      ASSERT_EQ(name.find('\0'), std::string::npos) << body;
      ASSERT_EQ(value.find('\0'), std::string::npos) << body;
    }
    // Also fails if the re-encoded body is refused, as an empty optional never equals a filled
    // one.
    ASSERT_EQ(UrlCodec::decodeForm(UrlCodec::encodeForm(*vars)), vars) << body;
  }
  EXPECT_GT(accepted, 100);
}

}  // namespace
}  // namespace zen
