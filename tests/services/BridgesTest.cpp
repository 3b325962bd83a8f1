/*
 * Tests what the game asks of native extensions: the device text with the screen density, and the
 * offer wall. The fixture's `ext` plays the extension host, answering calls and recording them.
 * deviceTextValue parses the text that InfoOSData fetches and shares, GameFeat forwards calls to
 * the wall, and Ad_GameFeat places the button that opens it. InfoOSData and GameFeat keep state
 * that outlives an object, so it is reset around the tests that depend on it, and a test that
 * picks a platform fills `facts` before install().
 */
#include <cmath>

#include "services/AdFixture.h"
#include "services/Ad_GameFeat.h"
#include "services/DeviceText.h"
#include "services/GameFeat.h"
#include "services/InfoOSData.h"
#include "toolkit/BlButtonGF.h"

namespace zen::test {
namespace {

// The number starts one character after the key and ends at the next comma: in "density=0.75," the
// "=" is skipped and "0.75" is read. A missing key, value or comma gives 0, while text that is no
// number gives NaN, so callers can meet both.
TEST(DeviceText, ReadsTheValueUpToTheNextComma) {
  struct Case {
    const char* text;
    const char* key;
    double value;  // NaN: not a number
  } cases[] = {
      {"density:2.0,", "density", 2},
      {"density:2.0", "density", 0},  // no closing comma
      {"", "density", 0},
      {"model:X1,density:1.5,scale:3,", "density", 1.5},
      {"model:X1,density:1.5,scale:3,", "scale", 3},
      {"density:,", "density", 0},  // empty value
      {"density:abc,", "density", NAN},
      {"density: 2 ,", "density", 2},
      {"scale:2,", "density", 0},  // missing key
      {"density=0.75,", "density", 0.75},  // any one separator character
      {"density", "density", 0},  // the key at the very end
      {"xdensity:4,density:2,", "density", 4},  // the first occurrence counts
  };
  for (const Case& c : cases) {
    const double v = deviceTextValue(c.text, c.key);
    // NaN is unequal even to itself, so EXPECT_EQ could not check that case.
    if (std::isnan(c.value))
      EXPECT_TRUE(std::isnan(v)) << c.text;
    else
      EXPECT_EQ(v, c.value) << c.text << " / " << c.key;
  }
}

class Bridges : public AdFixture {
 protected:
  void SetUp() override {
    AdFixture::SetUp();
    // The device text belongs to the process, not to an instance; it is cleared here and again in
    // TearDown, so no test reads another's density.
    InfoOSData::resetForTest();
  }
  void TearDown() override {
    InfoOSData::resetForTest();
    AdFixture::TearDown();
  }
  void onAndroid() {
    facts.osName = "Linux 3.4.0-perf";
    facts.platform = PlatformKind::Android;
  }
  int calls(const std::string& function) const {
    int n = 0;
    for (const auto& c : ext->calls) n += c.function == function;
    return n;
  }
};

TEST_F(Bridges, TheDeviceTextIsFetchedOnceUnlessTheReplyWasEmpty) {
  onAndroid();
  install();
  std::string reply;
  // The reply is captured by reference: assigning it later changes what the next fetch returns.
  ext->add(InfoOSData::kExtensionId, [&](const std::string&, const std::vector<ExtValue>&) { return ExtValue{reply}; });
  InfoOSData first(true);  // empty reply
  EXPECT_EQ(first.getValu("density"), 0);
  reply = "density:2.0,";
  InfoOSData second(true);  // asks again
  EXPECT_EQ(second.getValu("density"), 2);
  reply = "density:3.0,";
  InfoOSData third(true);  // keeps the first real text
  EXPECT_EQ(third.getValu("density"), 2);
  EXPECT_EQ(first.getValu("density"), 2);  // shared by every instance
  // The empty reply and "density:2.0," took one fetch each; the third instance found a text
  // already kept and asked for nothing.
  EXPECT_EQ(calls("get"), 2);
  EXPECT_EQ(ext->opened.size(), 3u);  // each active bridge opens its own context
  InfoOSData off(false);
  EXPECT_EQ(ext->opened.size(), 3u);
  EXPECT_EQ(InfoOSData::densityKey(), std::string("density"));
}

TEST_F(Bridges, WithoutTheExtensionEveryDensityReadsZero) {
  struct Case {
    const char* os;
    PlatformKind kind;
    bool opens;
  } cases[] = {
      {"Linux 6.1.0-13-amd64", PlatformKind::DesktopLinux, false},  // "Linux" is not Android
      {"Windows 10", PlatformKind::Windows, false},
      {"Mac OS 10.9", PlatformKind::MacOS, false},
      {"Linux 3.4.0-perf", PlatformKind::Android, true},  // the extension cannot be opened
      {"iPhone OS 7.0.4", PlatformKind::IOS, true},
  };
  for (const Case& c : cases) {
    InfoOSData::resetForTest();
    facts.osName = c.os;
    facts.platform = c.kind;
    install();  // a host with no extensions
    InfoOSData info(true);
    EXPECT_EQ(info.getValu(InfoOSData::densityKey()), 0) << c.os;
    // Counts the attempt to open, which is recorded although this host has nothing to open. It is
    // checked before the wall is made, so only InfoOSData's attempt counts.
    EXPECT_EQ(!ext->opened.empty(), c.opens) << c.os;
    GameFeat wall(true);
    EXPECT_FALSE(wall.init("ios-id", "android-id")) << c.os;
    EXPECT_FALSE(wall.show()) << c.os;
    EXPECT_TRUE(ext->calls.empty()) << c.os;
  }
}

TEST_F(Bridges, TheOfferWallIsCalledOnlyOnAndroidWhenActive) {
  onAndroid();
  install();
  std::vector<std::string> statusLog;
  ext->add(GameFeat::kExtensionId, [](const std::string& f, const std::vector<ExtValue>&) {
    return f == "init" ? ExtValue{true} : ExtValue{std::string("")};
  });
  GameFeat off(false);
  EXPECT_FALSE(off.init("a", "b"));
  EXPECT_TRUE(ext->calls.empty());

  GameFeat wall(true);
  EXPECT_TRUE(wall.init("ios-id", "android-id"));
  EXPECT_FALSE(wall.show());  // an empty text reply reads false
  // One call for init and one for show; the inactive bridge above added none.
  ASSERT_EQ(ext->calls.size(), 2u);
  // The two ids stay with the game; the flags are passed as given.
  EXPECT_EQ(ext->calls[0].args, (std::vector<ExtValue>{false, false, true}));
  EXPECT_EQ(ext->calls[1].args, (std::vector<ExtValue>{1.0, std::string("")}));
  TraceCapture trace;
  ext->emitStatus(GameFeat::kExtensionId, {"WALL_CLOSED", "status"});
  EXPECT_TRUE(trace.contains("WALL_CLOSED"));
  EXPECT_TRUE(GameFeat::offerWallExists());
}

TEST_F(Bridges, TheTitlesBridgeIsMadeAndSetUpOncePerProcess) {
  for (const char* lang : {"ja", "en"}) {
    GameFeat::resetForTest();
    onAndroid();
    // Starts a new call record too: the English pass expects 0 calls after the Japanese pass made
    // 1.
    install();
    ext->add(GameFeat::kExtensionId, [](const std::string&, const std::vector<ExtValue>&) { return ExtValue{true}; });
    // The language and the trace capture must be in place before the first titleBridge(), which
    // makes the bridge and runs init; the second call only returns the same object.
    Zenfall::language = lang;
    TraceCapture trace;
    GameFeat& first = GameFeat::titleBridge();
    EXPECT_EQ(&GameFeat::titleBridge(), &first);
    const bool ja = std::string(lang) == "ja";
    EXPECT_EQ(ext->calls.size(), ja ? 1u : 0u) << lang;  // one init; none outside Japanese
    EXPECT_TRUE(trace.contains(ja ? "GameFeat init: true" : "GameFeat init: false")) << lang;
  }
  GameFeat::resetForTest();
}

TEST_F(Bridges, TheOfferWallButtonShowsOnlyWhereAWallOpens) {
  struct Case {
    const char* lang;
    bool wall;
    int32_t gameovers;
    Ad_GameFeat::Placement want;
  } cases[] = {
      {"ja", true, 0, {false, -1000, -1000, 1}},  // before the first finished run
      {"ja", true, 1, {true, 145, 785 + 120, 1.3}},
      {"ja", true, 7, {true, 130, 785 + 120, 1}},
      {"en", true, 7, {false, -1000, -1000, 1}},
      {"ja", false, 7, {false, -1000, -1000, 1}},  // the desktop: no offer wall
  };
  // The last argument moves the button down: 785 + 120 = 905. One finished run gives the larger
  // scale of 1.3, seven give 1, and a hidden button is parked at -1000.
  for (const Case& c : cases) {
    const auto p = Ad_GameFeat::placement(c.lang, c.wall, c.gameovers, 120);
    EXPECT_EQ(p.shown, c.want.shown) << c.lang << c.gameovers;
    EXPECT_EQ(p.x, c.want.x);
    EXPECT_EQ(p.y, c.want.y);
    EXPECT_EQ(p.scale, c.want.scale);
  }
  install();
  EXPECT_FALSE(GameFeat::offerWallExists());

  // A release on the button opens the wall through its bridge (here one that cannot open).
  GameFeat wall(true);
  auto button = make<Ad_GameFeat>(stage.get(), 76, &wall);
  stage->addChild(button);
  // placement() goes by its arguments alone, so passing true for the wall shows the button even on
  // this host, where offerWallExists() is false.
  button->place(Ad_GameFeat::placement("ja", true, 1, 0));
  EXPECT_TRUE(button->visible());
  // With a null target the bounds come in stage coordinates, scale included, so their centre can
  // be given straight to the pointer calls.
  const Rect r = button->bl->getRect(nullptr);
  EXPECT_EQ(button->scaleX(), 1.3);
  EXPECT_GT(r.width, 200 * 1.3);  // the face and its enlarged hit area
  TraceCapture trace;
  stage->pointerDown(r.x + r.width / 2, r.y + r.height / 2);
  stage->pointerUp(r.x + r.width / 2, r.y + r.height / 2);
  EXPECT_TRUE(trace.contains("GameFeat show: false"));
}

}  // namespace
}  // namespace zen::test
