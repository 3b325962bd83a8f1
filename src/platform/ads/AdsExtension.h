#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zen {

enum class BannerPlace { Top, Bottom };

// The advertising extension for smart banners (full screen width, centred) and interstitials.
// Its events arrive on the game thread between frames.
class AdsExtension {
 public:
  virtual ~AdsExtension() = default;

  virtual void init(const std::string& bannerIdAndroid, const std::string& bannerIdIos) = 0;
  virtual bool isSupported() const = 0;
  // showWhenLoaded false is a preload.
  virtual void loadInterstitial(const std::string& idAndroid, const std::string& idIos, bool showWhenLoaded) = 0;
  virtual bool isInterstitialReady() const = 0;
  virtual void showInterstitial() = 0;
  virtual void createSmartBanner(BannerPlace place) = 0;
  // False when no banner exists (the wrapper then creates one).
  virtual bool setBannerVisible(bool visible) = 0;
  virtual void destroyBanner() = 0;

  // The four events.
  std::function<void(bool interstitial, const std::string& reason)> onFailedToReceive;
  std::function<void(bool interstitial)> onReceived;
  std::function<void()> onPresentScreen;
  std::function<void()> onDismissScreen;
};

// The desktop has no advertising network: not supported, banner calls do nothing, and an
// interstitial request answers with a failure event on the next tick, so the game's fallback
// runs.
class DesktopAds : public AdsExtension {
 public:
  DesktopAds();
  ~DesktopAds() override;
  void init(const std::string&, const std::string&) override {}
  bool isSupported() const override { return false; }
  void loadInterstitial(const std::string& idAndroid, const std::string& idIos, bool showWhenLoaded) override;
  bool isInterstitialReady() const override { return false; }
  void showInterstitial() override {}
  void createSmartBanner(BannerPlace) override {}
  bool setBannerVisible(bool) override { return false; }
  void destroyBanner() override {}

 private:
  std::shared_ptr<bool> alive_;
};

// The test double: a banner and interstitial model that records every call; the test emits
// whichever events it wants.
class FakeAds : public AdsExtension {
 public:
  bool supported = true;
  bool interstitialReady = false;
  // The banner as the extension would hold it.
  bool bannerExists = false;
  bool bannerVisible = false;
  BannerPlace bannerPlace = BannerPlace::Bottom;
  std::vector<std::string> calls;  // "init", "load:preload", "load:show", "show", "create:top", ...

  void init(const std::string& a, const std::string& i) override;
  bool isSupported() const override { return supported; }
  void loadInterstitial(const std::string& idAndroid, const std::string& idIos, bool showWhenLoaded) override;
  bool isInterstitialReady() const override { return interstitialReady; }
  void showInterstitial() override;
  void createSmartBanner(BannerPlace place) override;
  bool setBannerVisible(bool visible) override;
  void destroyBanner() override;

  void emitFailedToReceive(bool interstitial, const std::string& reason = "no fill");
  void emitReceived(bool interstitial);
  void emitPresentScreen();
  void emitDismissScreen();
};

}  // namespace zen
