#include <gtest/gtest.h>

#include <numeric>

#include "assets/sounds/MusicLoudness.h"
#include "assets/sounds/MusicPieces.h"
#include "assets/style/Composer.h"
#include "assets/style/SongStream.h"

using namespace zen;

namespace {

// A small song with every case a loop's seam meets: tones carried over the loop's end (one
// longer than the whole loop), two voices sounding at once, notes listed out of time order,
// a pitch slide, vibrato and noise.
Song seamSong() {
  Song s;
  s.bpm = 240;
  s.beats = 4;  // one second
  Instrument lead;
  lead.env = {0.002, 0.05, 0.7, 0.3};
  lead.vibratoHz = 6;
  lead.vibratoSemitones = 0.3;
  lead.gate = 1.0;
  s.voices.push_back({lead, Sequencer::parse("o5 l8 c e g > c < g e c r"), 4.0});
  s.voices[0].notes.push_back({3.75, 6.0, 50, 0.8});  // from the end over the whole loop twice
  Instrument drum;
  drum.wave = Wave::Noise;
  drum.slideSemitones = 24;
  drum.env = {0.001, 0.1, 0.1, 0.2};
  drum.pan = 0.5;
  s.voices.push_back({drum, {{3.5, 0.5, 80, 1}, {0, 0.5, 70, 1}, {2, 0.25, 75, 0.6}}, 0.0});
  Instrument bass;
  bass.wave = Wave::Triangle;
  bass.pan = -0.4;
  bass.transpose = -12;
  s.voices.push_back({bass, Sequencer::parse("o3 c2 g2"), 2.0});  // a short pattern, repeated
  return s;
}

Song composed(const char* name, int bars) {
  for (const MusicPiece& p : musicPieces())
    if (std::string_view(p.name) == name) {
      Mood m = p.mood;
      m.bars = bars;
      return Composer::compose(m, name);
    }
  return {};
}

// `loops` rounds of the whole-loop rendering, one after another.
std::vector<int16_t> tiled(const std::vector<int16_t>& loop, double loops) {
  std::vector<int16_t> out(std::size_t(double(loop.size() / 2) * loops) * 2);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = loop[i % loop.size()];
  return out;
}

}  // namespace

// The stream must be the rendering of the whole loop, sample for sample, whatever the pieces
// it is read in, over the loop's seam and into later rounds.
TEST(SongStream, ReadsTheWholeLoopRenderingSampleForSample) {
  struct Case {
    const char* what;
    Song song;
    std::vector<std::size_t> reads;  // frames per read, cycled
  };
  const Case cases[] = {
      {"seams, frame by frame then odd pieces", seamSong(), {1, 2, 3, 997, 4096, 5}},
      {"seams, large pieces", seamSong(), {44100}},
      {"a composed battle piece", composed("battle2_bgm", 4), {1024, 333}},
      {"a composed piece with a slow lead", composed("map3_bgm", 4), {4099}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SoundClip whole = Sequencer::render(c.song);
    auto score = SongStream::score(c.song);
    ASSERT_EQ(score->frames * 2, whole.samples.size());
    const std::vector<int16_t> want = tiled(whole.samples, 2.5);
    SongStream stream(score);
    std::vector<int16_t> got(want.size());
    std::size_t at = 0, k = 0;
    while (at < got.size() / 2) {
      const std::size_t n = std::min(c.reads[k++ % c.reads.size()], got.size() / 2 - at);
      stream.read(got.data() + at * 2, n);
      at += n;
    }
    std::size_t firstDiff = 0;
    while (firstDiff < got.size() && got[firstDiff] == want[firstDiff]) ++firstDiff;
    EXPECT_EQ(firstDiff, got.size()) << "first differing frame " << firstDiff / 2 << " of a loop of " << score->frames;
  }
}

TEST(SongStream, AClipOfItPlaysAsAStreamOfTheSameSound) {
  const Song song = seamSong();
  const SoundClip whole = Sequencer::render(song);
  auto score = SongStream::score(song);
  const SoundClip clip = SongStream::clipOf(score);
  EXPECT_TRUE(clip.streamed());
  EXPECT_TRUE(clip.samples.empty());
  EXPECT_EQ(clip.frames(), whole.frames());
  EXPECT_DOUBLE_EQ(clip.seconds(), whole.seconds());
  EXPECT_EQ(clip.allSamples(), whole.samples);
  // Each play opens a stream of its own from the start.
  auto a = clip.openStream(), b = clip.openStream();
  std::vector<int16_t> fa(200), fb(200);
  a->read(fa.data(), 100);
  b->read(fb.data(), 100);
  EXPECT_EQ(fa, fb);
  EXPECT_TRUE(std::equal(fa.begin(), fa.end(), whole.samples.begin()));
  // A score is a small fraction of the samples it stands for.
  EXPECT_LT(score->bytes() * 20, whole.samples.size() * sizeof(int16_t));
}

TEST(SongStream, SilentAndEmptySongs) {
  Song rests;
  rests.beats = 4;
  rests.voices.push_back({Instrument{}, Sequencer::parse("r r r r"), 0});
  Song nothing;
  nothing.beats = 0;
  for (const Song& s : {rests, nothing}) {
    const SoundClip whole = Sequencer::render(s);
    auto score = SongStream::score(s);
    EXPECT_FALSE(score->scaled);
    const SoundClip clip = SongStream::clipOf(score);
    EXPECT_EQ(clip.frames(), whole.frames());
    const auto samples = clip.allSamples();
    EXPECT_EQ(samples, whole.samples);
    EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](int16_t v) { return v == 0; }));
  }
}

// The game scales each piece by the loudness found when it was built instead of synthesising
// the piece: that table must hold every piece, each as the measuring pass finds it now, and a
// score given it must scale as the measuring score does.
TEST(SongStream, EveryPieceIsScaledByTheLoudnessFoundWhenTheGameWasBuilt) {
  EXPECT_EQ(musicLoudnessTable().size(), musicPieces().size());
  EXPECT_FALSE(musicLoudestOf("no_such_bgm"));
  for (const MusicPiece& p : musicPieces()) {
    SCOPED_TRACE(p.name);
    const Song song = Composer::compose(p.mood, p.name);
    const auto measured = SongStream::score(song);
    const std::optional<float> built = musicLoudestOf(p.name);
    ASSERT_TRUE(built);
    EXPECT_EQ(*built, measured->loudest);
    const auto given = SongStream::score(song, *built);
    EXPECT_EQ(given->gain, measured->gain);
    EXPECT_EQ(given->scaled, measured->scaled);
    EXPECT_EQ(given->frames, measured->frames);
  }
}
