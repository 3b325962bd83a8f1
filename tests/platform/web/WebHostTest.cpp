#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/Services.h"
#include "platform/base/TickHooks.h"
#include "platform/base/Trace.h"
#include "platform/web/DesktopWebView.h"
#include "platform/web/EngineWebView.h"
#include "platform/web/RemoteWebEngine.h"
#include "platform/web/WebEngineModule.h"
#include "platform/web/WebWire.h"
#include "support/TestServer.h"
#include "support/Xvfb.h"

namespace zen::test {
namespace {

namespace fs = std::filesystem;

// A frame of the game's, as far as the web views see it: the hooks, then the picture.
void frame() {
  TickHooks::runAll();
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

const char* kBannerPage = "/app_ad/Zenfall/v135/ad_1_android_32050.php?s=1&l=en";

// A view of the real engine showing the house banner, painted; nullptr when it never painted.
std::shared_ptr<EngineWebView> paintedBanner(const TestServer& server) {
  auto view = EngineWebView::create();
  if (!view) return nullptr;
  view->setViewport({0, 0, 640, 100});
  bool done = false;
  view->onComplete = [&] { done = true; };
  view->loadURL(server.host() + kBannerPage);
  Image img;
  for (int i = 0; i < 1500; ++i) {
    frame();
    if (done && view->drawViewPortToImage(img) && (img.at(320, 50) & 0xFFFFFF) != 0xFFFFFF) {
      view->onComplete = nullptr;
      return view;
    }
  }
  return nullptr;
}

// Runs check in a fresh process of the test program with a display of its own: the engine's
// host is one a process, and these tests end it. The exit code says what went wrong.
template <class F>
void inFreshProcess(const F& check) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto x = std::make_unique<Xvfb>();
  if (x->display().empty()) GTEST_SKIP() << "Xvfb cannot start here";
  if (WebEngineModule::hostPath().empty() || WebEngineModule::path().empty()) GTEST_SKIP() << "built without the web engine";
  EXPECT_EXIT(
      {
        setenv("DISPLAY", x->display().c_str(), 1);
        setenv("ZEN_HEADLESS", "0", 1);
        WebEngineModule::prepareEnvironment(false);
        const int code = check();
        x.reset();
        std::_Exit(code);
      },
      ::testing::ExitedWithCode(0), "");
}

struct HostEnd {
  const char* name;
  int signal;
};

class WebHostEnds : public ::testing::TestWithParam<HostEnd> {};

// However the host goes while a page shows, the game plays on: the view says it was
// terminated and shows nothing, the host is reaped, and later views are the null view.
TEST_P(WebHostEnds, TheViewShowsNothingAndTheGamePlaysOn) {
  const int sig = GetParam().signal;
  inFreshProcess([sig] {
    TestServer server;
    if (!server.running()) return 1;
    std::vector<std::string> trace;
    Trace::setSink([&](const std::string& l) { trace.push_back(l); });
    std::shared_ptr<EngineWebView> view = paintedBanner(server);
    if (!view) return 2;
    if (!view->covers()) return 3;
    const pid_t host = RemoteWebEngine::hostPid();
    if (host <= 0 || kill(host, sig) != 0) return 4;
    Image img;
    // The window's frames go on: each asks for the picture as a new version would.
    for (int i = 0; i < 10; ++i) {
      frame();
      view->pictureVersion();
      view->drawViewPortToImage(img);
    }
    int code = 0;
    if (view->covers() || view->drawViewPortToImage(img)) code |= 8;  // nothing shows, nor takes taps
    if (RemoteWebEngine::hostPid() != 0 || kill(host, 0) == 0) code |= 16;  // ended and reaped
    bool toldTerminated = false, toldWhy = false;
    for (const std::string& l : trace) {
      toldTerminated = toldTerminated || l == "web view: the page's process ended";
      toldWhy = toldWhy || l.rfind("web engine: its process ", 0) == 0;
    }
    if (!toldTerminated || !toldWhy) code |= 32;
    // A view made now is the null view, which fails its loads.
    std::shared_ptr<WebView> next = Services::createWebView();
    if (!std::dynamic_pointer_cast<DesktopWebView>(next)) code |= 64;
    Trace::setSink(nullptr);
    return code;
  });
}

INSTANTIATE_TEST_SUITE_P(Ways, WebHostEnds,
                         ::testing::Values(HostEnd{"Killed", SIGKILL},  // the socket ends at once
                                           HostEnd{"Hung", SIGSTOP}),   // nothing ends: a copy waits in vain
                         [](const auto& info) { return std::string(info.param.name); });

// A page that moves itself on as soon as it is shown, to the house banner.
std::string movingPage(const TestServer& server) {
  return "<html><head><meta http-equiv=\"refresh\" content=\"0;url=" + server.host() + kBannerPage +
         "\"></head><body>moving on</body></html>";
}

// The game's answer to a page's own move holds in the engine's process: a move the handler
// cancels does not happen, and a handler may dispose of its own view; the engine goes on
// serving the other views.
TEST(WebHostNavigation, ACancelledMoveStaysCancelledAndAHandlerMayDisposeItsView) {
  inFreshProcess([] {
    TestServer server;
    if (!server.running()) return 1;
    auto kept = EngineWebView::create();
    auto gone = EngineWebView::create();
    if (!kept || !gone) return 2;
    int asked = 0, goneAsked = 0;
    std::string committed;
    kept->onLocationChanging = [&](WebViewEvent& e) {
      ++asked;
      e.preventDefault();
    };
    kept->onLocationChange = [&](WebViewEvent& e) { committed = e.location; };
    gone->onLocationChanging = [&](WebViewEvent&) {
      ++goneAsked;
      gone->dispose();
    };
    for (auto* v : {kept.get(), gone.get()}) {
      v->setViewport({0, 0, 640, 100});
      v->loadString(movingPage(server));
    }
    for (int i = 0; i < 300 && (asked == 0 || goneAsked == 0); ++i) frame();
    // Long enough for a move that was let through to commit.
    for (int i = 0; i < 100; ++i) frame();
    int code = 0;
    if (asked == 0 || goneAsked != 1) code |= 4;
    if (committed.find(kBannerPage) != std::string::npos || kept->location() != "about:blank") code |= 8;
    if (!gone->disposed()) code |= 16;
    gone.reset();
    if (!paintedBanner(server) || RemoteWebEngine::hostPid() <= 0) code |= 32;  // the host serves on
    return code;
  });
}

// What the host sends is read only as far as it goes: a string longer than its body, a
// number cut short or bytes left over make the body bad, never a read past it.
TEST(WebWire, ABodyIsReadOnlyWithinItsBytes) {
  const std::string title = wire::BodyWriter().str("Zenfall").bytes();
  struct Case {
    const char* why;
    std::string body;
    bool whole;
  } cases[] = {
      {"as written", title, true},
      {"cut inside the string", title.substr(0, title.size() - 1), false},
      {"cut inside the length", title.substr(0, 2), false},
      {"empty", "", false},
      {"a byte left over", title + "x", false},
      {"a length far past the end", wire::BodyWriter().u32(0xFFFFFFF0u).bytes() + "abc", false},
  };
  std::vector<std::string> wrong;
  for (const Case& c : cases) {
    wire::BodyReader r(c.body);
    const std::string s = r.str();
    if (r.whole() != c.whole || (c.whole && s != "Zenfall")) wrong.push_back(c.why);
  }
  EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

// A header that claims a body larger than any message marks the channel broken at once,
// before anything waits for those bytes.
TEST(WebWire, AnOversizedBodyBreaksTheChannel) {
  int sv[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sv), 0);
  wire::Channel game(sv[0]);
  const wire::Header h{uint32_t(wire::Kind::Title), 1, wire::kMaxBody + 1};
  ASSERT_EQ(write(sv[1], &h, sizeof h), ssize_t(sizeof h));
  close(sv[1]);
  EXPECT_EQ(game.receive(), wire::Channel::Io::Closed);
  EXPECT_FALSE(game.take());
  EXPECT_TRUE(game.broken());
}

}  // namespace
}  // namespace zen::test
