#include "platform/display/Shape.h"
#include "platform/web/DesktopWebView.h"
#include "platform/web/WebLayer.h"
#include "services/Ad2.h"
#include "services/Ad300250.h"
#include "services/Ad32050.h"
#include "services/AdFixture.h"
#include "services/AdIco.h"
#include "services/Ad_admob.h"
#include "services/InfoOSData.h"

namespace zen::test {
namespace {

class AdSlots : public AdFixture {
 protected:
  void SetUp() override {
    AdFixture::SetUp();
    InfoOSData::resetForTest();
  }
  void TearDown() override {
    banner.reset();
    rect.reset();
    icon.reset();
    icon1.reset();
    admob.reset();
    InfoOSData::resetForTest();
    AdFixture::TearDown();
  }
  void makeBanner(bool supported = true) {
    install();
    ads->supported = supported;
    admob = std::make_unique<Ad_admob>("bi", "ii", "ba", "ia");
    banner = std::make_shared<Ad32050>(stage.get(), nullptr, "http://ads.test/ios", base + "ad_1_android_32050.php",
                                       "app_ad/Zenfall", admob.get());
  }
  FakeWebView& bannerView() { return *views.at(0); }
  // The banner finishes loading a page of that colour; returns the frames until its probe.
  void finish(FakeWebView& v, uint32_t rgb) {
    v.page = page(v.viewport().width, v.viewport().height, rgb);
    v.emitComplete();
  }
  // Frames until the view has been asked for one more page.
  int framesToLoad(FakeWebView& v, int limit = 200) {
    const int before = urlLoads(v);
    for (int i = 1; i <= limit; ++i) {
      tick();
      if (urlLoads(v) > before) return i;
    }
    return -1;
  }

  const std::string base = "http://127.0.0.1:8135/app_ad/Zenfall/v135/";
  std::unique_ptr<Ad_admob> admob;
  std::shared_ptr<Ad32050> banner;
  std::shared_ptr<Ad300250> rect;
  std::shared_ptr<AdIco> icon, icon1;
};

TEST_F(AdSlots, BannerLoadsSixFramesAfterTheLastStartOrNinetySixWhenDelayed) {
  makeBanner();
  EXPECT_TRUE(bannerView().loads.empty());  // made empty, off the stage
  EXPECT_FALSE(bannerView().onStage());
  banner->start("d");
  tick(3);
  banner->start("d");
  EXPECT_EQ(framesToLoad(bannerView()), 6);
  EXPECT_TRUE(bannerView().onStage());
  EXPECT_EQ(bannerView().loads.back().content,
            base + "ad_1_android_32050.php?s=0&r=500&d=0&l=ja");  // no density on the desktop
  EXPECT_EQ(bannerView().viewport(), (WebViewport{0, 860, 640, 100}));
  EXPECT_EQ(banner->band()->y(), 859);
  EXPECT_EQ(banner->band()->parent(), stage.get());
  banner->start("u", true);
  EXPECT_EQ(framesToLoad(bannerView()), 96);
  EXPECT_EQ(bannerView().viewport().y, 0);
  for (const auto& c : ads->calls) EXPECT_EQ(c.find("create"), std::string::npos) << c;  // no network banner
}

TEST_F(AdSlots, FiveEmptyBannerPagesInARowGiveWayToTheNetwork) {
  makeBanner();
  banner->start("d");
  tick(6);
  std::vector<int> waits;
  for (int i = 0; i < 5; ++i) {
    finish(bannerView(), 0x000003);
    int n = 0;
    while (banner->ADFalseTimes == i && n < 100) tick(), ++n;
    waits.push_back(n);
    if (i < 4) {
      EXPECT_EQ(framesToLoad(bannerView()), 6);  // retried at the same place
    }
  }
  EXPECT_EQ(waits, (std::vector<int>{30, 35, 40, 45, 50}));
  EXPECT_FALSE(bannerView().onStage());
  EXPECT_TRUE(ads->bannerExists && ads->bannerVisible);
  EXPECT_EQ(ads->bannerPlace, BannerPlace::Bottom);

  // The refresh puts the house view back while it loads; one more empty page: the network at once.
  banner->checkEEFi = Ad32050::kRefreshFrames - 1;
  tick();
  EXPECT_EQ(framesToLoad(bannerView()), 6);
  EXPECT_TRUE(bannerView().onStage());
  finish(bannerView(), 0x000003);
  tick(50);  // the wait stays where the row left it
  EXPECT_FALSE(bannerView().onStage());
  EXPECT_EQ(framesToLoad(bannerView(), 50), -1);
  // A page that shows hides the network's banner and resets the count.
  banner->checkEEFi = Ad32050::kRefreshFrames - 1;
  tick(7);
  finish(bannerView(), 0xFFAA00);
  tick(50);
  EXPECT_TRUE(bannerView().onStage());
  EXPECT_FALSE(ads->bannerVisible);
  EXPECT_EQ(banner->ADFalseTimes, 0);
  EXPECT_EQ(banner->ADCHECKiLINE, 30);
}

TEST_F(AdSlots, BannerOutsideJapanAndWithoutTheNetwork) {
  facts.languageCode = "en";
  makeBanner(true);
  banner->start("d");
  tick(200);
  EXPECT_EQ(urlLoads(bannerView()), 0);  // the network's banner only
  EXPECT_TRUE(ads->bannerVisible);
  banner.reset();
  admob.reset();
  views.clear();

  makeBanner(false);  // not supported: the house banner, and no probe
  banner->start("d");
  tick(6);
  EXPECT_EQ(urlLoads(bannerView()), 1);
  finish(bannerView(), 0x000003);
  tick(100);
  EXPECT_TRUE(bannerView().onStage());
  EXPECT_EQ(banner->ADFalseTimes, 0);
}

TEST_F(AdSlots, NotFoundPageLeavesTheSlotEmptyAndTheBannerReloadsSeventyFramesLater) {
  makeBanner();
  banner->start("d");
  tick(6);
  bannerView().setTitle("404 Not Found");
  bannerView().emitError("Error #2032");
  EXPECT_TRUE(bannerView().loads.back().isString);
  EXPECT_EQ(bannerView().loads.back().content, "");  // the empty page, which draws nothing
  EXPECT_EQ(framesToLoad(bannerView()), 70 + 6);
  // An error of a page that is not the server's own is ignored.
  bannerView().emitLocationChange("about:blank");
  const auto loads = bannerView().loads.size();
  bannerView().emitError("net::ERR_NAME_NOT_RESOLVED");
  EXPECT_EQ(bannerView().loads.size(), loads);
}

TEST_F(AdSlots, ActivationRenewsPlacedSlotsAndReloadsTheRectangle) {
  makeBanner();
  rect = std::make_shared<Ad300250>(stage.get(), nullptr, "", base + "ad_1_android_300250.php", "app_ad/Zenfall");
  FakeWebView& rv = *views.at(1);
  EXPECT_EQ(urlLoads(rv), 1);  // loaded at once
  Services::device().setActive(false);
  Services::device().setActive(true);
  EXPECT_EQ(views.size(), 2u);  // the banner is not placed: nothing
  EXPECT_EQ(urlLoads(rv), 2);
  banner->start("d");
  tick(6);
  Services::device().setActive(false);
  Services::device().setActive(true);
  ASSERT_EQ(views.size(), 3u);
  EXPECT_TRUE(views[0]->disposed());
  EXPECT_TRUE(views[2]->onStage());  // on the stage exactly as the old one was
  EXPECT_EQ(views[2]->viewport(), (WebViewport{0, 860, 640, 100}));
  EXPECT_EQ(framesToLoad(*views[2]), 6);
}

TEST_F(AdSlots, RectangleTapsAndEmptyPages) {
  install();
  rect = std::make_shared<Ad300250>(stage.get(), nullptr, "", base + "ad_1_android_300250.php", "app_ad/Zenfall");
  FakeWebView& v = *views.at(0);
  EXPECT_EQ(v.viewport(), (WebViewport{20, 0, 600, 500}));
  // A tap while no overlay shows it: opened, reloaded, no end callback.
  EXPECT_TRUE(v.emitLocationChanging("https://apps.apple.com/app/id1"));
  ASSERT_EQ(opener->opened.size(), 1u);
  EXPECT_TRUE(opener->opened[0].newWindow);
  EXPECT_EQ(urlLoads(v), 2);
  int ends = 0;
  rect->start([&] { ++ends; }, 190);
  EXPECT_TRUE(v.onStage());
  EXPECT_EQ(v.viewport().y, 190);
  EXPECT_EQ(rect->frameShape()->parent(), stage.get());
  EXPECT_TRUE(v.emitLocationChange("http://leaderboard.test/"));  // after a move: outside
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(opener->opened.back().url, "http://leaderboard.test/");
  rect->stop();
  EXPECT_FALSE(v.onStage());
  EXPECT_FALSE(rect->frameShape()->parent());

  // Empty pages: reloaded at once after waits that grow by 5 up to 180.
  std::vector<int> waits;
  for (int i = 0; i < 32; ++i) {
    finish(v, 0x000003);
    waits.push_back(framesToLoad(v, 300));
  }
  EXPECT_EQ(std::vector<int>(waits.begin(), waits.begin() + 3), (std::vector<int>{30, 35, 40}));
  EXPECT_EQ(waits.back(), 180);
  finish(v, 0xFFFFFF);
  EXPECT_EQ(framesToLoad(v, 300), -1);  // shown: nothing changes
}

TEST_F(AdSlots, RectangleThatCannotSnapshotIsNotReloadedWithoutEnd) {
  install();
  rect = std::make_shared<Ad300250>(stage.get(), nullptr, "", base + "ad_1_android_300250.php", "app_ad/Zenfall");
  FakeWebView& v = *views.at(0);
  v.drawFails = true;
  int reloads = 0;
  for (int i = 0; i < 10; ++i) {
    v.emitComplete();
    reloads += framesToLoad(v, 300) > 0;
  }
  EXPECT_EQ(reloads, 2);
  Services::device().setActive(false);
  Services::device().setActive(true);  // a new chance after an activation
  v.emitComplete();
  EXPECT_GT(framesToLoad(v, 300), 0);
}

TEST_F(AdSlots, IconStripsPlaceLoadAndHideForGood) {
  facts.screenWidth = 640;
  facts.screenHeight = 1136;
  facts.visibleBounds = {0, 0, 640, 1136};
  install();
  icon = std::make_shared<AdIco>(stage.get(), nullptr, 2, 2, base + "ad_1_android_icon.php", "app_ad/Zenfall", "000",
                                 "000");
  icon1 = std::make_shared<AdIco>(stage.get(), nullptr, 2, 1, base + "ad_1_android_icon.php", "app_ad/Zenfall",
                                  "62853a", "626b29");
  FakeWebView& two = *views.at(0);
  FakeWebView& one = *views.at(1);
  EXPECT_EQ(two.viewport().width, 160);
  Services::device().setActive(false);
  Services::device().setActive(true);
  tick(10);
  EXPECT_EQ(urlLoads(two), 0);  // not placed: an activation does nothing
  icon->start("d");
  icon1->start("u", 650, 30);
  EXPECT_EQ(framesToLoad(two), 6);
  EXPECT_EQ(two.loads.back().content,
            base + "ad_1_android_icon.php?s=0&r=50&d=0&isize=80&itimes=2&c1=000&c2=000&v=135&l=ja");
  EXPECT_EQ(two.viewport(), (WebViewport{0, 1136 - 80, 160, 80}));
  EXPECT_EQ(one.viewport(), (WebViewport{30, 650, 80, 80}));
  EXPECT_FALSE(two.onStage());  // loading does not show it
  icon->adVisibleOn();
  EXPECT_TRUE(two.onStage());
  icon->adVisibleOff();
  EXPECT_FALSE(two.onStage());

  // A page whose title asks to hide: that strip stays hidden for good, the other is unaffected.
  icon->adVisibleOn();
  two.setTitle("icon 未表示");
  two.emitLocationChange(base + "ad_1_android_icon.php?again");
  EXPECT_FALSE(two.onStage());
  two.setTitle("icons");
  icon->adVisibleOn();
  EXPECT_FALSE(two.onStage());
  icon1->adVisibleOn();
  EXPECT_TRUE(one.onStage());
  // A link leads out: opened, and the strip shows its own page again.
  EXPECT_TRUE(one.emitLocationChanging("http://play.google.com/store/apps/details?id=z"));
  EXPECT_FALSE(one.loads.back().isString);
  EXPECT_EQ(one.loads.back().content, icon1->requestAddress());
  EXPECT_EQ(opener->opened.back().url, "http://play.google.com/store/apps/details?id=z");
  // An address of another kind is never handed outside: the strip goes back to its own page.
  const auto opened = opener->opened.size();
  const int loads = urlLoads(one);
  EXPECT_TRUE(one.emitLocationChange("file:///etc/passwd"));
  EXPECT_EQ(opener->opened.size(), opened);
  EXPECT_EQ(urlLoads(one), loads + 1);
  icon1->stop();
  EXPECT_FALSE(one.onStage());
}

TEST_F(AdSlots, DensityReachesTheRequestOnAndroid) {
  facts.osName = "Linux 3.4.0-perf";
  facts.platform = PlatformKind::Android;
  facts.screenWidth = 1080;
  facts.screenHeight = 1920;
  facts.visibleBounds = {0, 0, 1080, 1920};
  install();
  ext->add(InfoOSData::kExtensionId,
           [](const std::string&, const std::vector<ExtValue>&) { return ExtValue{std::string("density:3.0,")}; });
  rect = std::make_shared<Ad300250>(stage.get(), nullptr, "", base + "ad_1_android_300250.php", "app_ad/Zenfall");
  EXPECT_EQ(rect->W, 1013);
  EXPECT_EQ(views.at(0)->loads.at(0).content, base + "ad_1_android_300250.php?s=1.125&r=500&d=3&l=ja");
}

TEST_F(AdSlots, WithoutAnEngineEverySlotTakesItsFailurePath) {
  install();
  Services::setAds(std::make_shared<DesktopAds>());
  std::vector<std::shared_ptr<DesktopWebView>> nulls;
  Services::setWebViewFactory([&] {
    nulls.push_back(DesktopWebView::create());
    return nulls.back();
  });
  admob = std::make_unique<Ad_admob>("bi", "ii", "ba", "ia");
  banner = std::make_shared<Ad32050>(stage.get(), nullptr, "", base + "ad_1_android_32050.php", "app_ad/Zenfall",
                                     admob.get());
  rect = std::make_shared<Ad300250>(stage.get(), nullptr, "", base + "ad_1_android_300250.php", "app_ad/Zenfall");
  auto ad2 = make<Ad2>(stage.get(), nullptr, rect.get());
  banner->start("d");
  tick(10);  // the loads fail; no page ever finishes, so nothing is probed or reloaded
  EXPECT_TRUE(nulls[0]->onStage());
  EXPECT_EQ(banner->ADFalseTimes, 0);
  // The null views cover nothing and take no taps.
  EXPECT_FALSE(WebLayer::pointer(WebLayer::Pointer::Down, 320, 910));
  // The interstitial fails on the next frame and the post-run overlay opens in its place.
  admob->onInterstitial([&] { ad2->start(); });
  EXPECT_FALSE(ad2->parent());
  tick();
  EXPECT_EQ(ad2->parent(), stage.get());
  EXPECT_TRUE(rect->showing());
  ad2->close();
  EXPECT_FALSE(rect->showing());
}

}  // namespace
}  // namespace zen::test
