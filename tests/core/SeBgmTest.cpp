/*
 * Drives SeBgm against a silent sound service and two in-memory stores, so that volumes, started
 * clips and flushed switches can be read back exactly. The fixture installs the service in the
 * process-wide Services and opens SoData on the stores before a test makes its SeBgm, whose
 * constructor already reads the switches and may write them. Fades move on only when ticks
 * broadcasts frame events, so a test decides how far a fade has come. Volumes are read from the
 * service by channel, not from SeBgm.
 */
#include "core/SeBgm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "core/GameVar.h"
#include "core/SoData.h"
#include "platform/Services.h"
#include "platform/base/Random.h"
#include "platform/display/EventDispatcher.h"
#include "platform/sound/SilentSoundService.h"
#include "platform/store/MemoryStore.h"
#include "toolkit/Select1Dialog.h"
#include "toolkit/SelectDialogLangage.h"

using namespace zen;

class SeBgmTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sound = std::make_shared<SilentSoundService>();
    Services::setSound(sound);
    // The name is ignored and one clip serves all sounds; tests tell them apart by the asset names
    // recorded in sound->started.
    Services::setSoundResolver([](const std::string&) {
      // 20 seconds: long enough for any fade.
      static const auto clip = [] {
        auto c = std::make_shared<SoundClip>();
        c->samples.assign(44100 * 2 * 20, 100);
        return std::shared_ptr<const SoundClip>(c);
      }();
      return clip;
    });
    store = std::make_shared<MemoryStore>("sodata");
    backup = std::make_shared<MemoryStore>("sodataBackUp");
    // The opener reads the two members when it is called, so both stores must exist before SoData
    // is made.
    ga.sodata = std::make_shared<SoData>([this](const std::string& n) -> std::shared_ptr<KeyValueStore> {
      return n == "sodata" ? store : backup;
    });
    Random::setSource([] { return 0.5; });
  }
  void TearDown() override {
    // The random source and the services are process-wide; left in place, they would carry over
    // into the next test.
    Random::reset();
    Services::reset();
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) EventDispatcher::broadcast(Event::ENTER_FRAME);
  }
  // Needs music to be current: after bgmstop currentMusic() is empty and must not be dereferenced.
  double musicVolume(const SeBgm& s) { return sound->volume(s.currentMusic()->channel()); }

  std::shared_ptr<SilentSoundService> sound;
  std::shared_ptr<MemoryStore> store, backup;
  GameVar ga;
};

TEST_F(SeBgmTest, FirstStartWritesBothSwitchesAndHooksTheDialogs) {
  SeBgm s(&ga);
  EXPECT_EQ(store->flushed.at("bgm"), StoreValue(true));
  EXPECT_EQ(store->flushed.at("se"), StoreValue(true));
  EXPECT_TRUE(Select1Dialog::OkSeFunc);
  EXPECT_FALSE(SelectDialogLangage::OkSeFunc);
  // Called directly, with no dialog made, the hook must still reach this SeBgm and start the
  // effect.
  Select1Dialog::OkSeFunc();
  ASSERT_EQ(sound->started.size(), 1u);
  EXPECT_EQ(sound->started[0].asset, "ok_se");
  EXPECT_DOUBLE_EQ(sound->started[0].volume, 0.6);
}

// The switches as the store leaves them: a missing music key turns both on and writes them;
// sound effects missing alone load off, like any missing boolean.
TEST_F(SeBgmTest, SwitchDefaultsByWhatTheStoreHolds) {
  struct Case { std::optional<bool> bgm, se; bool wantBgm, wantSe; };
  const Case cases[] = {{std::nullopt, std::nullopt, true, true}, {std::nullopt, false, true, true},
                        {false, std::nullopt, false, false},     {true, std::nullopt, true, false},
                        {true, true, true, true},                {false, true, false, true}};
  for (const auto& c : cases) {
    // One store serves all rows and the constructor may write to it, so what the last row left
    // must go first.
    store->clear();
    if (c.bgm) store->set("bgm", *c.bgm);
    if (c.se) store->set("se", *c.se);
    SeBgm s(&ga);
    // On failure the two digits name the row: 10 means the music key was stored and the effects
    // key was not.
    EXPECT_EQ(s.bgm, c.wantBgm) << c.bgm.has_value() << c.se.has_value();
    EXPECT_EQ(s.se, c.wantSe) << c.bgm.has_value() << c.se.has_value();
  }
}

TEST_F(SeBgmTest, MusicChoiceByKindBlockAndBoss) {
  // An empty name means no music. For kind 5 the second number picks the piece: -1 and 40 give the
  // battle music, 3 and 90 the boss music, 61 and 67 none.
  struct Case { int syu, syu2; const char* music; };
  const Case cases[] = {{0, -1, "title_bgm"}, {3, 16, "map1_bgm"}, {3, 60, "map3_bgm"}, {3, 0, ""},
                        {3, 65, "map5_bgm"},  {3, 3, "map6_bgm"},  {5, 61, ""},        {5, 67, ""},
                        {5, 40, "battle2_bgm"}, {5, -1, "battle2_bgm"}, {5, 3, "boss1_bgm"},
                        {5, 90, "boss1_bgm"}, {7, -1, "win1_bgm"}, {15, -1, "gameover_bgm"}, {9, -1, ""}};
  for (const auto& c : cases) EXPECT_EQ(SeBgm::musicFor(c.syu, c.syu2), c.music) << c.syu << "," << c.syu2;
}

TEST_F(SeBgmTest, AtLaunchTheTitleAndTheFirstBlockArePreparedBeforeTheRunsPieces) {
  const auto launch = SeBgm::musicAfter(-1);
  // Stops the test here if the list is short, since the two indexes and begin() + 2 below rely on
  // it.
  ASSERT_GE(launch.size(), 2u);
  EXPECT_EQ(launch[0], SeBgm::musicFor(0, -1));
  EXPECT_EQ(launch[1], SeBgm::musicFor(3, 1));
  for (const auto& m : SeBgm::musicAfter(3))
    EXPECT_NE(std::find(launch.begin() + 2, launch.end(), m), launch.end()) << m;
}

TEST_F(SeBgmTest, MusicFadesInAndOutOnFrameTicks) {
  SeBgm s(&ga);
  s.bgmstartf(0);
  ASSERT_TRUE(s.currentMusic());
  EXPECT_DOUBLE_EQ(musicVolume(s), 0);
  // The fade-in takes 30 ticks up to 0.5, so half of it gives 15 / 30 x 0.5 = 0.25.
  ticks(15);
  EXPECT_NEAR(musicVolume(s), 0.25, 1e-9);
  ticks(15);
  EXPECT_NEAR(musicVolume(s), 0.5, 1e-9);
  EXPECT_EQ(sound->started.back().loops, SoundService::kForever);

  // The field music replaces it: the old one fades over 6 ticks while the new one rises.
  auto old = s.currentMusic();
  s.bgmstartf(3, 16);
  // The new piece is current within the same call; the old one moves to the fading list until its
  // volume has run out and it is released.
  EXPECT_EQ(s.currentMusic()->sound(), "map1_bgm");
  EXPECT_EQ(s.fadingCount(), 1u);
  ticks(6);
  EXPECT_TRUE(old->released());
  EXPECT_EQ(s.fadingCount(), 0u);
}

TEST_F(SeBgmTest, LeavingDuringTheFadeInSilencesAtOnce) {
  SeBgm s(&ga);
  s.bgmstartf(0);
  ticks(10);
  auto m = s.currentMusic();
  // Ten ticks in, the volume is about 0.17. A stop at this point takes one tick, not the six of
  // the fade-out above.
  s.bgmstopf();
  ticks(1);
  EXPECT_DOUBLE_EQ(sound->volume(m->channel()), 0);
}

TEST_F(SeBgmTest, SwitchesSilenceWithoutStopping) {
  SeBgm s(&ga);
  s.bgm = false;
  s.sebgmFunc();
  EXPECT_EQ(store->flushed.at("bgm"), StoreValue(false));
  // With the switch off the music still starts and holds a channel at volume 0, which is why
  // switching on later is heard at once.
  s.bgmstartf(0);
  ticks(30);
  EXPECT_DOUBLE_EQ(musicVolume(s), 0);
  s.bgm = true;
  s.sebgmFunc();
  EXPECT_DOUBLE_EQ(musicVolume(s), 0.5);
  // appOff mutes without touching the switches: an effect started meanwhile gets volume 0, and the
  // next sebgmFunc brings the music back to 0.5.
  s.appOff();
  EXPECT_DOUBLE_EQ(musicVolume(s), 0);
  s.okstart();
  EXPECT_DOUBLE_EQ(sound->started.back().volume, 0);
  s.sebgmFunc();
  EXPECT_DOUBLE_EQ(musicVolume(s), 0.5);
  // Taken before the stop, because afterwards there is no current music to ask for its channel.
  const auto channel = s.currentMusic()->channel();
  s.bgmstop();
  EXPECT_FALSE(s.currentMusic());
  EXPECT_FALSE(sound->isPlaying(channel));
}

TEST_F(SeBgmTest, GoingToTheBackgroundSilencesMusicStillFadingOut) {
  SeBgm s(&ga);
  s.bgmstartf(0);
  ticks(30);
  auto old = s.currentMusic();
  s.bgmstartf(3, 16);
  // Two of the six fade-out ticks, so the old piece is still sounding when appOff comes.
  ticks(2);
  s.appOff();
  // Either outcome will do for the old channel: stopped, or still playing at volume 0.
  EXPECT_FALSE(sound->isPlaying(old->channel()) && sound->volume(old->channel()) > 0);
  EXPECT_DOUBLE_EQ(musicVolume(s), 0);
  EXPECT_EQ(s.fadingCount(), 0u);
}

TEST_F(SeBgmTest, EffectsByNumber) {
  SeBgm s(&ga);
  // The number is not always the one in the asset name: 5 plays ef4_se, 4 the kaihuku_se, while 2
  // plays ef2_se.
  s.myef(4);
  s.myef(5);
  s.myef(2);
  s.lvupstart();
  s.ok2start();
  std::vector<std::string> assets;
  for (const auto& p : sound->started) assets.push_back(p.asset);
  EXPECT_EQ(assets, (std::vector<std::string>{"kaihuku_se", "ef4_se", "ef2_se", "lvup_se", "ok2_se"}));
}
