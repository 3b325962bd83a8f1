/*
 * Keeps one banner and one pending interstitial fallback in step with the advertising extension.
 * The constructor starts the extension and installs the event handlers; after that, banner calls
 * go through admobVisible, and interstitial events either run iniErrorFunc or clear it.
 */
#include "services/Ad_admob.h"

#include "platform/Services.h"
#include "platform/base/Trace.h"

namespace zen {

Ad_admob::Ad_admob(std::string keyBanerIOS, std::string keyInterstitialIOS_, std::string keyBanerANDROID,
                   std::string keyInterstitialANDROID_, bool onInterstitial)
    : keyInterstitialANDROID(std::move(keyInterstitialANDROID_)),
      keyInterstitialIOS(std::move(keyInterstitialIOS_)) {
  AdsExtension& ads = Services::ads();
  // The extension takes the Android key first, while this constructor takes the iOS key first.
  ads.init(keyBanerANDROID, keyBanerIOS);
  if (ads.isSupported() && onInterstitial) ads.loadInterstitial(keyInterstitialANDROID, keyInterstitialIOS, false);
  // Listened to on every system: where the network is missing, its failure is what lets the
  // game's own fallback run. The extension may outlive the wrapper: late events find it gone.
  std::weak_ptr<bool> alive = alive_;
  ads.onFailedToReceive = [this, alive](bool interstitial, const std::string& reason) {
    if (alive.expired()) return;
    Trace::line("admob: failed to receive" + std::string(interstitial ? " an interstitial: " : " a banner: ") + reason);
    if (!interstitial) {
      onVisible();
      return;
    }
    // The fallback is taken out and cleared before it runs, so it runs once, and one that calls
    // onInterstitial again does not have its new fallback wiped afterwards.
    auto f = std::move(iniErrorFunc);
    iniErrorFunc = nullptr;
    if (f) f();
  };
  ads.onReceived = [this, alive](bool) {
    if (!alive.expired()) iniErrorFunc = nullptr;
  };
  ads.onPresentScreen = [this, alive] {
    if (!alive.expired()) iniErrorFunc = nullptr;
  };
  ads.onDismissScreen = [this, alive] {
    if (alive.expired()) return;
    // Loads the next interstitial ahead of time, with the last argument false as in the
    // constructor; onInterstitial passes true for one wanted at once.
    Services::ads().loadInterstitial(keyInterstitialANDROID, keyInterstitialIOS, false);
    iniErrorFunc = nullptr;
  };
}

Ad_admob::~Ad_admob() = default;

bool Ad_admob::isSupport() const { return Services::ads().isSupported(); }

void Ad_admob::setUD(const std::string& str) {
  if (!isSupport()) return;
  adPosi = str == "u" ? BannerPlace::Top : BannerPlace::Bottom;
  // Still counted as shown: the next onVisible makes it anew at the new place.
  if (admobVisible) Services::ads().destroyBanner();
}

void Ad_admob::onVisible() {
  if (!isSupport()) return;
  if (!admobVisible) {
    Services::ads().createSmartBanner(place());
    admobVisible = true;
    Services::ads().setBannerVisible(true);
    return;
  }
  // The flag can be true with no banner left, for instance after setUD destroyed it; a false
  // answer here leads to a new one at the current place.
  if (!Services::ads().setBannerVisible(true)) Services::ads().createSmartBanner(place());
  admobVisible = true;
}

void Ad_admob::offVisible() {
  if (!isSupport() || !admobVisible) return;
  admobVisible = false;
  Services::ads().setBannerVisible(false);
}

void Ad_admob::onInterstitial(std::function<void()> f) {
  // Stored before the extension is called, so a failure reported during the call already finds it.
  // It replaces an earlier fallback that is still waiting.
  iniErrorFunc = std::move(f);
  if (Services::ads().isInterstitialReady()) {
    Services::ads().showInterstitial();
    return;
  }
  Services::ads().loadInterstitial(keyInterstitialANDROID, keyInterstitialIOS, true);
}

}  // namespace zen
