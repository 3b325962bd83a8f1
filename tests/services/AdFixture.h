#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Const.h"
#include "core/CoreHub.h"
#include "support/ScriptedRandom.h"
#include "core/Scr.h"
#include "core/Zenfall.h"
#include "platform/Services.h"
#include "platform/base/Random.h"
#include "platform/base/TickHooks.h"
#include "platform/base/Trace.h"
#include "platform/display/Make.h"
#include "platform/display/Stage.h"
#include "platform/timer/TickQueue.h"
#include "platform/web/FakeWebView.h"
#include "platform/web/UrlOpener.h"

namespace zen::test {

// A device, a stage and doubles for every service the advertisement code reaches: scripted
// web views, the advertising network, the extension host and the opener of outside addresses.
class AdFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Services::reset();
    Scr::resetForTest();
    Const::resetForTest();
    TickQueue::clear();
    TickHooks::clear();
    Random::setSource([] { return 0.5; });
    facts.osName = "Linux 6.1.0-13-amd64";
    facts.platform = PlatformKind::DesktopLinux;
    facts.languageCode = "ja";
    Zenfall::language = "ja";
  }
  void TearDown() override {
    stage.reset();
    Services::reset();
    Scr::resetForTest();
    Const::resetForTest();
    TickQueue::clear();
    TickHooks::clear();
    Random::reset();
    Zenfall::language.clear();
  }

  // Installs the doubles and fixes the screen metrics from the facts.
  void install() {
    Services::setDevice(std::make_shared<DeviceInfo>(facts));
    ads = std::make_shared<FakeAds>();
    Services::setAds(ads);
    ext = std::make_shared<FakeExtensionHost>();
    Services::setExtensions(ext);
    opener = std::make_shared<RecordingUrlOpener>();
    Services::setUrlOpener(opener);
    Services::setWebViewFactory([this] {
      auto v = std::make_shared<FakeWebView>();
      views.push_back(v);
      return v;
    });
    Scr scr;
    stage = make<Stage>(facts.screenWidth, facts.screenHeight);
  }

  void tick(int n = 1) {
    for (int i = 0; i < n; ++i) {
      TickHooks::runAll();
      stage->tick();
    }
  }

  // The number of URL loads a view has had.
  static int urlLoads(const FakeWebView& v) {
    int n = 0;
    for (const auto& l : v.loads) n += l.isString ? 0 : 1;
    return n;
  }
  // A page picture of the slot's size in one colour.
  static Image page(int w, int h, uint32_t rgb) { return Image(w, h, 0xFF000000u | rgb); }

  DeviceFacts facts;
  std::shared_ptr<FakeAds> ads;
  std::shared_ptr<FakeExtensionHost> ext;
  std::shared_ptr<RecordingUrlOpener> opener;
  std::vector<std::shared_ptr<FakeWebView>> views;
  std::shared_ptr<Stage> stage;
};

}  // namespace zen::test
