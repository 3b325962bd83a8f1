#include "services/Ad_admob.h"

#include "platform/Services.h"
#include "platform/ads/AdsExtension.h"

namespace zen {

Ad_admob::Ad_admob(std::string bi, std::string ii, std::string ba, std::string ia)
    : keyBanerIOS_(std::move(bi)), keyInterstitialIOS_(std::move(ii)), keyBanerANDROID_(std::move(ba)),
      keyInterstitialANDROID_(std::move(ia)) {
  auto& ads = Services::ads();
  ads.init(keyBanerANDROID_, keyBanerIOS_);
  supported_ = ads.isSupported();
  ads.onFailedToReceive = [this](bool interstitial, const std::string&) {
    if (!interstitial || !pendingError_) return;
    auto f = std::move(pendingError_);
    pendingError_ = nullptr;
    f();
  };
  if (supported_) ads.loadInterstitial(keyInterstitialANDROID_, keyInterstitialIOS_, false);
}

Ad_admob::~Ad_admob() {
  auto& ads = Services::ads();
  ads.onFailedToReceive = nullptr;
}

void Ad_admob::onInterstitial(std::function<void()> iniErrorFunc) {
  auto& ads = Services::ads();
  if (ads.isInterstitialReady()) {
    ads.showInterstitial();
    return;
  }
  pendingError_ = std::move(iniErrorFunc);
  ads.loadInterstitial(keyInterstitialANDROID_, keyInterstitialIOS_, true);
}

}  // namespace zen
