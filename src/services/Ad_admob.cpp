#include "services/Ad_admob.h"

#include "platform/Services.h"
#include "platform/base/Trace.h"

namespace zen {

Ad_admob::Ad_admob(std::string keyBanerIOS, std::string keyInterstitialIOS_, std::string keyBanerANDROID,
                   std::string keyInterstitialANDROID_, bool onInterstitial)
    : keyInterstitialANDROID(std::move(keyInterstitialANDROID_)),
      keyInterstitialIOS(std::move(keyInterstitialIOS_)),
      ads_(Services::ads()) {
  ads_.init(keyBanerANDROID, keyBanerIOS);
  if (ads_.isSupported() && onInterstitial) ads_.loadInterstitial(keyInterstitialANDROID, keyInterstitialIOS, false);
  // Listened to on every system: where the network is missing, its failure is what lets the
  // game's own fallback run.
  ads_.onFailedToReceive = [this](bool interstitial, const std::string& reason) {
    Trace::line("admob: failed to receive" + std::string(interstitial ? " an interstitial: " : " a banner: ") + reason);
    if (!interstitial) {
      onVisible();
      return;
    }
    auto f = std::move(iniErrorFunc);
    iniErrorFunc = nullptr;
    if (f) f();
  };
  ads_.onReceived = [this](bool) { iniErrorFunc = nullptr; };
  ads_.onPresentScreen = [this] { iniErrorFunc = nullptr; };
  ads_.onDismissScreen = [this] {
    ads_.loadInterstitial(keyInterstitialANDROID, keyInterstitialIOS, false);
    iniErrorFunc = nullptr;
  };
}

Ad_admob::~Ad_admob() {
  ads_.onFailedToReceive = nullptr;
  ads_.onReceived = nullptr;
  ads_.onPresentScreen = nullptr;
  ads_.onDismissScreen = nullptr;
}

bool Ad_admob::isSupport() const { return ads_.isSupported(); }

void Ad_admob::setUD(const std::string& str) {
  if (!isSupport()) return;
  adPosi = str == "u" ? BannerPlace::Top : BannerPlace::Bottom;
  // Still counted as shown: the next onVisible makes it anew at the new place.
  if (admobVisible) ads_.destroyBanner();
}

void Ad_admob::onVisible() {
  if (!isSupport()) return;
  if (!admobVisible) {
    ads_.createSmartBanner(place());
    admobVisible = true;
    ads_.setBannerVisible(true);
    return;
  }
  if (!ads_.setBannerVisible(true)) ads_.createSmartBanner(place());
  admobVisible = true;
}

void Ad_admob::offVisible() {
  if (!isSupport() || !admobVisible) return;
  admobVisible = false;
  ads_.setBannerVisible(false);
}

void Ad_admob::onInterstitial(std::function<void()> f) {
  iniErrorFunc = std::move(f);
  if (ads_.isInterstitialReady()) {
    ads_.showInterstitial();
    return;
  }
  ads_.loadInterstitial(keyInterstitialANDROID, keyInterstitialIOS, true);
}

}  // namespace zen
