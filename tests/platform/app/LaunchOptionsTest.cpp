#include <gtest/gtest.h>

#include "platform/app/LaunchOptions.h"

using namespace zen;

TEST(LaunchOptions, ArgumentListsGiveExitCodes) {
  struct Case {
    std::vector<std::string> args;
    bool run;
    int code;
  };
  const Case cases[] = {
      {{}, true, 0},
      {{"--headless", "--frames", "60"}, true, 0},
      {{"--headless", "--frames=60", "--screenshot-at", "59:out.png"}, true, 0},
      {{"--frames", "0"}, true, 0},
      {{"--seed", "18446744073709551615", "--clock=1700000000000.5"}, true, 0},
      {{"--window", "1080x1920", "--data-dir", "/tmp/z", "--lang", "ja", "--input", "f"}, true, 0},
      {{"--", }, true, 0},
      {{"--help"}, false, 0},
      {{"--version"}, false, 0},
      {{"--frames", "60", "--help", "--bogus"}, false, 0},  // help wins once reached
      {{"--bogus"}, false, 2},
      {{"-x"}, false, 2},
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
      {{"--window", "640"}, false, 2},
      {{"--window", "0x960"}, false, 2},
      {{"--window", "640x"}, false, 2},
      {{"--screenshot-at", "59"}, false, 2},
      {{"--screenshot-at", "59:"}, false, 2},
      {{"--screenshot-at", "x:out.png"}, false, 2},
      {{"--frames", "60", "--screenshot-at", "60:out.png"}, false, 2},  // never reached
      {{"--headless=1", "--frames", "1"}, false, 2},
      {{"--lang="}, false, 2},
  };
  for (const auto& c : cases) {
    std::string joined;
    for (const auto& a : c.args) joined += a + " ";
    LaunchParse p = parseLaunchOptions(c.args);
    EXPECT_EQ(p.run, c.run) << joined;
    EXPECT_EQ(p.exitCode, c.code) << joined;
    if (c.code == 2) {
      EXPECT_NE(p.err.find("Usage: zenfall"), std::string::npos) << joined;
      EXPECT_TRUE(p.out.empty()) << joined;
    }
  }
}

TEST(LaunchOptions, ValuesAreRead) {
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
  LaunchParse v = parseLaunchOptions({"--version"});
  EXPECT_EQ(v.out, "zenfall 1.3.5\n");
  LaunchParse d = parseLaunchOptions({});
  EXPECT_FALSE(d.options.headless);
  EXPECT_EQ(d.options.frames, -1);
  EXPECT_EQ(d.options.screenWidth, 640);
  EXPECT_EQ(d.options.screenHeight, 960);
}
