// The road from the stage to the title screen, frame by frame, and the language probe.
#include <gtest/gtest.h>

#include "assets/AssetRegistry.h"
#include "battle/EfSp.h"
#include "core/AppLaunch.h"
#include "core/GData.h"
#include "core/GameSaveData.h"
#include "core/L.h"
#include "field/StageMapBitData.h"
#include "menu/StMapMenu.h"
#include "platform/web/DesktopWebView.h"
#include "services/Ad2.h"
#include "services/Ad2_GameStart.h"
#include "services/Ad32050.h"
#include "services/AdIco.h"
#include "title/Title.h"

using namespace zen;
using zen::test::AppLaunch;

namespace {

// The steps of the road, in order, and whether each has happened.
const char* const kSteps[] = {"metrics", "content", "load1", "load2", "load3",
                              "load4",   "load5",   "load6", "title"};

std::vector<bool> stepsDone(Zenfall& root) {
  Game* g = root.co ? root.co->ga.get() : nullptr;
  return {Scr::built(),
          g != nullptr,
          g && g->sns && g->efSp,
          g && g->backBit && !g->ItemuBUKI.empty() && !g->AKUSESlotLockMONEY.empty(),
          g && g->sebgm && g->gamesavedata && g->gdata && g->ranking && g->tyu && g->netInfo,
          g && g->stagemap,
          g && g->battle,
          g && g->stmapmenu,
          g && g->title && g->title->parent() == g};
}

}  // namespace

class Startup : public AppLaunch {
 protected:
  // Ticks up to limit and gives the tick (counted from the stage) on which each step was
  // first seen, 0 for a step never seen.
  std::vector<int> stepTicks(int limit) {
    std::vector<int> at(std::size(kSteps), 0);
    for (int t = 1; t <= limit; ++t) {
      tick();
      auto done = stepsDone(*root);
      for (size_t i = 0; i < at.size(); ++i)
        if (done[i] && !at[i]) at[i] = t;
    }
    return at;
  }
  // The probe's web view: the first view made, before any advertisement object.
  FakeWebView* probeView() { return !log.empty() && log.front() == "view" ? views.front().get() : nullptr; }
};

TEST_F(Startup, WithoutTheProbeEveryStepLandsOnItsFrame) {
  launch();
  EXPECT_EQ(Zenfall::st, stage.get());
  // 4 frames on the stage, 7 through the delay, 22 of staged loading: the title at 33.
  EXPECT_EQ(stepTicks(40), (std::vector<int>{4, 11, 15, 18, 21, 24, 27, 30, 33}));
  EXPECT_EQ(probeView(), nullptr);
  EXPECT_EQ(Zenfall::language, "ja");
  EXPECT_EQ(stage->quality(), StageQuality::Low);
  EXPECT_EQ(root->iOSAndroid, 1);  // a desktop Linux is "any other system"
  for (int n = 1; n <= 6; ++n) EXPECT_TRUE(trace.contains("load" + std::to_string(n) + " ")) << n;
  // The backdrop comes first under every screen.
  ASSERT_GT(game()->numChildren(), 0);
  EXPECT_EQ(game()->getChildAt(0), game()->backBit);
  EXPECT_TRUE(game()->loaded());
  // The records of load3 are sized from the catalogue of load2.
  Game& g = *game();
  EXPECT_EQ(g.ItemuBUKI.size(), 79u);
  EXPECT_EQ(g.ItemuBOUGU.size(), 34u);
  EXPECT_EQ(g.ItemuAKUSE.size(), 70u);
  EXPECT_EQ(g.gamesavedata->gameItemBUKIKazu.size(), g.ItemuBUKI.size());
  EXPECT_EQ(g.gamesavedata->gameItemBOUGUKazu.size(), g.ItemuBOUGU.size());
  EXPECT_EQ(g.gamesavedata->gameItemAKUSEKazu.size(), g.ItemuAKUSE.size());
  EXPECT_EQ(g.gdata->ItemBUKIKazu.size(), g.ItemuBUKI.size());
  EXPECT_EQ(g.gdata->ItemAKUSEKazu.size(), g.ItemuAKUSE.size());
}

TEST_F(Startup, OnlyUnknownAndEnglishDevicesProbe) {
  for (const char* code : {"ja", "zh-TW", "zh-CN", "ko", "es", "id", "fr"}) {
    SCOPED_TRACE(code);
    TearDown();
    SetUp();
    log.clear();
    views.clear();
    facts.languageCode = code;
    launch();
    tick(4);
    EXPECT_EQ(probeView(), nullptr);
    EXPECT_TRUE(Scr::built());  // Zenfall2 ran on the 4th frame
    EXPECT_EQ(Zenfall::language, code);
  }
  for (const char* code : {"en", "xu"}) {
    SCOPED_TRACE(code);
    TearDown();
    SetUp();
    log.clear();
    views.clear();
    facts.languageCode = code;
    launch();
    tick(3);
    EXPECT_TRUE(views.empty());
    tick();
    FakeWebView* v = probeView();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->loads.size(), 1u);
    EXPECT_TRUE(v->loads[0].isString);
    EXPECT_NE(v->loads[0].content.find("about:blank?"), std::string::npos);
    EXPECT_NE(v->loads[0].content.find("navigator.language"), std::string::npos);
    EXPECT_TRUE(v->onStage());
    EXPECT_EQ(v->viewport(), WebViewport{});  // nothing of it is shown
    EXPECT_FALSE(Scr::built());               // start-up waits for the answer
  }
}

TEST_F(Startup, ProbeAnswersDecideTheLanguage) {
  struct Case {
    const char* device;
    std::vector<std::string> events;  // "change:<url>", "changing:<url>", "error:<text>"
    const char* language;
  } cases[] = {
      {"en", {"change:about:blank?id-ID"}, "id"},
      {"en", {"changing:about:blank?id"}, "id"},
      {"xu", {"change:about:blank?id-ID"}, "id"},
      {"en", {"change:about:blank?en-US"}, "en"},
      {"xu", {"change:about:blank?in_id"}, "id"},  // "id" anywhere in the answer
      {"en", {"change:about:blank?en-ID"}, "en"},  // English in Indonesia stays English
      {"xu", {"change:about:blank?ja-JP"}, "xu"},
      {"en", {"error:Error #2032"}, "en"},
      // Moves elsewhere are not the answer: the probe waits on for about:blank.
      {"en", {"changing:http://example.test/id", "change:about:blank?en-GB"}, "en"},
      {"en", {"change:http://example.test/id", "change:about:blank?id-ID"}, "id"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.device) + " " + c.events.back());
    TearDown();
    SetUp();
    log.clear();
    views.clear();
    facts.languageCode = c.device;
    launch();
    tick(4);
    auto probe = views.empty() ? nullptr : views.front();
    ASSERT_NE(probe, nullptr);
    for (size_t i = 0; i < c.events.size(); ++i) {
      EXPECT_FALSE(Scr::built()) << "the probe ended before event " << i;
      const std::string& e = c.events[i];
      const auto colon = e.find(':');
      const std::string kind = e.substr(0, colon), arg = e.substr(colon + 1);
      if (kind == "change") probe->emitLocationChange(arg);
      else if (kind == "changing") probe->emitLocationChanging(arg);
      else probe->emitError(arg);
    }
    EXPECT_EQ(Zenfall::language, c.language);
    EXPECT_TRUE(Scr::built());  // Zenfall2 ran at once
    EXPECT_FALSE(probe->onStage());
    if (c.events.back().rfind("error:", 0) == 0) {
      EXPECT_TRUE(trace.contains("2 URLERROR:Error #2032"));
    }
    // The probe has let go: a late answer changes nothing, and the view is disposed.
    probe->emitLocationChange("about:blank?id-ID");
    probe->emitError("late");
    EXPECT_EQ(Zenfall::language, c.language);
    tick();
    EXPECT_TRUE(probe->disposed());
    // The rest of the road is as without the probe: 7 frames to the content, 22 to the title.
    tick(5);
    EXPECT_EQ(game(), nullptr);
    tick();
    ASSERT_NE(game(), nullptr);
    tick(21);
    EXPECT_FALSE(game()->loaded());
    tick();
    EXPECT_TRUE(game()->loaded());
    EXPECT_EQ(game()->title->parent(), game());
  }
}

TEST_F(Startup, AProbeThatNeverAnswersCannotHoldStartUp) {
  facts.languageCode = "en";
  launch();
  tick(4);
  ASSERT_NE(probeView(), nullptr);
  auto probe = views.front();
  tick(Zenfall::kProbeFrames - 1);
  EXPECT_FALSE(Scr::built());
  tick();
  EXPECT_TRUE(Scr::built());
  EXPECT_EQ(Zenfall::language, "en");
  EXPECT_FALSE(probe->onStage());
  EXPECT_TRUE(trace.contains("2 URLERROR:"));
  tick(7 + 22);
  ASSERT_NE(game(), nullptr);
  EXPECT_EQ(game()->title->parent(), game());
  // An answer after the bound is not taken.
  probe->emitLocationChange("about:blank?id-ID");
  EXPECT_EQ(Zenfall::language, "en");
}

TEST_F(Startup, OnTheDesktopTheProbeFailsAndTheLanguageStays) {
  fakeWebViews = false;  // the desktop's own web view: no engine, the load fails
  facts.languageCode = "en";
  launch();
  tick(4);
  EXPECT_FALSE(Scr::built());
  // The failure arrives before the next frame, so the road keeps its length.
  EXPECT_EQ(stepTicks(40 - 4), (std::vector<int>{1, 7, 11, 14, 17, 20, 23, 26, 29}));
  EXPECT_EQ(Zenfall::language, "en");
  EXPECT_TRUE(trace.contains(std::string("2 URLERROR:") + DesktopWebView::kNoEngine));
}

TEST_F(Startup, AdvertisementObjectsComeUpInOrderBeforeTheContent) {
  setScreen(640, 1136);  // the tall layout
  launch();
  tick(10);
  EXPECT_EQ(root->ad, nullptr);
  tick();
  // The network wrapper, the banner, the shared rectangle, the two-icon and the one-icon strip.
  ASSERT_EQ(log, (std::vector<std::string>{"admob", "view", "view", "view", "view"}));
  EXPECT_EQ(views[0]->viewport().width, 640);
  EXPECT_EQ(views[0]->viewport().height, 100);
  EXPECT_EQ(views[1]->viewport().width, 600);
  EXPECT_EQ(views[1]->viewport().height, 500);
  EXPECT_EQ(views[2]->viewport().width, 160);
  EXPECT_EQ(views[3]->viewport().width, 80);
  // The rectangle loads at once from the advertisement server's page of its kind.
  ASSERT_EQ(views[1]->loads.size(), 1u);
  const std::string url = views[1]->loads[0].content;
  EXPECT_NE(url.find("/app_ad/Zenfall/v135/ad_1_android_300250.php"), std::string::npos) << url;
  ASSERT_TRUE(root->adIco1 && root->adIco2 && root->ad2 && root->ad2_GameStart);
  EXPECT_EQ(root->adIco2->icoTimes, 2);
  EXPECT_EQ(root->adIco2->c1, "000");
  EXPECT_EQ(root->adIco1->icoTimes, 1);
  EXPECT_EQ(Const::AppH(), 1080);
  EXPECT_EQ(root->adIco1->c1, "626e2f");
  EXPECT_EQ(root->adIco1->c2, "4c5631");
  ASSERT_NE(root->co, nullptr);
  EXPECT_EQ(root->getChildAt(root->numChildren() - 1), root->co);
  EXPECT_EQ(root->co->getChildAt(0).get(), game());
}

TEST_F(Startup, IconColoursOfTheShortLayoutAndTheIosPages) {
  facts.osName = "iPhone OS 7.0.4 iPhone5,2";
  facts.platform = PlatformKind::IOS;
  launch();
  tick(11);
  EXPECT_EQ(root->iOSAndroid, 0);
  EXPECT_EQ(Const::AppH(), 960);
  EXPECT_EQ(root->adIco1->c1, "62853a");
  EXPECT_EQ(root->adIco1->c2, "626b29");
  ASSERT_GE(views.size(), 2u);
  ASSERT_EQ(views[1]->loads.size(), 1u);
  EXPECT_NE(views[1]->loads[0].content.find("ad_1_ios_300250.php"), std::string::npos);
}

// The pictures of the loading stages, the title and the character select are made on the
// asset worker while the first frames run: by the frame before the first loading stage they
// are all there (or being made), and each name is a picture the registry knows.
TEST_F(Startup, ThePicturesOfTheFirstScreensAreMadeAheadOnTheWorker) {
  auto& reg = AssetRegistry::instance();
  registerAllAssets();
  for (bool ja : {true, false})
    for (const auto& n : Game::picturesAhead(ja)) EXPECT_EQ(reg.kind(n), AssetKind::Picture) << n;
  reg.dropCache();
  launch();
  tick(14);
  ASSERT_TRUE(game());
  EXPECT_FALSE(game()->efSp) << "no loading stage has run yet";
  reg.waitForPrepared();
  for (const auto& n : Game::picturesAhead(L::LNum == 0)) EXPECT_TRUE(reg.isCached(n)) << n;
  EXPECT_TRUE(reg.isCached(StageMapBitData::pictureName(1))) << "a new run's first block";
  // The parts of stages made on frames of their own are all there by the title.
  tick(19);
  ASSERT_TRUE(game()->title);
  EXPECT_TRUE(game()->efSp->ComboTextSp);
  EXPECT_TRUE(game()->stmapmenu->soubi);
}
