/*
 * Checks how command-line arguments become a LaunchParse: whether to go on and run, the exit code,
 * the texts for stdout and stderr, and the options themselves. Parsing takes a plain list of
 * strings and returns all of this as a value, so the tests need no process and no captured output.
 * Code 0 without a run means help or version was asked for; code 2 means the arguments were wrong.
 */
#include <gtest/gtest.h>

#include "platform/app/LaunchOptions.h"

using namespace zen;

TEST(LaunchOptions, ArgumentListsGiveExitCodes) {
  struct Case {
    std::vector<std::string> args;
    bool run;
    int code;
  };
  // Each row is a whole command line. Several sit at a limit: the seed may be the largest 64-bit
  // unsigned value, and screenshot ticks count from 0, so with 60 frames tick 59 is accepted and
  // tick 60 is refused. A shortened name works only while one option fits it: --head is enough,
  // but --he could also be --help. Arguments are taken from left to right, which is why --bogus
  // after --help does no harm.
  const Case cases[] = {
      {{}, true, 0},
      {{"--headless", "--frames", "60"}, true, 0},
      {{"--headless", "--frames=60", "--screenshot-at", "59:out.png"}, true, 0},
      {{"--frames", "0"}, true, 0},
      {{"--seed", "18446744073709551615", "--clock=1700000000000.5"}, true, 0},
      {{"--clock", "-8.64e15"}, true, 0},
      {{"--window", "1080x1920", "--data-dir", "/tmp/z", "--lang", "ja", "--input", "f"}, true, 0},
      {{"--verbose"}, true, 0},
      {{"--head", "--fr", "3", "--verb"}, true, 0},  // unambiguous prefixes
      {{"--", }, true, 0},
      {{"--help"}, false, 0},
      {{"-h"}, false, 0},
      {{"--he"}, false, 2},                        // --help or --headless?
      {{"--vers"}, false, 0},
      {{"--version"}, false, 0},
      {{"--frames", "60", "--help", "--bogus"}, false, 0},  // help wins once reached
      {{"--bogus"}, false, 2},
      {{"--="}, false, 2},
      {{"-x"}, false, 2},
      {{"-"}, false, 2},
      {{"stray"}, false, 2},
      {{"--", "stray"}, false, 2},
      {{"--headless"}, false, 2},                       // how long to run?
      {{"--frames"}, false, 2},                         // missing value
      {{"--frames", "-1"}, false, 2},
      {{"--frames", "12abc"}, false, 2},
      {{"--frames", "99999999999"}, false, 2},
      {{"--seed", "-3"}, false, 2},
      {{"--clock", "nan"}, false, 2},
      {{"--clock", "inf"}, false, 2},
      {{"--clock", "1e308"}, false, 2},                 // no date holds it
      {{"--clock", "8.7e15"}, false, 2},
      {{"--window", "640"}, false, 2},
      {{"--window", "0x960"}, false, 2},
      {{"--window", "640x"}, false, 2},
      {{"--screenshot-at", "59"}, false, 2},
      {{"--screenshot-at", "59:"}, false, 2},
      {{"--screenshot-at", "x:out.png"}, false, 2},
      {{"--frames", "60", "--screenshot-at", "60:out.png"}, false, 2},  // never reached
      {{"--headless=1", "--frames", "1"}, false, 2},
      {{"--verbose=yes"}, false, 2},
      {{"--lang="}, false, 2},
      {{"--lang", "../../etc"}, false, 2},
      {{"--lang", "1"}, false, 2},
      {{"--lang", "english!"}, false, 2},
  };
  for (const auto& c : cases) {
    std::string joined;
    // Rebuilds the command line as the label of a failure, since the rows have no names.
    for (const auto& a : c.args) joined += a + " ";
    LaunchParse p = parseLaunchOptions(c.args);
    EXPECT_EQ(p.run, c.run) << joined;
    EXPECT_EQ(p.exitCode, c.code) << joined;
    if (c.code == 2) {
      // One line saying what is wrong, then where to read more; nothing on stdout.
      EXPECT_EQ(p.err.rfind("zenfall: ", 0), 0u) << joined;
      // Splitting at the first newline pins the message to exactly two lines: all that follows the
      // first must equal the hint and its newline.
      const auto nl = p.err.find('\n');
      ASSERT_NE(nl, std::string::npos) << joined;
      EXPECT_EQ(p.err.substr(nl + 1), std::string(kTryHelp) + "\n") << joined;
      EXPECT_TRUE(p.out.empty()) << joined;
    }
  }
}

// The usual ways of writing a language, read as the system's language is read.
TEST(LaunchOptions, LanguagesInTheUsualForms) {
  // Regions that write traditional Chinese become zh-TW and bare zh becomes zh-CN. The region is
  // dropped for es-MX but kept for pt-BR, and the older code in gives id.
  const std::pair<const char*, const char*> cases[] = {
      {"ja", "ja"},       {"zh", "zh-CN"},          {"zh-TW", "zh-TW"}, {"zh_TW.UTF-8", "zh-TW"},
      {"zh-Hant", "zh-TW"}, {"zh_CN.UTF-8", "zh-CN"}, {"zh-HK", "zh-TW"}, {"ko_KR", "ko"},
      {"es-MX", "es"},    {"in", "id"},             {"en_GB.UTF-8", "en"}, {"pt-BR", "pt-BR"},
  };
  for (const auto& [given, code] : cases) {
    LaunchParse p = parseLaunchOptions({"--lang", given});
    ASSERT_TRUE(p.run) << given;
    EXPECT_EQ(p.options.lang, code) << given;
  }
}

TEST(LaunchOptions, ValuesAreRead) {
  // Mixes the two spellings, a separate value and one joined by an equals sign. The repeated
  // screenshot option collects its entries in the order given.
  LaunchParse p = parseLaunchOptions({"--headless", "--frames", "60", "--seed", "7", "--clock",
                                      "1000", "--screenshot-at", "0:a.png", "--screenshot-at=59:C:/b.png",
                                      "--window=1080x1920", "--lang", "zh-TW", "--data-dir=d"});
  ASSERT_TRUE(p.run);
  const LaunchOptions& o = p.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 60);
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(o.clockMs, 1000.0);
  ASSERT_EQ(o.screenshots.size(), 2u);
  EXPECT_EQ(o.screenshots[0].frame, 0);
  EXPECT_EQ(o.screenshots[0].path, "a.png");
  EXPECT_EQ(o.screenshots[1].frame, 59);
  EXPECT_EQ(o.screenshots[1].path, "C:/b.png");  // only the first colon separates
  EXPECT_EQ(o.screenWidth, 1080);
  EXPECT_EQ(o.screenHeight, 1920);
  EXPECT_TRUE(o.screenSizeGiven);
  EXPECT_EQ(o.lang, "zh-TW");
  EXPECT_EQ(o.dataDir, "d");
}

TEST(LaunchOptions, HelpAndVersionPrintToStdout) {
  LaunchParse h = parseLaunchOptions({"--help"});
  EXPECT_EQ(h.out, launchUsage());
  EXPECT_TRUE(h.err.empty());
  EXPECT_EQ(parseLaunchOptions({"-h"}).out, h.out);
  // The player's options first; the testing ones under their own heading.
  const auto heading = h.out.find("Testing and tools");
  ASSERT_NE(heading, std::string::npos);
  // An option absent from the text gives npos, the largest possible position, so it fails this
  // comparison as well.
  for (const char* player : {"--data-dir", "--lang", "--verbose", "-h, --help", "--version"})
    EXPECT_LT(h.out.find(player), heading) << player;
  for (const char* testing : {"--headless", "--frames", "--seed", "--clock", "--input", "--screenshot-at", "--window"})
    EXPECT_GT(h.out.find(testing), heading) << testing;
  LaunchParse v = parseLaunchOptions({"--version"});
  // Searching backwards from position 0 can only match at the very start, so this tests a prefix.
  EXPECT_EQ(v.out.rfind("zenfall 1.3.5\n", 0), 0u);
  EXPECT_NE(v.out.find("\nCopyright (C) "), std::string::npos);
  EXPECT_NE(v.out.find("\nLicense"), std::string::npos);
  LaunchParse d = parseLaunchOptions({});
  EXPECT_FALSE(d.options.headless);
  EXPECT_FALSE(d.options.verbose);
  // Minus one marks a frame count that was not given. It cannot be mistaken for a real value,
  // since 0 is allowed but --frames -1 is refused.
  EXPECT_EQ(d.options.frames, -1);
  // Without --window the size is 640 by 960.
  EXPECT_EQ(d.options.screenWidth, 640);
  EXPECT_EQ(d.options.screenHeight, 960);
}
