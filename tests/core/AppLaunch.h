#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Const.h"
#include "core/Content.h"
#include "core/CoreHub.h"
#include "core/Game.h"
#include "core/Scr.h"
#include "core/Zenfall.h"
#include "platform/Services.h"
#include "platform/app/StageDriver.h"
#include "platform/base/Random.h"
#include "platform/base/TickHooks.h"
#include "platform/display/Make.h"
#include "platform/display/Stage.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/sound/SilentSoundService.h"
#include "platform/timer/TickQueue.h"
#include "platform/web/FakeWebView.h"

namespace zen::test {

// The advertising extension's double, writing its set-up into the same log as the web views,
// so the order in which the advertisement objects come up can be read off one list.
class LoggingAds : public FakeAds {
 public:
  explicit LoggingAds(std::vector<std::string>& log) : log_(log) {}
  void init(const std::string& a, const std::string& i) override {
    log_.push_back("admob");
    FakeAds::init(a, i);
  }

 private:
  std::vector<std::string>& log_;
};

// One launch of the whole app on a headless stage: the device facts are set before launch(),
// then frames are ticked by hand exactly as the frame loop ticks them.
class AppLaunch : public ::testing::Test {
 protected:
  void SetUp() override {
    Services::reset();
    Scr::resetForTest();
    Const::resetForTest();
    Zenfall::st = nullptr;
    Zenfall::language.clear();
    TickQueue::clear();
    TickHooks::clear();
    Random::setSource([] { return 0.25; });
    Clock::setFixed(1000);
    facts.osName = "Linux 6.1.0-13-amd64";
    facts.platform = PlatformKind::DesktopLinux;
    facts.languageCode = "ja";
    setScreen(640, 960);
  }

  void TearDown() override {
    driver.reset();
    root.reset();
    stage.reset();
    Services::reset();
    Scr::resetForTest();
    Const::resetForTest();
    Zenfall::st = nullptr;
    Zenfall::language.clear();
    TickQueue::clear();
    TickHooks::clear();
    Random::reset();
    Clock::useSystem();
    L::LNum = 0;
  }

  // Whole screen and visible area alike (no system bars).
  void setScreen(int32_t w, int32_t h) {
    facts.screenWidth = w;
    facts.screenHeight = h;
    facts.visibleBounds = {0, 0, w, h};
  }

  void launch() {
    Services::setDevice(std::make_shared<DeviceInfo>(facts));
    Services::setStoreOpener(storeOpener ? storeOpener : device.opener());
    sound = std::make_shared<SilentSoundService>();
    Services::setSound(sound);
    Services::setSoundResolver([](const std::string&) {
      static const auto clip = [] {
        auto c = std::make_shared<SoundClip>();
        c->samples.assign(44100 * 2, 100);
        return std::shared_ptr<const SoundClip>(c);
      }();
      return clip;
    });
    ads = std::make_shared<LoggingAds>(log);
    Services::setAds(ads);
    http = std::make_shared<FakeHttpClient>();
    Services::setHttp(http);
    if (fakeWebViews) {
      Services::setWebViewFactory([this] {
        auto v = std::make_shared<FakeWebView>();
        views.push_back(v);
        log.push_back("view");
        return v;
      });
    }
    stage = make<Stage>(facts.screenWidth, facts.screenHeight);
    driver = std::make_unique<StageDriver>(stage);
    root = make<Zenfall>();
    stage->addChild(root);
  }

  void tick(int n = 1) {
    for (int i = 0; i < n; ++i) driver->tick();
  }
  // Launches and ticks until the hub has started the title screen; a language probe is
  // answered with browserLanguage at once.
  void launchToTitle() {
    launch();
    toTitle();
  }
  // The ticks of a launch until the title, the language probe answered.
  void toTitle() {
    tick(4);
    if (!log.empty() && log.front() == "view") views.front()->emitLocationChange("about:blank?" + browserLanguage);
    tick(29);
  }
  // Closes the app, starts it again on the same device and ticks until its title.
  void relaunchToTitle() {
    relaunch();
    toTitle();
  }

  // Closes the app and starts it again on the same device: only what reached the save
  // stores survives.
  void relaunch() {
    driver.reset();
    root.reset();
    stage.reset();
    Services::reset();
    Scr::resetForTest();
    Const::resetForTest();
    Zenfall::st = nullptr;
    Zenfall::language.clear();
    TickQueue::clear();
    TickHooks::clear();
    device.relaunch();
    views.clear();
    log.clear();
    launch();
  }

  // Stage coordinates of a point of the display object's own space.
  Point onStage(const DisplayObject& o, double x, double y) const { return o.localToGlobal({x, y}); }
  Point centreOf(const DisplayObject& o) const {
    Rect r = o.getRect(nullptr);
    return {r.x + r.width / 2, r.y + r.height / 2};
  }

  Game* game() const { return root && root->co ? root->co->ga.get() : nullptr; }
  DeviceInfo& dev() { return Services::device(); }

  TraceCapture trace;
  // Where the save stores open; empty: the in-memory device (a test may put real files here).
  SoData::StoreOpener storeOpener;
  DeviceFacts facts;
  bool fakeWebViews = true;
  std::string browserLanguage = "en-US";
  Device device;
  std::vector<std::string> log;
  std::vector<std::shared_ptr<FakeWebView>> views;
  std::shared_ptr<SilentSoundService> sound;
  std::shared_ptr<LoggingAds> ads;
  std::shared_ptr<FakeHttpClient> http;
  std::shared_ptr<Stage> stage;
  std::unique_ptr<StageDriver> driver;
  std::shared_ptr<Zenfall> root;
};

}  // namespace zen::test
