/*
 * Exercises the web views and URL openers without a web engine or a real browser. DesktopWebView
 * queues a failure for each load and reports it when TickHooks::runAll() runs, so these tests
 * load, run a tick and then count the errors. FakeWebView lets a test emit events itself and see
 * whether the listener cancelled them. The openers are checked by their return value and by the
 * addresses they passed on or recorded.
 */
#include <gtest/gtest.h>

#include "platform/base/TickHooks.h"
#include "platform/base/Trace.h"
#include "platform/web/DesktopWebView.h"
#include "platform/web/FakeWebView.h"
#include "platform/web/UrlOpener.h"

namespace zen {
namespace {

TEST(DesktopWebView, EveryLoadFailsOnTheNextTick) {
  auto view = DesktopWebView::create();
  std::vector<std::string> errors;
  view->onError = [&](WebViewEvent& e) { errors.push_back(e.location + " | " + e.errorText); };
  view->loadURL("https://ads.example/app_ad/Zenfall/v135/ad_1_android_32050.php?s=1");
  EXPECT_EQ(view->location(), "https://ads.example/app_ad/Zenfall/v135/ad_1_android_32050.php?s=1");
  EXPECT_TRUE(errors.empty());  // never inside the call
  TickHooks::runAll();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(DesktopWebView::kNoEngine), std::string::npos);

  // Only the newest load reports; a stop cancels the pending report.
  view->loadURL("http://a/");
  view->loadString("<html></html>");
  TickHooks::runAll();
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_EQ(view->location(), "about:blank");
  view->loadURL("http://b/");
  view->stop();
  TickHooks::runAll();
  EXPECT_EQ(errors.size(), 2u);
}

TEST(DesktopWebView, AHandlerMayDisposeTheViewAsTheLanguageProbeDoes) {
  auto view = DesktopWebView::create();
  int calls = 0;
  view->setOnStage(true);
  // A failed load must raise only onError; a location change here would look like an answer from
  // the page.
  view->onLocationChange = [](WebViewEvent&) { FAIL(); };
  view->onError = [&](WebViewEvent&) {
    ++calls;
    // Clearing the handler destroys the callable that is being run, so the view has to keep it
    // alive until the call returns. The lines after this one still use the captured view and
    // depend on that.
    view->onError = nullptr;  // drops itself while running
    view->setOnStage(false);
    view->dispose();
  };
  view->loadString("<script>location='about:blank?'+navigator.language</script>");
  TickHooks::runAll();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(view->onStage());
  view->loadURL("http://c/");  // ignored after dispose
  TickHooks::runAll();
  EXPECT_EQ(calls, 1);

  // A view dropped before its tick reports nothing and leaves nothing dangling.
  auto gone = DesktopWebView::create();
  gone->onError = [&](WebViewEvent&) { ++calls; };
  gone->loadURL("http://d/");
  // The load has already queued its report. Dropping the last owner before the tick shows that the
  // queue neither keeps the view alive nor calls into it afterwards.
  gone.reset();
  TickHooks::runAll();
  EXPECT_EQ(calls, 1);
}

TEST(DesktopWebView, DrawsNothingSoAProbeFindsNoPicture) {
  auto view = DesktopWebView::create();
  // A size and colour no view would produce, so a failed draw that still touched the image would
  // show in its width.
  Image img(3, 3, 0xFF123456);
  EXPECT_FALSE(view->drawViewPortToImage(img));  // no viewport yet
  view->setViewport({10, 20, 64, 10});
  EXPECT_FALSE(view->drawViewPortToImage(img));
  EXPECT_EQ(img.width, 3);  // left as it was
}

TEST(FakeWebView, CancellableEventsReportTheListenersChoice) {
  FakeWebView view;
  view.onLocationChanging = [](WebViewEvent& e) {
    if (e.location.rfind("market://", 0) == 0) e.preventDefault();
  };
  view.loadURL("http://ads/app_ad/Zenfall/page");
  // True means the listener cancelled, and then the location stays on the old page. The next call
  // returns false, and the location moves on.
  EXPECT_TRUE(view.emitLocationChanging("market://details?id=x"));
  EXPECT_EQ(view.location(), "http://ads/app_ad/Zenfall/page");
  EXPECT_FALSE(view.emitLocationChanging("http://ads/app_ad/Zenfall/next"));
  EXPECT_EQ(view.location(), "http://ads/app_ad/Zenfall/next");
  EXPECT_FALSE(view.emitError("ERR_NAME_NOT_RESOLVED"));  // nobody listens: nothing cancelled
  // The page is 2 by 1 in a 4 by 4 viewport: pixel (1, 0) comes from the page, while (3, 3) lies
  // outside it and must be filled with opaque white.
  view.page = Image(2, 1, 0xFF000003);
  view.setViewport({0, 0, 4, 4});
  Image img;
  ASSERT_TRUE(view.drawViewPortToImage(img));
  EXPECT_EQ(img.at(1, 0), 0xFF000003u);
  EXPECT_EQ(img.at(3, 3), 0xFFFFFFFFu);
  view.drawFails = true;
  EXPECT_FALSE(view.drawViewPortToImage(img));
}

TEST(DesktopUrlOpener, OpensOnlyAllowedSchemesThroughTheSystem) {
  std::vector<std::string> launched;
  int answer = 0;
  DesktopUrlOpener opener([&](const char* url) {
    launched.push_back(url);
    return answer;
  });
  Trace::setSink([](const std::string&) {});
  struct Case {
    const char* url;
    bool ok;
  };
  const Case cases[] = {
      {"https://store.example/app?id=1", true},
      {"HTTP://example.com/", true},
      {"twitter://post?message=hi", false},
      {"line://msg/text/hi", false},
      {"market://details?id=x", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"/relative/path", false},
      {"", false},
      {" ", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--flag", false},
  };
  for (const auto& c : cases) EXPECT_EQ(opener.open(c.url), c.ok) << c.url;
  // Only the two accepted addresses reached the launcher, spelled as given: the scheme is matched
  // without regard to case but not rewritten.
  EXPECT_EQ(launched, (std::vector<std::string>{"https://store.example/app?id=1", "HTTP://example.com/"}));

  opener.allowScheme("Twitter");
  EXPECT_TRUE(opener.open("twitter://post?message=hi"));
  answer = -1;  // the system has no handler
  EXPECT_FALSE(opener.open("https://example.com/"));
  Trace::setSink(nullptr);
}

TEST(RecordingUrlOpener, RecordsAndAnswersPerScheme) {
  RecordingUrlOpener opener;
  opener.resultForScheme["twitter"] = false;
  EXPECT_FALSE(opener.open("twitter://post?message=x"));
  EXPECT_TRUE(opener.open("https://twitter.example/intent/tweet?text=x", true));
  EXPECT_TRUE(opener.open("market://details?id=1", false));
  ASSERT_EQ(opener.opened.size(), 3u);
  // Refused opens are recorded as well, which makes this the third entry and not the second.
  EXPECT_FALSE(opener.opened[2].newWindow);
}

}  // namespace
}  // namespace zen
