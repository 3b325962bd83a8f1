#include <gtest/gtest.h>

#include <string>

#include "platform/base/ShownText.h"

namespace zen {
namespace {

TEST(ShownText, EscapesWhatCouldMisleadATerminalAndCutsLongText) {
  struct Case {
    std::string in;
    std::size_t max;
    std::string shown;
  };
  const Case cases[] = {
      {"plain --lang en_US", 80, "plain --lang en_US"},          // nothing to do
      {"ゲーム ¿Qué?", 80, "ゲーム ¿Qué?"},                      // well-formed UTF-8 stays as it is
      {"a\nb\tc\rd", 80, "a\\nb\\tc\\rd"},                       // line breaks cannot start a fake line
      {"\x1b[2J\x07\x7f", 80, "\\x1b[2J\\x07\\x7f"},              // escape sequences, bell, delete
      {"back\\slash", 80, "back\\\\slash"},                      // so an escape read back is unambiguous
      {"\xff\xfe", 80, "\\xff\\xfe"},                            // bytes that are no UTF-8
      {"\xc0\xaf", 80, "\\xc0\\xaf"},                            // an overlong '/'
      {"\xed\xa0\x80", 80, "\\xed\\xa0\\x80"},                   // a surrogate
      {"\xe3\x81", 80, "\\xe3\\x81"},                            // a sequence cut short
      {"\xc2\x9b" "31m", 80, "\\u{009b}31m"},                    // a C1 control (CSI)
      {"abc\xe2\x80\xae" "cba", 80, "abc\\u{202e}cba"},          // a right-to-left override
      {"abcdef", 3, "abc... (6 bytes in all)"},                  // cut after max characters
      {"ゲーム", 2, "ゲー... (9 bytes in all)"},                 // counted in characters, not bytes
      {"abc", 3, "abc"},                                         // exactly max: not cut
  };
  for (const auto& c : cases) EXPECT_EQ(shownText(c.in, c.max), c.shown) << c.in;
}

}  // namespace
}  // namespace zen
