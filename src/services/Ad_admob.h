#pragma once
#include <functional>
#include <string>

namespace zen {

// The wrapper around the advertising extension: smart banners and interstitials.
class Ad_admob {
 public:
  Ad_admob(std::string keyBanerIOS, std::string keyInterstitialIOS, std::string keyBanerANDROID,
           std::string keyInterstitialANDROID);
  ~Ad_admob();

  // Shows the preloaded interstitial, or asks for one to show once loaded; a load that fails
  // calls iniErrorFunc once.
  void onInterstitial(std::function<void()> iniErrorFunc);
  bool supported() const { return supported_; }

 private:
  std::string keyBanerIOS_, keyInterstitialIOS_, keyBanerANDROID_, keyInterstitialANDROID_;
  bool supported_ = false;
  std::function<void()> pendingError_;
};

}  // namespace zen
