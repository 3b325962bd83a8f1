#include "platform/display/MouseEvent.h"
#include "services/Ad2.h"
#include "services/Ad2_GameStart.h"
#include "services/Ad300250.h"
#include "services/AdFixture.h"
#include "services/Ad_admob.h"
#include "services/InfoOSData.h"
#include "toolkit/BlButton.h"

namespace zen::test {
namespace {

TEST(Ad_admob_, BannerAndInterstitialEvents) {
  Services::reset();
  auto ads = std::make_shared<FakeAds>();
  Services::setAds(ads);
  {
    Ad_admob admob("bi", "ii", "ba", "ia");
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"init:ba,bi", "load:preload:ia,ii"}));
    int fallbacks = 0;
    auto fallback = [&] { ++fallbacks; };
    // A failure of the preload calls nothing; a request's failure calls once.
    ads->emitFailedToReceive(true);
    admob.onInterstitial(fallback);
    EXPECT_EQ(ads->calls.back(), "load:show:ia,ii");
    ads->emitFailedToReceive(true);
    ads->emitFailedToReceive(true);
    EXPECT_EQ(fallbacks, 1);
    // A banner received in between cancels the fallback; so does a dismissal, which preloads.
    admob.onInterstitial(fallback);
    ads->emitReceived(false);
    ads->emitFailedToReceive(true);
    admob.onInterstitial(fallback);
    ads->emitDismissScreen();
    EXPECT_EQ(ads->calls.back(), "load:preload:ia,ii");
    ads->emitFailedToReceive(true);
    EXPECT_EQ(fallbacks, 1);
    ads->interstitialReady = true;
    admob.onInterstitial(fallback);
    EXPECT_EQ(ads->calls.back(), "show");

    // Moving a shown banner destroys it; the next onVisible makes it anew at the new place.
    admob.setUD("d");
    admob.onVisible();
    EXPECT_EQ(ads->bannerPlace, BannerPlace::Bottom);
    admob.setUD("u");
    EXPECT_FALSE(ads->bannerExists);
    EXPECT_TRUE(admob.isVisible());
    admob.onVisible();
    EXPECT_TRUE(ads->bannerExists && ads->bannerVisible);
    EXPECT_EQ(ads->bannerPlace, BannerPlace::Top);
    admob.offVisible();
    EXPECT_FALSE(ads->bannerVisible);
    // A banner that fails to arrive is shown (made) again.
    ads->emitFailedToReceive(false);
    EXPECT_TRUE(ads->bannerVisible);
  }
  // Not supported: banner calls do nothing, but an interstitial request still fails over.
  ads = std::make_shared<FakeAds>();
  ads->supported = false;
  Services::setAds(ads);
  Ad_admob off("bi", "ii", "ba", "ia");
  off.onVisible();
  off.setUD("u");
  EXPECT_FALSE(off.isVisible());
  EXPECT_EQ(ads->calls, (std::vector<std::string>{"init:ba,bi"}));
  int fallbacks = 0;
  off.onInterstitial([&] { ++fallbacks; });
  ads->emitFailedToReceive(true);
  EXPECT_EQ(fallbacks, 1);
  Services::reset();
}

class Overlays : public AdFixture {
 protected:
  void SetUp() override {
    AdFixture::SetUp();
    InfoOSData::resetForTest();
  }
  void TearDown() override {
    ad2.reset();
    start.reset();
    rect.reset();
    InfoOSData::resetForTest();
    AdFixture::TearDown();
  }
  void build(std::deque<double> randoms) {
    install();
    rect = std::make_shared<Ad300250>(stage.get(), nullptr, "", "http://127.0.0.1:8135/app_ad/Zenfall/r.php",
                                      "app_ad/Zenfall");
    ScriptedRandom r(std::move(randoms));
    ad2 = make<Ad2>(stage.get(), nullptr, rect.get());
    start = make<Ad2_GameStart>(stage.get(), rect.get());
  }
  void tap(const DisplayObject& o) {
    Rect b = o.getRect(nullptr);
    stage->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
    stage->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
  }
  std::shared_ptr<Ad300250> rect;
  std::shared_ptr<Ad2> ad2;
  std::shared_ptr<Ad2_GameStart> start;
};

TEST_F(Overlays, RandomLayoutRanges) {
  struct Case {
    double r;
    int32_t constH;
    double scale;
    int32_t unit, offset;
  } cases[] = {
      {0, 960, 1, 32, 171},      // (230 - 40) * 0.9
      {0.59, 960, 1, 28, 224},   // 249: the highest below 250
      {0.999, 960, 1, 26, 215},  // 289 is 250 or more: 239 * 0.9
      {0.5, 1080, 1, 29, 225},   // 300 - 50
      {0.999, 1080, 1.6875, 43, 453},  // 269 screen-scaled
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Ad2::unit(c.r, c.scale), c.unit) << c.r;
    EXPECT_EQ(Ad2::offset(c.r, c.constH, c.scale), c.offset) << c.r << " " << c.constH;
  }
}

TEST_F(Overlays, PostRunOverlayShowsTheRectangleAndClosesOnItsBox) {
  build({0, 0, 0.5});
  EXPECT_EQ(ad2->sy, 171);
  EXPECT_EQ(ad2->CloseSp->x(), 2 * 32 + 10);
  EXPECT_EQ(ad2->CloseSp->y(), 171 - 32 - 10 - 3);
  int closed = 0;
  ad2->start([&] { ++closed; });
  EXPECT_EQ(ad2->parent(), stage.get());
  EXPECT_TRUE(rect->showing());
  EXPECT_EQ(rect->webView().viewport().y, 171);
  // A tap on the dimming reaches nothing beneath and closes nothing.
  stage->pointerDown(600, 900);
  stage->pointerUp(600, 900);
  EXPECT_EQ(closed, 0);
  tap(*ad2->CloseSp);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(ad2->parent());
  EXPECT_FALSE(rect->showing());
  // Opened as the interstitial's fallback, without a callback: closing calls nothing more.
  ad2->start();
  tap(*ad2->CloseSp);
  EXPECT_EQ(closed, 1);
  // A tap in the rectangle's page leads out, and closes the overlay with its callback.
  ad2->start([&] { ++closed; });
  auto& v = *views.at(0);
  EXPECT_TRUE(v.emitLocationChanging("https://apps.apple.com/app/id1"));
  EXPECT_EQ(closed, 2);
  EXPECT_FALSE(ad2->parent());
  EXPECT_EQ(opener->opened.size(), 1u);
}

TEST_F(Overlays, LaunchOverlayButtonFadesInFromThe46thFrameAndWorksBefore) {
  build({0, 0, 0.5, 0, 0.35});
  EXPECT_EQ(start->sy, 115);
  EXPECT_EQ(start->CloseBl->y(), 115 + 504 + 3);
  int closed = 0;
  start->start([&] { ++closed; });
  EXPECT_EQ(rect->webView().viewport().y, 115);
  std::vector<double> alpha;
  for (int i = 1; i <= 54; ++i) {
    tick();
    if (i >= 45) alpha.push_back(start->CloseBl->alpha());
  }
  ASSERT_EQ(alpha.size(), 10u);
  EXPECT_EQ(alpha[0], 0);
  EXPECT_NEAR(alpha[1], 0.14, 1e-9);
  EXPECT_NEAR(alpha[7], 0.98, 1e-9);
  EXPECT_EQ(alpha[8], 1);
  EXPECT_EQ(alpha[9], 1);
  tap(*start->CloseBl);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(start->parent());

  // Before it has faded in, a release still closes it.
  start->CloseBl->setAlpha(0);
  start->start([&] { ++closed; });
  tick(3);
  EXPECT_EQ(start->CloseBl->alpha(), 0);
  tap(*start->CloseBl);
  EXPECT_EQ(closed, 2);
}

}  // namespace
}  // namespace zen::test
