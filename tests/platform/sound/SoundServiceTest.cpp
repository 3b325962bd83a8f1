/*
 * Runs the same kinds of check against two sound services: a silent one that counts game ticks,
 * and the SDL one, which plays in real time. A resolver shared by both maps asset names to short
 * generated clips, some held in memory and some streamed. Time moves only through TickHooks in the
 * silent tests, so their end frames are exact. The SDL tests wait for a condition with a time
 * limit, and also check which thread reports an end. Streams add to one shared counter, which a
 * test clears before relying on it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "platform/base/TickHooks.h"
#include "platform/base/Trace.h"
#include "platform/sound/SdlSoundService.h"
#include "platform/sound/SilentSoundService.h"

namespace zen {
namespace {

// Clips of a given length: 44.1 kHz stereo, a quiet square wave.
SoundClip clipOf(double seconds, int rate = 44100, int channels = 2) {
  SoundClip c;
  c.sampleRate = rate;
  c.channels = channels;
  // Frames count moments and samples count values per channel: 0.1 s at 44100 Hz in stereo is 4410
  // frames and 8820 samples.
  size_t frames = size_t(seconds * rate);
  c.samples.resize(frames * size_t(channels));
  // The sign flips every 50 samples, which is 25 stereo frames.
  for (size_t i = 0; i < c.samples.size(); ++i) c.samples[i] = (i / 50) % 2 ? 3000 : -3000;
  return c;
}

// A streamed clip whose streams count the frames read from them and how often one was opened.
struct StreamCount {
  // Atomic because the audio thread adds to it while the test thread reads it.
  std::atomic<int64_t> framesRead{0};
  std::atomic<int> opened{0};
};
class CountingStream : public SoundStream {
 public:
  CountingStream(StreamCount& count, int channels) : count_(count), channels_(channels) {}
  // Fills one value per channel for each frame but counts frames, so the total compares directly
  // with a clip's length whatever its channel count.
  void read(int16_t* out, std::size_t frames) override {
    for (std::size_t i = 0; i < frames * std::size_t(channels_); ++i) out[i] = (i / 50) % 2 ? 2000 : -2000;
    count_.framesRead += int64_t(frames);
  }

 private:
  StreamCount& count_;
  int channels_;
};
StreamCount& streamCount() {
  // Static, so the reference held by a stream stays valid however long a service keeps that
  // stream.
  static StreamCount c;
  return c;
}
SoundClip streamOf(double seconds, int rate = 44100, int channels = 2) {
  SoundClip c;
  c.sampleRate = rate;
  c.channels = channels;
  // A streamed clip states its length here and leaves its samples empty.
  c.streamFrames = size_t(seconds * rate);
  // Captures the channel count by value, since the clip and this function outlive the call that
  // made them.
  c.openStream = [channels]() -> std::unique_ptr<SoundStream> {
    ++streamCount().opened;
    return std::make_unique<CountingStream>(streamCount(), channels);
  };
  return c;
}

// Builds a new clip on each call and returns null for a name it does not know, which makes play
// return 0.
SoundResolver resolver() {
  return [](const std::string& name) -> std::shared_ptr<const SoundClip> {
    if (name == "map1_bgm") return std::make_shared<const SoundClip>(streamOf(0.1));
    if (name == "mono22k_bgm") return std::make_shared<const SoundClip>(streamOf(0.1, 22050, 1));
    if (name == "ok_se") return std::make_shared<const SoundClip>(clipOf(0.1));
    if (name == "lvup_se") return std::make_shared<const SoundClip>(clipOf(0.5));
    if (name == "mono22k_se") return std::make_shared<const SoundClip>(clipOf(0.1, 22050, 1));
    if (name == "title_bgm") return std::make_shared<const SoundClip>(clipOf(2.0));
    return nullptr;
  };
}

// Drives the silent service by hand, one tick at a time, and collects what is traced.
class SilentSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Trace::setSink([this](const std::string& l) { trace.push_back(l); });
    sound.setResolver(resolver());
  }
  // The sink captures this fixture, so it must be removed before the fixture is destroyed.
  void TearDown() override { Trace::setSink(nullptr); }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) TickHooks::runAll();
  }
  SilentSoundService sound;
  std::vector<std::string> trace;
};

TEST_F(SilentSoundTest, EachSoundLastsItsLengthTimesItsLoopsInFrames) {
  struct Case {
    const char* asset;
    int32_t loops;
    int lastFrame;  // the tick on which it ends: ceil(length * loops * 30)
  };
  // At 30 ticks a second, 0.1 s once is 3 ticks, 0.1 s four times is 12 and 0.5 s twice is 30.
  // Loop counts of 0 and -5 play once.
  const Case cases[] = {{"ok_se", 1, 3},    {"ok_se", 0, 3},   {"ok_se", -5, 3},
                       {"ok_se", 4, 12},   {"lvup_se", 2, 30}, {"map1_bgm", 2, 6}};
  streamCount().opened = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.asset) + " x" + std::to_string(c.loops));
    int done = 0;
    auto id = sound.play(c.asset, 0.6, c.loops, [&] { ++done; });
    ASSERT_NE(id, 0);
    // Stopping one tick short and then adding one pins the end to that exact tick.
    ticks(c.lastFrame - 1);
    EXPECT_TRUE(sound.isPlaying(id));
    EXPECT_EQ(done, 0);
    ticks(1);
    EXPECT_FALSE(sound.isPlaying(id));
    EXPECT_EQ(done, 1);
    ticks(5);
    EXPECT_EQ(done, 1);  // once only
  }
  EXPECT_EQ(streamCount().opened, 0) << "without a device, nothing is made to be heard";
}

TEST_F(SilentSoundTest, ChannelsAreIndependent) {
  int okDone = 0, musicDone = 0;
  auto music = sound.play("title_bgm", 0.0, SoundService::kForever, [&] { ++musicDone; });
  auto a = sound.play("ok_se", 0.6, 1, [&] { ++okDone; });
  auto b = sound.play("ok_se", 0.6, 1, [&] { ++okDone; });
  EXPECT_NE(a, b);
  EXPECT_EQ(sound.playingCount(), 3u);
  // A fade as the music player does it: the volume changes on the channel, tick by tick.
  for (int f = 1; f <= 30; ++f) {
    sound.setVolume(music, 0.5 * f / 30.0);
    ticks(1);
  }
  EXPECT_DOUBLE_EQ(sound.volume(music), 0.5);
  EXPECT_EQ(okDone, 2);
  sound.stop(music);
  // One round of this music is 60 ticks, so 100 ticks would pass its end had it not been stopped.
  ticks(100);
  EXPECT_EQ(musicDone, 0);  // a stopped sound reports no completion
  EXPECT_EQ(sound.playingCount(), 0u);
  // A channel id stays dead: changing it later touches nothing.
  auto c = sound.play("ok_se", 0.3);
  sound.setVolume(music, 1.0);
  sound.stop(a);
  EXPECT_TRUE(sound.isPlaying(c));
  EXPECT_DOUBLE_EQ(sound.volume(c), 0.3);
}

TEST_F(SilentSoundTest, VolumesAreClampedAndUnknownSoundsTraced) {
  EXPECT_DOUBLE_EQ(sound.volume(sound.play("ok_se", 1.7)), 1.0);
  EXPECT_DOUBLE_EQ(sound.volume(sound.play("ok_se", -0.2)), 0.0);
  // NaN compares false with everything, so a clamp has to treat it on purpose to arrive at 0.
  EXPECT_DOUBLE_EQ(sound.volume(sound.play("ok_se", std::nan(""))), 0.0);
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(sound.play("no_such_se", 0.6), 0);
  EXPECT_EQ(trace.size(), 1u);
  // Four sounds were asked for, but the unknown one is not recorded as started.
  ASSERT_EQ(sound.started.size(), 3u);
  EXPECT_EQ(sound.started[0].asset, "ok_se");
}

TEST_F(SilentSoundTest, ACompletionMayStartTheNextSound) {
  SoundChannelId second = 0;
  // Calls back into the service while it is still reporting the first sound's end, so play must
  // work from inside a completion. The new sound lasts 15 ticks and is therefore still playing at
  // the check.
  sound.play("ok_se", 0.6, 1, [&] { second = sound.play("lvup_se", 0.6); });
  ticks(3);
  ASSERT_NE(second, 0);
  EXPECT_TRUE(sound.isPlaying(second));
}

// The SDL backend against SDL's dummy audio driver, which mixes in real time without a device.
class SdlSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The final 0 leaves a driver already chosen in the environment as it is.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    sound = SdlSoundService::create();
    if (!sound) GTEST_SKIP() << "no SDL audio driver";
    sound->setResolver(resolver());
  }
  // Runs the tick hooks on the calling thread between short sleeps, since completions are
  // delivered from there while the audio goes on by itself. Returns false once the limit has
  // passed, so a lost completion fails the test instead of hanging it.
  bool runUntil(const std::function<bool()>& cond, std::chrono::milliseconds limit = std::chrono::milliseconds(3000)) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!cond()) {
      if (std::chrono::steady_clock::now() > end) return false;
      TickHooks::runAll();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }
  std::unique_ptr<SdlSoundService> sound;
};

TEST_F(SdlSoundTest, SoundsEndAndReportOnTheGameThread) {
  auto gameThread = std::this_thread::get_id();
  // A plain int is enough, because completions run on this thread, inside runUntil.
  int done = 0;
  std::thread::id where;
  auto id = sound->play("ok_se", 0.6, 2, [&] {
    ++done;
    where = std::this_thread::get_id();
  });
  auto mono = sound->play("mono22k_se", 0.6, 1, [&] { ++done; });
  ASSERT_NE(id, 0);
  ASSERT_NE(mono, 0);
  EXPECT_TRUE(sound->isPlaying(id));
  ASSERT_TRUE(runUntil([&] { return done == 2; }));
  EXPECT_EQ(where, gameThread);
  EXPECT_EQ(sound->playingCount(), 0u);
}

// A streamed sound is read on the audio thread as it plays, exactly as long as its loops last,
// whether the device takes its samples as they are or through a conversion.
TEST_F(SdlSoundTest, StreamedSoundsAreReadAsTheyPlayAndEndAfterTheirLoops) {
  auto gameThread = std::this_thread::get_id();
  for (const char* name : {"map1_bgm", "mono22k_bgm"}) {
    SCOPED_TRACE(name);
    streamCount().framesRead = 0;
    streamCount().opened = 0;
    int done = 0;
    std::thread::id where;
    auto id = sound->play(name, 0.5, 3, [&] {
      ++done;
      where = std::this_thread::get_id();
    });
    ASSERT_NE(id, 0);
    EXPECT_EQ(sound->streamsPlaying(), 1u);
    ASSERT_TRUE(runUntil([&] { return done == 1; }));
    EXPECT_EQ(where, gameThread);
    // One opening for three loops: the same stream is read on from round to round.
    EXPECT_EQ(streamCount().opened, 1);
    // Three rounds of 0.1 s are 13230 frames at 44100 Hz and 6615 at 22050 Hz. The clip fetched
    // here is only asked for its length and opens no stream.
    EXPECT_EQ(streamCount().framesRead, 3 * int64_t(resolver()(name)->frames()));
    EXPECT_EQ(sound->streamsPlaying(), 0u);
    EXPECT_FALSE(sound->isPlaying(id));
  }
}

TEST_F(SdlSoundTest, AStoppedStreamIsNoLongerReadAndNeverReportsItsEnd) {
  streamCount().framesRead = 0;
  int done = 0;
  auto id = sound->play("map1_bgm", 0.5, SoundService::kForever, [&] { ++done; });
  ASSERT_NE(id, 0);
  ASSERT_TRUE(runUntil([&] { return streamCount().framesRead > 3 * 4410; }));  // past its first rounds
  sound->setVolume(id, 0.1);
  EXPECT_DOUBLE_EQ(sound->volume(id), 0.1);
  sound->stop(id);
  EXPECT_EQ(sound->streamsPlaying(), 0u);
  // Taken after stop has returned, so any later read by the audio thread during the sleep would
  // change the count.
  const int64_t read = streamCount().framesRead;
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  TickHooks::runAll();
  EXPECT_EQ(streamCount().framesRead, read);
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(sound->isPlaying(id));
}

TEST_F(SdlSoundTest, StoppedSoundsAreSilentAndManyPlayAtOnce) {
  int done = 0, stoppedDone = 0;
  auto music = sound->play("title_bgm", 0.5, SoundService::kForever, [&] { ++stoppedDone; });
  std::vector<SoundChannelId> effects;
  for (int i = 0; i < 40; ++i) effects.push_back(sound->play("ok_se", 0.6, 1, [&] { ++done; }));
  // 40 effects and the music sound together, so the mixer needs at least 41 channels.
  EXPECT_GE(sound->mixerChannels(), 41);
  for (auto e : effects) EXPECT_NE(e, 0);
  sound->setVolume(music, 0.1);
  EXPECT_DOUBLE_EQ(sound->volume(music), 0.1);
  sound->stop(music);
  ASSERT_TRUE(runUntil([&] { return done == 40; }));
  // One more tick gives a wrongly queued report from the stopped music the chance to show up.
  TickHooks::runAll();
  EXPECT_EQ(stoppedDone, 0);
  EXPECT_FALSE(sound->isPlaying(music));
  // The freed channels serve new sounds.
  int again = 0;
  sound->play("ok_se", 0.6, 1, [&] { ++again; });
  ASSERT_TRUE(runUntil([&] { return again == 1; }));
}

}  // namespace
}  // namespace zen
