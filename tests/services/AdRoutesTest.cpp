/*
 * Drives the ad page routes over real HTTP. One test asks a running TestServer for the house
 * pages. The other fills a temporary folder, asks server::adPage directly which file answers a
 * slot, then starts a GameServer on the same folder and fetches a picture through it. The server
 * is stopped and joined before the folder is removed, since its database lies there too.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "AdRoutes.h"
#include "GameServer.h"
#include "support/TestServer.h"

namespace zen::test {
namespace {

namespace fs = std::filesystem;

TEST(AdRoutes, TheRunningServerServesTheHousePagesAndTheEmptyPage) {
  TestServer server;
  ASSERT_TRUE(server.running());
  httplib::Client http("127.0.0.1", server.port());
  auto banner = http.Get("/app_ad/Zenfall/v135/ad_1_android_32050.php?s=1&r=5&d=0&l=ja");
  ASSERT_TRUE(banner);
  EXPECT_EQ(banner->status, 200);
  EXPECT_NE(banner->body.find("週間ランキング"), std::string::npos);
  EXPECT_NE(banner->body.find("href=\"/app_ad/house/leaderboard.html?l=ja\""), std::string::npos);
  auto rect = http.Get("/app_ad/Zenfall/v135/ad_1_ios_300250.php?l=en");
  ASSERT_TRUE(rect);
  EXPECT_NE(rect->body.find("LEADERBOARD"), std::string::npos);
  auto icon = http.Get("/app_ad/Zenfall/v135/ad_1_android_icon.php?l=ja");
  ASSERT_TRUE(icon);
  EXPECT_NE(icon->body.find("href=\"/app_ad/house/leaderboard.html?l=ja\""), std::string::npos);
  auto board = http.Get("/app_ad/house/leaderboard.html?l=ja");
  ASSERT_TRUE(board);
  EXPECT_EQ(board->status, 200);
  // An unknown system, an unknown kind and a picture that is not there must each answer 404. A
  // failed connection gives a null result instead, so the result is asserted before its status is
  // read.
  for (const char* bad : {"/app_ad/Zenfall/v135/ad_1_windows_32050.php", "/app_ad/Zenfall/v135/ad_1_android_728.php",
                          "/app_ad/Zenfall/v135/files/x.png"}) {
    auto r = http.Get(bad);
    ASSERT_TRUE(r) << bad;
    EXPECT_EQ(r->status, 404) << bad;
  }
}

TEST(AdRoutes, TheOperatorsFolderDecidesWhatEachSlotShows) {
  const fs::path dir = fs::temp_directory_path() / ("zen_ad_pages_" + std::to_string(::getpid()));
  // Process ids come round again: files left under the same name would take part in the choice of
  // pages below.
  fs::remove_all(dir);
  fs::create_directories(dir / "files");
  auto write = [&](const fs::path& p, const std::string& text) { std::ofstream(dir / p) << text; };
  write("32050.html", "banner");
  write("32050.ja.html", "banner ja");
  write("ios_32050.html", "banner ios");
  write("300250.html", "rect");
  write("files/logo.png", "PNG");
  struct Case {
    const char *system, *kind, *lang, *page;
  } cases[] = {
      {"android", "32050", "ja", "banner ja"},
      {"android", "32050", "en", "banner"},
      {"ios", "32050", "en", "banner ios"},
      {"ios", "32050", "ja", "banner ja"},      // the language first
      {"android", "32050", "../x", "banner"},  // a language that is no code names no file
      {"android", "300250", "", "rect"},
      {"android", "icon", "ja", server::kEmptyAdPage},  // nothing for it: the empty page
  };
  for (const Case& c : cases)
    EXPECT_EQ(server::adPage(dir.string(), c.system, c.kind, c.lang), c.page) << c.system << c.kind << c.lang;

  server::ServerOptions options;
  // Port 0 lets the system pick a free port; bind() returns the one taken, so the client knows it
  // before run() starts on its own thread.
  options.port = 0;
  options.dbPath = (dir / "server.sqlite").string();
  options.adPagesDir = dir.string();
  options.log = [](const std::string&) {};
  server::GameServer http(options);
  const int port = http.bind();
  ASSERT_GT(port, 0);
  std::thread t([&] { http.run(); });
  httplib::Client c("127.0.0.1", port);
  auto logo = c.Get("/app_ad/Zenfall/v135/files/logo.png");
  ASSERT_TRUE(logo);
  EXPECT_EQ(logo->body, "PNG");
  EXPECT_EQ(logo->get_header_value("Content-Type"), "image/png");
  // 32050.html lies in the folder itself, not in files/, so neither stepping up with ".." nor
  // naming it under files/ may reach it.
  for (const char* bad : {"/app_ad/Zenfall/v135/files/../32050.html", "/app_ad/Zenfall/v135/files/none.png",
                          "/app_ad/Zenfall/v135/files/32050.html"}) {
    auto r = c.Get(bad);
    ASSERT_TRUE(r) << bad;
    EXPECT_EQ(r->status, 404) << bad;
  }
  http.stop();
  t.join();
  fs::remove_all(dir);
}

}  // namespace
}  // namespace zen::test
