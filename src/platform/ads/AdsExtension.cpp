/*
 * Supplies two advertising back ends: one that answers each interstitial request with a delayed
 * failure, and one that records calls and keeps a simple banner state for tests. In the second,
 * loading leaves interstitialReady alone and raises no event; a test sets the flag and calls the
 * emit methods itself.
 */
#include "platform/ads/AdsExtension.h"

#include "platform/timer/TickQueue.h"

namespace zen {

DesktopAds::DesktopAds() : alive_(std::make_shared<bool>(true)) {}
DesktopAds::~DesktopAds() { *alive_ = false; }

void DesktopAds::loadInterstitial(const std::string&, const std::string&, bool) {
  // The posted task may outlive this object. It checks the shared flag before touching any member:
  // after destruction the flag is gone or false, and the task returns.
  std::weak_ptr<bool> alive = alive_;
  TickQueue::post([this, alive] {
    auto a = alive.lock();
    if (!a || !*a) return;
    if (auto handler = onFailedToReceive) handler(true, "advertising is not supported on this system");
  });
}

// Handlers are called through copies: one may replace itself while it runs.
void FakeAds::init(const std::string& a, const std::string& i) { calls.push_back("init:" + a + "," + i); }

void FakeAds::loadInterstitial(const std::string& idAndroid, const std::string& idIos, bool showWhenLoaded) {
  calls.push_back(std::string(showWhenLoaded ? "load:show:" : "load:preload:") + idAndroid + "," + idIos);
}

void FakeAds::showInterstitial() {
  calls.push_back("show");
  interstitialReady = false;
}

void FakeAds::createSmartBanner(BannerPlace place) {
  calls.push_back(place == BannerPlace::Top ? "create:top" : "create:bottom");
  bannerExists = true;
  bannerPlace = place;
  bannerVisible = true;
}

bool FakeAds::setBannerVisible(bool visible) {
  calls.push_back(visible ? "visible:on" : "visible:off");
  // The call is recorded even when there is no banner to change.
  if (!bannerExists) return false;
  bannerVisible = visible;
  return true;
}

void FakeAds::destroyBanner() {
  calls.push_back("destroy");
  bannerExists = false;
  bannerVisible = false;
}

void FakeAds::emitFailedToReceive(bool interstitial, const std::string& reason) {
  if (auto h = onFailedToReceive) h(interstitial, reason);
}
void FakeAds::emitReceived(bool interstitial) {
  if (auto h = onReceived) h(interstitial);
}
void FakeAds::emitPresentScreen() {
  if (auto h = onPresentScreen) h();
}
void FakeAds::emitDismissScreen() {
  if (auto h = onDismissScreen) h();
}

}  // namespace zen
