/*
 * Starts the app in steps that each trigger the next. Reaching the stage begins a wait of four
 * frames, then the device's language is read and, for two codes, checked through a small web page.
 * Zenfall2 follows directly or by way of endProbe and sets the platform code; after a delay,
 * DeleyStart builds the advertisement objects and the content. The order matters, because page
 * addresses need the platform code and some objects take pointers to earlier ones.
 */
#include "core/Zenfall.h"

#include "core/Const.h"
#include "core/Content.h"
#include "core/DelayFunc.h"
#include "core/Scr.h"
#include "platform/Services.h"
#include "platform/base/Trace.h"
#include "platform/display/Event.h"
#include "platform/display/Make.h"
#include "platform/display/Stage.h"
#include "platform/web/WebView.h"
#include "services/Ad2.h"
#include "services/Ad2_GameStart.h"
#include "services/Ad300250.h"
#include "services/Ad32050.h"
#include "services/AdIco.h"
#include "services/AdRequest.h"
#include "services/Ad_admob.h"

namespace zen {

Stage* Zenfall::st = nullptr;
std::string Zenfall::language;

namespace {
// The advertising network's unit ids are settings.
std::string setting(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}
}  // namespace

Zenfall::Zenfall() { addEventListener(Event::ADDED_TO_STAGE, this, &Zenfall::addedToStage); }

// A probe still running is disposed here; one that has ended has already left probe_. st is
// cleared only when it points to this object's own stage, so a pointer to another stage survives.
Zenfall::~Zenfall() {
  if (probe_) probe_->dispose();
  if (st && stage() == st) st = nullptr;
}

int32_t Zenfall::platformCode(const std::string& os) {
  if (os.find("iPhone") != std::string::npos) return 0;
  if (os.find("Windows") != std::string::npos) return 2;
  return 1;
}

void Zenfall::addedToStage(Event&) {
  removeEventListener(Event::ADDED_TO_STAGE, this, &Zenfall::addedToStage);
  st = stage();
  // What no screen covers (the banner band while no banner shows) stays dark.
  if (st) st->setColor(0x000000);
  addEventListener(Event::ENTER_FRAME, this, &Zenfall::waitEEF);
}

void Zenfall::waitEEF(Event&) {
  if (++count_ < 4) return;
  removeEventListener(Event::ENTER_FRAME, this, &Zenfall::waitEEF);
  languageStep();
}

void Zenfall::languageStep() {
  language = Services::device().languageCode();
  if (language != "xu" && language != "en") {
    Zenfall2();
    return;
  }
  probe_ = Services::createWebView();
  probe_->onError = [this](WebViewEvent& e) { probeEvent(e, true); };
  probe_->onLocationChanging = [this](WebViewEvent& e) { probeEvent(e, false); };
  probe_->onLocationChange = [this](WebViewEvent& e) { probeEvent(e, false); };
  // The page replaces its own address with "about:blank?" plus the browser's language, so the
  // answer arrives through the location events.
  probe_->loadString("<script>location.replace('about:blank?' + navigator.language);</script>");
  probe_->setOnStage(true);
  probeCount_ = 0;
  addEventListener(Event::ENTER_FRAME, this, &Zenfall::probeTimeoutEEF);
}

void Zenfall::probeEvent(WebViewEvent& e, bool isError) {
  if (!probe_) return;
  if (isError) {
    Trace::line("2 URLERROR:" + e.errorText);
  } else {
    if (e.location.rfind("about:blank", 0) != 0) return;
    // "about:blank?" is 12 characters long, so "about:blank?id-ID" leaves "id-ID" and the language
    // becomes "id". Other answers keep the device's code.
    const std::string rest = e.location.size() > 12 ? e.location.substr(12) : "";
    if (rest.find("id") != std::string::npos) language = "id";
  }
  endProbe();
}

// A probe that never answers must not hold the game at a black screen.
void Zenfall::probeTimeoutEEF(Event&) {
  if (++probeCount_ < kProbeFrames) return;
  Trace::line("2 URLERROR:language probe timed out");
  endProbe();
}

void Zenfall::endProbe() {
  removeEventListener(Event::ENTER_FRAME, this, &Zenfall::probeTimeoutEEF);
  // Emptying probe_ first makes a further probe event return at its null check. The local pointer,
  // then the lambda's copy, keeps the view alive until it is disposed.
  auto p = std::move(probe_);
  probe_.reset();
  p->onError = nullptr;
  p->onLocationChanging = nullptr;
  p->onLocationChange = nullptr;
  p->setOnStage(false);
  // Disposed on the next frame: this may run inside the view's own event.
  DelayFunc::start(0, [p] { p->dispose(); });
  Zenfall2();
}

void Zenfall::Zenfall2() {
  Scr scr;
  if (st) st->setQuality(StageQuality::Low);
  // DeleyStart passes this code to pageAddress, so it has to be set before the delayed call.
  iOSAndroid = platformCode(Services::device().osName());
  DelayFunc::start(6, [this] { DeleyStart(); });
}

void Zenfall::DeleyStart() {
  admob_ = std::make_shared<Ad_admob>(setting("ZENFALL_ADMOB_BANNER_IOS"), setting("ZENFALL_ADMOB_INTERSTITIAL_IOS"),
                                      setting("ZENFALL_ADMOB_BANNER_ANDROID"),
                                      setting("ZENFALL_ADMOB_INTERSTITIAL_ANDROID"));
  const std::string base = AdRequest::serverBase();
  const std::string banner = AdRequest::pageAddress(base, iOSAndroid, AdKind::Banner);
  // The bare pointer refers to the object admob_ owns, just as ad2 and ad2_GameStart point to the
  // one ad300250_ owns, so those two are made before their users.
  ad = std::make_shared<Ad32050>(st, this, banner, banner, "app_ad/Zenfall", admob_.get());
  const std::string rect = AdRequest::pageAddress(base, iOSAndroid, AdKind::Rectangle);
  ad300250_ = std::make_shared<Ad300250>(st, this, rect, rect, "app_ad/Zenfall");
  ad2 = std::make_shared<Ad2>(st, this, ad300250_.get());
  ad2_GameStart = std::make_shared<Ad2_GameStart>(st, ad300250_.get());
  const std::string icon = AdRequest::pageAddress(base, iOSAndroid, AdKind::Icon);
  adIco2 = std::make_shared<AdIco>(st, this, 2, 2, icon, "app_ad/Zenfall", "000", "000");
  adIco1 = std::make_shared<AdIco>(st, this, 2, 1, icon, "app_ad/Zenfall", Const::AppH() == 960 ? "62853a" : "626e2f",
                                   Const::AppH() == 960 ? "626b29" : "4c5631");
  co = make<Content>(this);
  co->setScaleX(Scr::ContentScale);
  co->setScaleY(Scr::ContentScale);
  co->setX(Scr::ContentX);
  co->setY(2 * Scr::ContentY);
  addChild(co);
  co->start();
  ad2_GameStart->setX(Scr::ContentX);
  ad2_GameStart->setY(2 * Scr::ContentY);
}

void Zenfall::admobOnInterstitial(std::function<void()> func) {
  // Until DeleyStart has run, admob_ is null and func is dropped without being called.
  if (admob_) admob_->onInterstitial(std::move(func));
}

}  // namespace zen
