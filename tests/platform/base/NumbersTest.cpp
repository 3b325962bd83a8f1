/*
 * Checks the number and text helpers at their edges: doubles cut to 32-bit integers, numbers
 * printed as plain decimals, lengths counted in UTF-16 units over UTF-8 strings, and the repair of
 * broken UTF-8.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/base/Numbers.h"
#include "platform/base/Utf16.h"

using namespace zen;

TEST(Numbers, ToIntTruncatesAndSaturates) {
  struct Case { double in; int32_t out; };
  // The fraction goes before the range is judged, so 2147483647.5 still fits. Values outside the
  // range stop at the nearest limit, and NaN gives 0.
  const Case cases[] = {
      {1.9, 1}, {-1.9, -1}, {0.0, 0}, {-0.0, 0}, {2147483647.5, 2147483647},
      {1e300, 2147483647}, {-1e300, -2147483647 - 1}, {std::nan(""), 0},
      {std::numeric_limits<double>::infinity(), 2147483647},
      {-2147483648.9, -2147483647 - 1}, {-2147483647.9, -2147483647},
  };
  for (const auto& c : cases) EXPECT_EQ(toInt(c.in), c.out) << c.in;
}

TEST(Numbers, FormatNumberHasNoExponentOrTrailingZero) {
  EXPECT_EQ(formatNumber(0), "0");
  EXPECT_EQ(formatNumber(125000), "125000");
  EXPECT_EQ(formatNumber(-42), "-42");
  EXPECT_EQ(formatNumber(1e20), "100000000000000000000");
  EXPECT_EQ(formatNumber(0.5), "0.5");
  // The sum is not exactly 118 in binary floating point, and the text must show that difference,
  // not round it away.
  EXPECT_EQ(formatNumber(1.1 * 100 + 8), "118.00000000000001");
}

TEST(Utf16, CountsSurrogatePairsAsTwoAndNeverSplitsThem) {
  // The literal is split before the b because a hex escape takes in every hex digit that follows,
  // and b is one.
  const std::string s = "a\xF0\x9F\x98\x80" "b";  // a, U+1F600, b
  EXPECT_EQ(utf16Length(s), 4u);
  EXPECT_EQ(utf16Prefix(s, 1), "a");
  EXPECT_EQ(utf16Prefix(s, 2), "a");  // the pair does not fit in one unit
  EXPECT_EQ(utf16Prefix(s, 3), "a\xF0\x9F\x98\x80");
  EXPECT_EQ(utf16Length("日本語"), 3u);
  EXPECT_EQ(utf16Prefix("日本語", 2), "日本");
}

TEST(Utf16, SanitizeReplacesIllFormedSequences) {
  EXPECT_TRUE(isValidUtf8("ok 日本"));
  for (const char* bad : {"\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE6\x97", "\xFF"}) {
    EXPECT_FALSE(isValidUtf8(bad)) << bad;
    EXPECT_TRUE(isValidUtf8(sanitizeUtf8(bad)));
  }
  // One bad byte becomes one replacement character, and its neighbours stay.
  EXPECT_EQ(sanitizeUtf8("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
}
