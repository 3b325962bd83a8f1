#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace zen {

class Ad2;
class Ad2_GameStart;
class Ad300250;
class Ad32050;
class AdIco;
class Ad_admob;
class Content;
class Event;
class Stage;
class WebView;
struct WebViewEvent;

// The root object of the app: waits for the stage, probes the language, fixes the screen
// metrics, creates the advertisement objects and then the content with the hub.
class Zenfall : public Sprite {
 public:
  Zenfall();
  ~Zenfall() override;

  static Stage* st;
  static std::string language;

  int32_t iOSAndroid = 1;  // 0 iOS, 1 Android or any other system, 2 Windows
  std::shared_ptr<Ad32050> ad;
  std::shared_ptr<Ad2> ad2;
  std::shared_ptr<Ad2_GameStart> ad2_GameStart;
  std::shared_ptr<AdIco> adIco1, adIco2;
  std::shared_ptr<Content> co;

  void admobOnInterstitial(std::function<void()> func);

  // How long start-up waits for the language probe before going on without it.
  static constexpr int32_t kProbeFrames = 90;
  // The system name's platform code.
  static int32_t platformCode(const std::string& osName);

 private:
  void addedToStage(Event& e);
  void waitEEF(Event& e);
  void languageStep();
  void probeEvent(WebViewEvent& e, bool isError);
  void probeTimeoutEEF(Event& e);
  void endProbe();
  void Zenfall2();
  void DeleyStart();

  int32_t count_ = 0;
  int32_t probeCount_ = 0;
  std::shared_ptr<WebView> probe_;
  std::shared_ptr<Ad_admob> admob_;
  std::shared_ptr<Ad300250> ad300250_;
};

}  // namespace zen
