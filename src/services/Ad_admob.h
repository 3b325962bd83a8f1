#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdsExtension.h"

namespace zen {

// The one wrapper over the advertising network's extension: the smart banner at the top or
// the bottom for the banner slot, and interstitials with a fallback for one that cannot be
// loaded. Where the network is not supported every banner call does nothing; an interstitial
// request is still made, and its failure calls the fallback.
class Ad_admob {
 public:
  Ad_admob(std::string keyBanerIOS, std::string keyInterstitialIOS, std::string keyBanerANDROID,
           std::string keyInterstitialANDROID, bool onInterstitial = true);
  ~Ad_admob();
  Ad_admob(const Ad_admob&) = delete;
  Ad_admob& operator=(const Ad_admob&) = delete;

  bool isSupport() const;
  void setUD(const std::string& str);
  bool isVisible() const { return admobVisible; }
  void onVisible();
  void offVisible();
  // Shows a ready interstitial, or asks for one that shows once loaded; iniErrorFunc is called
  // once if it cannot be loaded, unless an advertisement arrives or shows first.
  void onInterstitial(std::function<void()> iniErrorFunc);

  bool admobVisible = false;
  std::optional<BannerPlace> adPosi;
  std::string keyInterstitialANDROID, keyInterstitialIOS;
  std::function<void()> iniErrorFunc;

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  BannerPlace place() const { return adPosi.value_or(BannerPlace::Bottom); }
};

}  // namespace zen
