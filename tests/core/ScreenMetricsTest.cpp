// The logical screen: the height rule, the metrics that fit it onto the device, the
// letterbox bars and the banner shift of the content.
#include <gtest/gtest.h>

#include "core/AppLaunch.h"
#include "platform/display/Bitmap.h"
#include "services/Ad2_GameStart.h"

using namespace zen;
using zen::test::AppLaunch;

namespace {
constexpr const char* kAndroid = "Linux 3.4.0-perf-g3b4e0a1";  // how an Android phone names itself
constexpr const char* kLinux = "Linux 6.1.0-13-amd64";
constexpr const char* kIos7 = "iPhone OS 7.0.4 iPhone5,2";
}  // namespace

TEST(ConstTest, HeightRuleByAspectAndSystem) {
  struct Case {
    const char* os;
    double rx, ry;
    int32_t h;
  } cases[] = {
      {kAndroid, 640, 1136, 1080}, {kAndroid, 1080, 1920, 1080}, {kAndroid, 640, 960, 960},
      {kAndroid, 800, 1280, 960},  {kAndroid, 1536, 2048, 960},  {kAndroid, 640, 1080, 1080},
      {kAndroid, 640, 1079, 960},  {kIos7, 640, 1136, 1080},     {kIos7, 1536, 2048, 960},
      // A desktop Linux window takes the rule by its own aspect.
      {kLinux, 640, 960, 960},     {kLinux, 640, 1080, 1080},
      // Windows and the Mac always lay out short.
      {"Windows 7", 640, 1136, 960}, {"Mac OS 10.9.2", 1080, 1920, 960},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Const::heightFor(c.os, c.rx, c.ry), c.h) << c.os << " " << c.rx << "x" << c.ry;
}

TEST(ConstTest, HeightIsFixedAtFirstUseAndThePickersFollowIt) {
  Const::resetForTest();
  Const::setScreen(kAndroid, 640, 1136);
  EXPECT_EQ(Const::AppH(), 1080);
  Const::setScreen(kAndroid, 640, 960);  // too late: the layout never changes under the screens
  EXPECT_EQ(Const::AppH(), 1080);
  EXPECT_EQ(Const::GamenH01(), 1);
  EXPECT_EQ(Const::Gamen2Get(700, 800), 800);
  EXPECT_DOUBLE_EQ(Const::GN2Get(0.5, 1.5), 1.5);
  EXPECT_EQ(Const::PGamenH(), 120);
  Const::setAppHForTest(960);
  EXPECT_EQ(Const::GamenH01(), 0);
  EXPECT_EQ(Const::Gamen2Get(700, 800), 700);
  EXPECT_DOUBLE_EQ(Const::GN2Get(0.5, 1.5), 0.5);
  EXPECT_EQ(Const::PGamenH(), 0);
  Const::resetForTest();
}

TEST(ConstTest, AppVersionAndItsNumber) {
  EXPECT_EQ(Const::getAppVar(), "1.3.5");
  EXPECT_EQ(Const::getAppVarInt(), 135);
}

class ScrTest : public AppLaunch {};

TEST_F(ScrTest, MetricsFitTheLogicalScreenOntoTheDevice) {
  struct Case {
    const char* os;
    PlatformKind kind;
    int32_t fullW, fullH;
    ScreenRect visible;
    int32_t appH;
    double contentScale, ContentScale;
    int32_t w, h, x, y;
  } cases[] = {
      // The desktop keeps the logical screen unscaled, short or tall by the window's aspect.
      {kLinux, PlatformKind::DesktopLinux, 640, 960, {0, 0, 640, 960}, 960, 1, 1, 640, 960, 0, 0},
      {kLinux, PlatformKind::DesktopLinux, 640, 1080, {0, 0, 640, 1080}, 1080, 1, 1, 640, 1080, 0, 0},
      // A window of another size is not scaled into either: the runtime fits the stage.
      {kLinux, PlatformKind::DesktopLinux, 768, 1024, {0, 0, 768, 1024}, 960, 1024 / 960.0, 1, 640, 960, 0, 0},
      {"Windows 7", PlatformKind::Windows, 1920, 1080, {0, 40, 1920, 1040}, 960, 1.125, 1, 640, 960, 0, 0},
      {"Mac OS 10.9.2", PlatformKind::MacOS, 1440, 900, {0, 22, 1440, 878}, 960, 0.9375, 1, 640, 960, 0, 0},
      // iOS 7 draws under the status bar, so the content moves down by its height.
      {kIos7, PlatformKind::IOS, 640, 1136, {0, 40, 640, 1096}, 1080, 1, 1, 640, 1080, 0, 40},
      {"iPhone OS 6.1.3 iPhone4,1", PlatformKind::IOS, 640, 960, {0, 40, 640, 920}, 960, 1, 920 / 960.0,
       613, 920, 13, 0},
      // A navigation bar takes height: the content shrinks to the visible height and centres.
      {kAndroid, PlatformKind::Android, 800, 1280, {0, 0, 800, 1184}, 960, 1.25, 1184 / 960.0, 789, 1184, 5, 0},
      {kAndroid, PlatformKind::Android, 1080, 1920, {0, 0, 1080, 1920}, 1080, 1.6875, 1.6875, 1080, 1822, 0, 0},
      {kAndroid, PlatformKind::Android, 1536, 2048, {0, 0, 1536, 2048}, 960, 2048 / 960.0, 2048 / 960.0, 1365,
       2048, 85, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.os) + " " + std::to_string(c.fullW) + "x" + std::to_string(c.fullH));
    Scr::resetForTest();
    Const::resetForTest();
    facts.osName = c.os;
    facts.platform = c.kind;
    facts.screenWidth = c.fullW;
    facts.screenHeight = c.fullH;
    facts.visibleBounds = c.visible;
    Services::setDevice(std::make_shared<DeviceInfo>(facts));
    Scr scr;
    EXPECT_EQ(Const::AppH(), c.appH);
    EXPECT_EQ(Scr::AppH, c.appH);
    EXPECT_EQ(Scr::ConstH, c.appH);
    EXPECT_EQ(Scr::FullW, c.fullW);
    EXPECT_EQ(Scr::FullH, c.fullH);
    EXPECT_DOUBLE_EQ(Scr::contentScale, c.contentScale);
    EXPECT_DOUBLE_EQ(Scr::ContentScale, c.ContentScale);
    EXPECT_EQ(Scr::ContentW, c.w);
    EXPECT_EQ(Scr::ContentH, c.h);
    EXPECT_EQ(Scr::ContentX, c.x);
    EXPECT_EQ(Scr::ContentY, c.y);
  }
}

TEST_F(ScrTest, TheDesktopsOwnFactsKeepTheLogicalScreenUnscaled) {
  struct Case {
    int32_t w, h, appH;
  } cases[] = {{640, 960, 960}, {640, 1080, 1080}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.h);
    Scr::resetForTest();
    Const::resetForTest();
    // What this machine reports for a window of that size.
    Services::setDevice(std::make_shared<DeviceInfo>(DesktopDevice::probe("ja", c.w, c.h)));
    Scr scr;
    EXPECT_EQ(Const::AppH(), c.appH);
    EXPECT_DOUBLE_EQ(Scr::ContentScale, 1);
    EXPECT_DOUBLE_EQ(Scr::contentScale, 1);
    EXPECT_EQ(Scr::ContentX, 0);
    EXPECT_EQ(Scr::ContentY, 0);
    EXPECT_EQ(Content::verticalSurplus(), 0);
    EXPECT_EQ(Content::horizontalSurplus(), 0);
  }
}

TEST_F(ScrTest, OnlyTheFirstConstructionCounts) {
  Services::setDevice(std::make_shared<DeviceInfo>(facts));
  Scr first;
  auto& f = Services::device().mutableFacts();
  f.osName = kAndroid;
  f.platform = PlatformKind::Android;
  f.screenWidth = 1080;
  f.screenHeight = 1920;
  f.visibleBounds = {0, 0, 1080, 1920};
  Scr again;  // back from the background, say: nothing is recomputed
  EXPECT_EQ(Scr::FullW, 640);
  EXPECT_DOUBLE_EQ(Scr::ContentScale, 1);
  EXPECT_EQ(Const::AppH(), 960);
}

class ContentTest : public AppLaunch {
 protected:
  void startOn(const char* os, PlatformKind kind, int32_t w, int32_t h, ScreenRect visible) {
    facts.osName = os;
    facts.platform = kind;
    facts.screenWidth = w;
    facts.screenHeight = h;
    facts.visibleBounds = visible;
    launch();
    tick(11);
    ASSERT_NE(root->co, nullptr);
  }
  // The bars: every child of the content but the hub.
  std::vector<std::shared_ptr<Bitmap>> bars() {
    std::vector<std::shared_ptr<Bitmap>> out;
    for (int i = 0; i < root->co->numChildren(); ++i)
      if (auto b = std::dynamic_pointer_cast<Bitmap>(root->co->getChildAt(i))) out.push_back(b);
    return out;
  }
};

TEST_F(ContentTest, LetterboxBarsCoverTheSurplusWithTwoUnitsToSpare) {
  struct Case {
    int32_t w, h;
    int32_t barW, barH;  // 0: no bars
    double x1, y1, x2, y2;
  } cases[] = {
      {640, 960, 0, 0, 0, 0, 0, 0},         // exactly 2:3
      {1280, 1920, 0, 0, 0, 0, 0, 0},       // 2:3 at twice the size
      {640, 1080, 0, 0, 0, 0, 0, 0},        // exactly the tall layout
      {768, 1024, 82, 960, -82, 0, 640, 0},   // wider: bars left and right
      {640, 1136, 640, 58, 0, -58, 0, 1080},  // taller: bars above and below
      {1080, 1920, 640, 60, 0, -60, 0, 1080},
      {800, 1280, 640, 66, 0, -66, 0, 960},   // taller than 2:3 in the short layout
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    TearDown();
    SetUp();
    startOn(kAndroid, PlatformKind::Android, c.w, c.h, {0, 0, c.w, c.h});
    if (HasFatalFailure()) return;
    auto b = bars();
    if (c.barW == 0) {
      EXPECT_TRUE(b.empty());
      EXPECT_EQ(root->co->barBitmap(), nullptr);
      continue;
    }
    ASSERT_EQ(b.size(), 2u);
    // One opaque black picture shown twice.
    EXPECT_EQ(b[0]->bitmapData(), b[1]->bitmapData());
    const auto& bd = *b[0]->bitmapData();
    EXPECT_EQ(bd.width(), c.barW);
    EXPECT_EQ(bd.height(), c.barH);
    EXPECT_FALSE(bd.transparent());
    EXPECT_EQ(bd.getPixel32(0, 0), 0xFF000000u);
    EXPECT_EQ(bd.getPixel32(c.barW - 1, c.barH - 1), 0xFF000000u);
    EXPECT_DOUBLE_EQ(b[0]->x(), c.x1);
    EXPECT_DOUBLE_EQ(b[0]->y(), c.y1);
    EXPECT_DOUBLE_EQ(b[1]->x(), c.x2);
    EXPECT_DOUBLE_EQ(b[1]->y(), c.y2);
  }
}

TEST_F(ContentTest, ContentSitsAtItsScaleAndOffsetsAndShiftsForTheBanner) {
  // iOS 7 with a 40-pixel status bar; the tall layout leaves 56 units of vertical surplus.
  startOn(kIos7, PlatformKind::IOS, 640, 1136, {0, 40, 640, 1096});
  if (HasFatalFailure()) return;
  auto& co = *root->co;
  EXPECT_DOUBLE_EQ(co.scaleX(), Scr::ContentScale);
  EXPECT_DOUBLE_EQ(co.scaleY(), Scr::ContentScale);
  EXPECT_DOUBLE_EQ(co.x(), Scr::ContentX);
  EXPECT_DOUBLE_EQ(co.y(), 80);  // twice the status bar
  EXPECT_DOUBLE_EQ(root->ad2_GameStart->x(), Scr::ContentX);
  EXPECT_DOUBLE_EQ(root->ad2_GameStart->y(), 80);
  ASSERT_EQ(Content::verticalSurplus(), 56);
  struct Step {
    const char* umd;
    double y;
  } steps[] = {{"d", 136}, {"x", 136}, {"u", 80}, {"", 80}, {"U", 80}, {"m", 136}, {"u", 80}};
  for (const Step& s : steps) {
    co.YZurasi(s.umd);
    EXPECT_DOUBLE_EQ(co.y(), s.y) << '"' << s.umd << '"';
  }
  co.YZurasi("u");
  co.YZurasi();  // the default is "m"
  EXPECT_DOUBLE_EQ(co.y(), 136);
}

TEST_F(ContentTest, TheTitleOpensWithTheContentMovedDown) {
  startOn(kIos7, PlatformKind::IOS, 640, 1136, {0, 40, 640, 1096});
  if (HasFatalFailure()) return;
  tick(22);
  ASSERT_TRUE(game()->title);
  EXPECT_DOUBLE_EQ(root->co->y(), 80 + 56);
}
