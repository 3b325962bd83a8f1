#include "services/AdFixture.h"
#include "services/AdPageRules.h"
#include "services/AdProbe.h"
#include "services/AdRequest.h"

namespace zen::test {
namespace {

TEST(AdRequest, DesignScaleAndQueryPerSlot) {
  struct Case {
    AdKind kind;
    int32_t W, H;
    double density;
    bool iOS;
    double s;
  } cases[] = {
      {AdKind::Banner, 640, 100, 2, false, 1},
      {AdKind::Banner, 1080, 169, 3, false, 1.125},  // the width decides
      {AdKind::Banner, 1080, 160, 3, false, 1.067},  // the height decides
      {AdKind::Banner, 640, 100, 8, true, 4},        // iOS: den is 4 / d
      {AdKind::Banner, 640, 100, 0, false, 0},       // no density: infinite, cut to 0
      {AdKind::Banner, 640, 100, 0, true, 0},
      {AdKind::Rectangle, 600, 500, 2, false, 1},    // (300 + 0.01) / 300 rounds to 1
      {AdKind::Rectangle, 1013, 844, 3, false, 1.125},
      {AdKind::Icon, 160, 80, 2, false, 1},
      {AdKind::Icon, 80, 80, 1.5, false, 1.333},
      {AdKind::Icon, 135, 135, 3, false, 1.125},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(AdRequest::scale(c.kind, c.W, c.H, AdRequest::den(c.density, c.iOS)), c.s)
        << int(c.kind) << " " << c.W << "x" << c.H << " d=" << c.density;

  EXPECT_EQ(AdRequest::screenPixels(640, 1.6875), 1080);
  EXPECT_EQ(AdRequest::screenPixels(100, 1.6875), 169);  // 168.75 to the nearest
  EXPECT_EQ(AdRequest::iconEdge(0), 118);
  EXPECT_EQ(AdRequest::iconEdge(1), 104);
  EXPECT_EQ(AdRequest::iconEdge(2), 80);

  AdRequest::Query q;
  q.s = 1.127;
  q.r = 42;
  q.d = 3;
  q.l = "ja";
  const std::string page = AdRequest::pageAddress("http://ads.test:81/", 1, AdKind::Banner);
  EXPECT_EQ(page + AdRequest::query(AdKind::Banner, q),
            "http://ads.test:81/app_ad/Zenfall/v135/ad_1_android_32050.php?s=1.127&r=42&d=3&l=ja");
  q.d = 0.75;
  q.isize = 80;
  q.itimes = 2;
  q.c1 = "62853a";
  q.c2 = "626b29";
  q.v = 135;
  q.l = "zh-TW&x=1";  // values are encoded, so none can add a key
  EXPECT_EQ(AdRequest::pageAddress("http://ads.test/", 0, AdKind::Icon) + AdRequest::query(AdKind::Icon, q),
            "http://ads.test/app_ad/Zenfall/v135/ad_1_ios_icon.php"
            "?s=1.127&r=42&d=0.75&isize=80&itimes=2&c1=62853a&c2=626b29&v=135&l=zh-TW%26x%3D1");
  EXPECT_EQ(AdRequest::pageAddress("http://a/", 2, AdKind::Rectangle), "http://a/app_ad/Zenfall/v135/ad_1_android_300250.php");
}

TEST(AdPageRules, AddressesBeforeAndAfterAMove) {
  const AdPageRules rules("app_ad/Zenfall", {"https://apps.apple.com/", "http://play.google.com/store/"});
  using A = AdPageRules::Action;
  struct Case {
    const char* url;
    A before;
    const char* beforeUrl;  // the address opened outside, where it is opened before the move
    A after;
    bool own;
  } cases[] = {
      // The server's own pages, however the server is reached: each load and refresh stays in
      // the slot.
      {"http://ads.test:8136/app_ad/Zenfall/v135/ad_1_android_32050.php?s=1", A::Load, "", A::Load, true},
      {"https://ads.test/app_ad/Zenfall/v135/ad_1_android_32050.php", A::Load, "", A::Load, true},
      {"http://www.ads.test/app_ad/Zenfall/v135/ad_1_android_icon.php", A::Load, "", A::Load, true},
      {"http://ads.test:80/app_ad/Zenfall/x.html", A::Load, "", A::Load, true},
      // The keyword is a piece of text: it must be written as it is.
      {"http://ads.test/app_ad/zenfall/x.html", A::Load, "", A::OpenWindow, false},
      // Another page of the same server is a page like any other: opened in the browser.
      {"http://ads.test:8136/app_ad/house/leaderboard.html?l=ja", A::Load, "", A::OpenWindow, false},
      {"https://example.test/news", A::Load, "", A::OpenWindow, false},
      // Store pages leave at once, the store app's scheme as a web address.
      {"https://apps.apple.com/app/id1", A::OpenWindow, "https://apps.apple.com/app/id1", A::OpenWindow, false},
      {"itms-appss://apps.apple.com/app/id1", A::Load, "", A::Drop, false},  // http://apps... is no store prefix
      {"http://play.google.com/store/apps/details?id=z", A::OpenWindow, "http://play.google.com/store/apps/details?id=z",
       A::OpenWindow, false},
      {"market://details?id=z", A::OpenNoTarget, "market://details?id=z", A::OpenWindow, false},
      // The engine's own pages and the server's error page stay.
      {"http://ads.test:8136/error.html", A::Load, "", A::Load, false},
      {"about:blank", A::Load, "", A::Load, false},
      {"data:text/html,hi", A::Load, "", A::Load, false},
      // Other schemes never reach the system.
      {"file:///etc/passwd", A::Load, "", A::Drop, false},
      {"javascript:alert(1)", A::Load, "", A::Drop, false},
      {"intent://x#Intent;end", A::Load, "", A::Drop, false},
      {"market://search?q=z", A::Load, "", A::Drop, false},
  };
  for (const Case& c : cases) {
    const auto b = rules.beforeMove(c.url);
    EXPECT_EQ(b.action, c.before) << c.url;
    if (*c.beforeUrl) {
      EXPECT_EQ(b.url, c.beforeUrl) << c.url;
    }
    EXPECT_EQ(b.hideCheck, c.own) << c.url;
    const auto a = rules.afterMove(c.url);
    EXPECT_EQ(a.action, c.after) << c.url;
    EXPECT_EQ(rules.isAdPage(c.url), c.own) << c.url;
  }
  const AdPageRules ios("app_ad/Zenfall", {"http://apps.apple.com/"});
  const auto d = ios.beforeMove("itms-appss://apps.apple.com/app/id1");
  EXPECT_EQ(d.action, A::OpenWindow);
  EXPECT_EQ(d.url, "http://apps.apple.com/app/id1");
}

TEST(AdPageRules, LoadErrors) {
  const AdPageRules rules("app_ad/Zenfall");
  const std::string own = "http://ads.test/app_ad/Zenfall/v135/ad_1_android_32050.php";
  using E = AdPageRules::ErrorAction;
  struct Case {
    const char* text;
    std::string location;
    const char* title;
    E action;
  } cases[] = {
      {"Cannot show itms-appss://apps.apple.com/app/id1", own, "", E::OpenWindow},
      {"net::ERR_NAME_NOT_RESOLVED", own, "", E::Blank},
      {"Error", own, "404 Not Found", E::Blank},
      {"Error", own, "ページが見つかりません", E::Blank},
      {"Error", own, "Zenfall", E::Ignore},
      {"net::ERR_NAME_NOT_RESOLVED", "http://elsewhere.test/", "", E::Ignore},
  };
  for (const Case& c : cases) EXPECT_EQ(rules.onError(c.text, c.location, c.title).action, c.action) << c.text;
  EXPECT_EQ(rules.onError(cases[0].text, own, "").url, "http://apps.apple.com/app/id1");
}

TEST(AdProbe, EmptyOnlyWhenEveryPointSaysSo) {
  for (AdKind kind : {AdKind::Banner, AdKind::Rectangle}) {
    const int w = kind == AdKind::Banner ? 640 : 600, h = kind == AdKind::Banner ? 100 : 500;
    const auto& pts = AdProbe::pointsFor(kind);
    Image empty(w, h, 0xFF000003);
    EXPECT_TRUE(AdProbe::pageEmpty(empty, kind));
    EXPECT_FALSE(AdProbe::pageEmpty(Image(w, h, 0xFFFFFFFF), kind));  // the white not-found page
    // Pairs are summed: 0 and 6 pass as well as 3 and 3.
    Image pairs = empty;
    for (const auto& p : pts.pairs) {
      pairs.set(p[0].x, p[0].y, 0xFF000000);
      pairs.set(p[1].x, p[1].y, 0xFF000006);
    }
    EXPECT_TRUE(AdProbe::pageEmpty(pairs, kind));
    // Alpha is no part of the colour.
    EXPECT_TRUE(AdProbe::pageEmpty(Image(w, h, 0x00000003), kind));
    Image first = empty;
    first.set(pts.first.x, pts.first.y, 0xFF000004);
    EXPECT_FALSE(AdProbe::pageEmpty(first, kind));
    for (int i = 0; i < 6; ++i) {
      Image one = empty;
      one.set(pts.pairs[i][1].x, pts.pairs[i][1].y, 0xFF010003);  // a red byte
      EXPECT_FALSE(AdProbe::pageEmpty(one, kind)) << "pair " << i;
    }
    // A picture too small for the points reads 0 outside it: shown.
    EXPECT_FALSE(AdProbe::pageEmpty(Image(200, 20, 0xFF000003), kind));
  }
}

}  // namespace
}  // namespace zen::test
