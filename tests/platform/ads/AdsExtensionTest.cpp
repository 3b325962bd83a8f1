#include "platform/ads/AdsExtension.h"

#include <gtest/gtest.h>

#include "platform/base/TickHooks.h"

namespace zen {
namespace {

TEST(DesktopAds, UnsupportedAndEveryInterstitialFailsOnTheNextTick) {
  DesktopAds ads;
  EXPECT_FALSE(ads.isSupported());
  EXPECT_FALSE(ads.isInterstitialReady());
  ads.createSmartBanner(BannerPlace::Top);
  EXPECT_FALSE(ads.setBannerVisible(true));  // no banner exists
  std::vector<bool> failures;
  ads.onFailedToReceive = [&](bool interstitial, const std::string& reason) {
    failures.push_back(interstitial);
    EXPECT_FALSE(reason.empty());
  };
  ads.loadInterstitial("a", "i", true);
  // The failure must not arrive inside loadInterstitial(), so the caller finishes its own step
  // first.
  EXPECT_TRUE(failures.empty());
  TickHooks::runAll();
  EXPECT_EQ(failures, (std::vector<bool>{true}));
  // A second run shows that the queued failure is sent once and not on every tick.
  TickHooks::runAll();
  EXPECT_EQ(failures.size(), 1u);

  // An extension gone before its tick sends nothing.
  auto gone = std::make_unique<DesktopAds>();
  gone->onFailedToReceive = [&](bool, const std::string&) { failures.push_back(false); };
  gone->loadInterstitial("a", "i", false);
  // Destroyed between the load and the tick, while its failure is still queued.
  gone.reset();
  TickHooks::runAll();
  EXPECT_EQ(failures.size(), 1u);
}

TEST(FakeAds, ModelsTheBannerAndEmitsScriptedEvents) {
  FakeAds ads;
  EXPECT_FALSE(ads.setBannerVisible(true));
  ads.createSmartBanner(BannerPlace::Top);
  EXPECT_TRUE(ads.setBannerVisible(false));
  EXPECT_FALSE(ads.bannerVisible);
  ads.destroyBanner();
  EXPECT_FALSE(ads.setBannerVisible(true));
  // Refused calls are logged too: the first and last "visible:on" found no banner.
  EXPECT_EQ(ads.calls, (std::vector<std::string>{"visible:on", "create:top", "visible:off", "destroy", "visible:on"}));

  std::vector<std::string> events;
  ads.onFailedToReceive = [&](bool i, const std::string& r) { events.push_back((i ? "fail:i:" : "fail:b:") + r); };
  ads.onReceived = [&](bool i) { events.push_back(i ? "recv:i" : "recv:b"); };
  ads.onPresentScreen = [&] { events.push_back("present"); };
  ads.onDismissScreen = [&] { events.push_back("dismiss"); };
  ads.emitReceived(false);
  ads.emitFailedToReceive(true, "x");
  ads.emitPresentScreen();
  ads.emitDismissScreen();
  EXPECT_EQ(events, (std::vector<std::string>{"recv:b", "fail:i:x", "present", "dismiss"}));
}

}  // namespace
}  // namespace zen
