#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/AppLaunch.h"
#include "platform/Services.h"
#include "platform/base/TickHooks.h"
#include "platform/render/Renderer.h"
#include "platform/web/DesktopWebView.h"
#include "platform/web/EngineWebView.h"
#include "platform/web/RemoteWebEngine.h"
#include "platform/web/UrlOpener.h"
#include "platform/web/WebEngineModule.h"
#include "platform/web/WebLayer.h"
#include "services/Ad2.h"
#include "services/Ad2_GameStart.h"
#include "services/Ad300250.h"
#include "services/Ad32050.h"
#include "services/AdIco.h"
#include "services/AdProbe.h"
#include "support/TestServer.h"
#include "support/Xvfb.h"
#include "toolkit/BlButton.h"

namespace zen::test {
namespace {

namespace fs = std::filesystem;

bool anyEngineLibraryMapped();

// The engine stays on the display it first opened for the rest of the process (it ends the
// process when that display goes away): the whole-game runs share one for the process.
const Xvfb& engineDisplay() {
  static const Xvfb x = [] {
    WebEngineModule::prepareEnvironment(false);
    return Xvfb();
  }();
  return x;
}

bool near(uint32_t a, uint32_t b, int tol) {
  for (int sh : {16, 8, 0})
    if (std::abs(int((a >> sh) & 0xFF) - int((b >> sh) & 0xFF)) > tol) return false;
  return true;
}

// The whole game with the real engine on a virtual display, its house pages from a real
// server: the banner under the title, the rectangle in both overlays, a tap on the banner.
class EngineRun : public AppLaunch {
 protected:
  void SetUp() override {
    AppLaunch::SetUp();
    Clock::useSystem();
  }
  void TearDown() override {
    AppLaunch::TearDown();
    unsetenv("ZENFALL_AD_SERVER");
  }
  // Frames, with the wall clock running for the page's processes, until done() or about 15 s.
  template <class F>
  bool tickUntil(F done) {
    for (int i = 0; i < 500; ++i) {
      tick();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    return false;
  }
  // The house page is up: the night sky at its left edge (the engine's own empty view is grey).
  static bool painted(WebView& v, AdKind kind) {
    Image img;
    if (!v.drawViewPortToImage(img) || AdProbe::pageEmpty(img, kind)) return false;
    const uint32_t c = img.at(8, img.height / 3);
    return int(c & 0xFF) > int((c >> 16) & 0xFF) + 20;
  }
  // The game's web views from the real engine on the runs' display, its pages from adServer;
  // false where no display can start.
  bool withEngine(const std::string& adServer) {
    const Xvfb& x = engineDisplay();
    if (x.display().empty()) return false;
    setenv("DISPLAY", x.display().c_str(), 1);
    setenv("ZENFALL_AD_SERVER", adServer.c_str(), 1);
    Services::setUrlOpener(opener);
    Services::setWebViewFactory([] { return std::shared_ptr<WebView>(EngineWebView::create()); });
    fakeWebViews = false;
    return true;
  }
  std::shared_ptr<RecordingUrlOpener> opener = std::make_shared<RecordingUrlOpener>();
  // A screenshot of the stage as the window shows it, written where ZEN_AD_SHOTS says.
  Image shot(const std::string& name) {
    Renderer r;
    Image img = r.renderToImage(*stage);
    if (const char* dir = std::getenv("ZEN_AD_SHOTS")) Renderer::writePng(img, (fs::path(dir) / name).string());
    return img;
  }
};

TEST_F(EngineRun, HouseBannerAndRectangleFromALocalServer) {
  TestServer server;
  ASSERT_TRUE(server.running());
  if (!withEngine(server.host() + "/")) GTEST_SKIP() << "Xvfb cannot start here";
  ASSERT_TRUE(EngineWebView::available());
  launchToTitle();
  ASSERT_TRUE(root->ad && game() && game()->title);

  WebView& banner = root->ad->webView();
  ASSERT_TRUE(tickUntil([&] { return painted(banner, AdKind::Banner); })) << "the banner never painted";
  EXPECT_TRUE(banner.onStage());
  EXPECT_EQ(banner.viewport(), (WebViewport{0, 860, 640, 100}));
  // The page was drawn in the engine's process: none of its libraries is in this one.
  EXPECT_FALSE(anyEngineLibraryMapped());
  Image title = shot("title_banner.png");
  // The page's night blue over the bottom band, where the headless run shows black.
  const uint32_t sky = title.at(8, 860 + 33);
  EXPECT_GT(int(sky & 0xFF), int((sky >> 16) & 0xFF) + 20) << std::hex << sky;

  // The post-run overlay shows the preloaded rectangle.
  int closed = 0;
  root->ad2->start([&] { ++closed; });
  WebView& rect = *WebLayer::views().back();
  ASSERT_TRUE(tickUntil([&] { return painted(rect, AdKind::Rectangle); })) << "the rectangle never painted";
  const WebViewport rv = rect.viewport();
  Image overlay = shot("post_run_overlay.png");
  EXPECT_FALSE(near(overlay.at(rv.x + 300, rv.y + 250), 0x000003, 2));
  // The dimming beside it: the title shows through at a third of its brightness.
  for (int sh : {16, 8, 0})
    EXPECT_LT(int((overlay.at(4, 500) >> sh) & 0xFF), int((title.at(4, 500) >> sh) & 0xFF) / 2 + 2);
  root->ad2->close();
  EXPECT_EQ(closed, 1);

  root->ad2_GameStart->start([] {});
  ASSERT_TRUE(tickUntil([&] { return root->ad2_GameStart->CloseBl->alpha() >= 1 && painted(rect, AdKind::Rectangle); }));
  shot("launch_overlay.png");
  root->ad2_GameStart->close();

  // A tap on the banner leads out of its page: the system is asked to open the link, and the
  // slot goes on showing its own page, not the page the link leads to.
  driver->pointerDown(320, 910);
  driver->pointerUp(320, 910);
  ASSERT_TRUE(tickUntil([&] { return !opener->opened.empty(); })) << "the tap opened nothing";
  EXPECT_EQ(opener->opened[0].url, server.host() + "/app_ad/house/leaderboard.html?l=ja");
  EXPECT_TRUE(opener->opened[0].newWindow);
  WebView& after = root->ad->webView();
  ASSERT_TRUE(tickUntil([&] { return after.location() == root->ad->requestAddress() && painted(after, AdKind::Banner); }))
      << "the banner did not show its page again: " << after.location();
  for (int i = 0; i < 30; ++i) tick();
  EXPECT_EQ(after.location(), root->ad->requestAddress());
  EXPECT_TRUE(painted(after, AdKind::Banner));
  EXPECT_EQ(opener->opened.size(), 1u);
  const uint32_t again = shot("title_banner_after_tap.png").at(8, 860 + 33);
  EXPECT_GT(int(again & 0xFF), int((again >> 16) & 0xFF) + 20) << std::hex << again;
}

// A port on which nothing listens: free when it was asked for, and closed again.
int closedPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  int port = 0;
  if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
    port = ntohs(a.sin_port);
  if (fd >= 0) close(fd);
  return port;
}

TEST_F(EngineRun, APageThatFailsToLoadLeavesTheSlotEmpty) {
  const int port = closedPort();
  ASSERT_GT(port, 0);
  if (!withEngine("http://127.0.0.1:" + std::to_string(port) + "/")) GTEST_SKIP() << "Xvfb cannot start here";
  ASSERT_TRUE(EngineWebView::available());
  launchToTitle();
  ASSERT_TRUE(root->ad && root->adIco1 && game() && game()->title);
  Image before = shot("title_no_server_start.png");
  // Long enough for both loads to be refused (at once, on loopback) and for the engine to
  // have painted whatever it would paint.
  for (int i = 0; i < 150; ++i) {
    tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  WebView& banner = root->ad->webView();
  WebView& icon = root->adIco1->webView();
  EXPECT_TRUE(banner.onStage());
  EXPECT_TRUE(icon.onStage());
  EXPECT_FALSE(banner.covers());
  EXPECT_FALSE(icon.covers());
  Image probe;
  EXPECT_FALSE(banner.drawViewPortToImage(probe));  // the probe counts it as an empty page
  EXPECT_FALSE(WebLayer::paintsAny());
  // Taps there reach the screen beneath.
  EXPECT_FALSE(WebLayer::pointer(WebLayer::Pointer::Down, 60, 690));
  EXPECT_FALSE(WebLayer::pointer(WebLayer::Pointer::Down, 320, 910));
  // The screen shows what it shows without the slots: the dark band under the title, the
  // title's own grass where the icon would be.
  Image title = shot("title_no_server.png");
  for (auto [px, py] : {std::pair{320, 910}, std::pair{8, 863}, std::pair{60, 690}}) {
    const uint32_t c = title.at(px, py) & 0xFFFFFF;
    EXPECT_LT(int((c >> 16) & 0xFF) + int((c >> 8) & 0xFF) + int(c & 0xFF), 3 * 160) << px << "," << py << std::hex << " " << c;
  }
  EXPECT_EQ(title.at(60, 690), before.at(60, 690));

  // The post-run overlay: the dimmed title and the close box, no empty frame where the
  // rectangle would be.
  root->ad2->start([] {});
  for (int i = 0; i < 30; ++i) {
    tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  Ad300250& rect = *root->ad2->ad300250;
  EXPECT_TRUE(rect.showing());
  EXPECT_FALSE(rect.webView().covers());
  EXPECT_FALSE(rect.frameShape()->visible());
  Image overlay = shot("post_run_overlay_no_server.png");
  const WebViewport rv = rect.webView().viewport();
  for (auto [px, py] : {std::pair{rv.x - 1, rv.y + 250}, std::pair{rv.x + 300, rv.y - 1}})
    EXPECT_NE(overlay.at(px, py) & 0xFFFFFF, 0u) << px << "," << py;  // the frame's black is not there
  root->ad2->close();
}

// Every built-in house page in every language, through the real engine at the size of its
// slot: each paints a page of its own (neither the empty colour nor the engine's white), and
// ZEN_HOUSE_PAGES_PNG=dir writes them out to be looked at.
TEST(HousePages, EveryKindAndLanguagePaintsInTheEngine) {
  const Xvfb& x = engineDisplay();
  if (x.display().empty()) GTEST_SKIP() << "Xvfb cannot start here";
  setenv("DISPLAY", x.display().c_str(), 1);
  ASSERT_TRUE(EngineWebView::available());
  TestServer server;
  ASSERT_TRUE(server.running());
  const char* dir = std::getenv("ZEN_HOUSE_PAGES_PNG");
  struct Kind {
    const char* name;
    WebViewport size;
  } kinds[] = {{"32050", {0, 0, 640, 100}},
               {"300250", {0, 0, 600, 500}},
               {"icon", {0, 0, 80, 80}},    // the title's one-icon strip
               {"icon", {0, 0, 160, 80}},   // the field menu's two
               {"board", {0, 0, 640, 960}}};  // where their links lead, as a browser shows it
  for (const Kind& k : kinds)
    for (const char* lang : {"ja", "en", "zh-TW", "zh-CN", "ko", "es", "id"}) {
      auto view = EngineWebView::create();
      ASSERT_TRUE(view);
      view->setViewport(k.size);
      bool done = false;
      view->onComplete = [&] { done = true; };
      const bool board = std::string(k.name) == "board";
      view->loadURL(server.host() + (board ? std::string("/app_ad/house/leaderboard.html?l=")
                                           : "/app_ad/Zenfall/v135/ad_1_android_" + std::string(k.name) + ".php?s=1&l=") +
                    lang);
      Image img;
      auto paintedPage = [&] {
        if (!done || !view->drawViewPortToImage(img)) return false;
        const uint32_t c = img.at(k.size.width / 2, k.size.height / 2) & 0xFFFFFF;
        return c != 0x000003 && c != 0xFFFFFF;
      };
      for (int i = 0; i < 300 && !paintedPage(); ++i) {
        TickHooks::runAll();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      // Let the fonts settle before the picture is kept.
      for (int i = 0; i < 5; ++i) {
        TickHooks::runAll();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      EXPECT_TRUE(paintedPage()) << k.name << " " << k.size.width << " " << lang;
      if (!board) {
        EXPECT_EQ(view->title(), "Zenfall") << k.name << " " << lang;  // no not-found or hide words
      }
      if (dir && view->drawViewPortToImage(img))
        Renderer::writePng(img, (fs::path(dir) / (std::string(k.name) + "_" + std::to_string(k.size.width) + "_" +
                                                  lang + ".png")).string());
      view->dispose();
    }
}

// Whether the process has mapped a library whose file name contains part.
bool mapped(const std::string& part, const std::string& pid = "self") {
  std::ifstream maps("/proc/" + pid + "/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.find(part) != std::string::npos) return true;
  return false;
}

// The engine's toolkit, engine and GL: what the game's process must never map.
bool anyEngineLibraryMapped() {
  for (const char* lib : {"zenfall-web", "libwebkit2gtk", "libjavascriptcoregtk", "libgtk-3", "libgdk-3", "libGLX_mesa",
                          "libEGL_mesa", "swrast_dri", "libLLVM"})
    if (mapped(lib)) return true;
  return false;
}

// Each check runs in a fresh process of the test program (nothing before it started the
// engine), with a virtual display of its own; the exit code says what went wrong.
TEST(EngineModule, LoadedOnTheFirstRealViewInAProcessOfItsOwnAndNotWhenMissing) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto x = std::make_unique<Xvfb>();
  if (x->display().empty()) GTEST_SKIP() << "Xvfb cannot start here";
  if (!fs::exists(fs::path(ZEN_BINARY_DIR) / "zenfall-web.so")) GTEST_SKIP() << "built without the web engine";
  auto inFreshProcess = [&](const char* module) {
    setenv("DISPLAY", x->display().c_str(), 1);
    setenv("ZEN_HEADLESS", "0", 1);
    if (module) setenv("ZENFALL_WEB_MODULE", module, 1);
    int code = 0;
    if (anyEngineLibraryMapped() || RemoteWebEngine::hostPid() != 0) code |= 1;  // before any view
    std::shared_ptr<WebView> view = Services::createWebView();
    const bool engine = view->hasEngine();
    const pid_t host = RemoteWebEngine::hostPid();
    if (module) {
      // A missing module: the null view, which fails loads, and no engine anywhere.
      if (engine || !std::dynamic_pointer_cast<DesktopWebView>(view) || EngineWebView::available() || host != 0)
        code |= 2;
    } else {
      if (!engine || !std::dynamic_pointer_cast<EngineWebView>(view) || host <= 0) code |= 2;
      // The engine is in the host's process, with its toolkit.
      if (host > 0 && !(mapped("zenfall-web.so", std::to_string(host)) && mapped("libwebkit2gtk", std::to_string(host))))
        code |= 8;
    }
    if (anyEngineLibraryMapped()) code |= 4;
    view->dispose();
    view.reset();
    x.reset();
    std::_Exit(code);
  };
  EXPECT_EXIT(inFreshProcess(nullptr), ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(inFreshProcess("/nonexistent/zenfall-web.so"), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace zen::test
