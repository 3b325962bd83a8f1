/*
 * Follows music from note text through a rendered song to a composed one. The parser's events are
 * compared with hand-counted beats, the renderer is judged by how loud chosen stretches of time
 * are, and the composer by comparing whole melodies. Times are in beats until rendering turns them
 * into stereo frames at 44100 a second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "assets/style/Composer.h"
#include "assets/style/Sequencer.h"

using namespace zen;

TEST(Sequencer, ParsesNoteText) {
  struct Case {
    const char* text;
    std::vector<int> midi;
    std::vector<double> beats;  // start of each note
    double length;
  };
  // Without settings a note is one beat long and c is 60. In the second row o5 puts c at 72, so c+
  // and d- both give 73, and l8 makes each note half a beat. A dot adds half of the last part:
  // c2.. lasts 2 + 1 + 0.5 = 3.5 beats.
  const Case cases[] = {
      {"c d e", {60, 62, 64}, {0, 1, 2}, 3},
      {"o5 l8 c+ d- e#", {73, 73, 77}, {0, 0.5, 1.0}, 1.5},
      {"c4. r8 c16", {60, 60}, {0, 2.0}, 2.25},
      {"c2.. d", {60, 62}, {0, 3.5}, 4.5},
      {"o4 c > c < < c", {60, 72, 48}, {0, 1, 2}, 3},
      {"[c d]3 e", {60, 62, 60, 62, 60, 62, 64}, {0, 1, 2, 3, 4, 5, 6}, 7},
      {"[[c]2 d]2", {60, 60, 62, 60, 60, 62}, {0, 1, 2, 3, 4, 5}, 6},
      {"| c | x d |", {60, 62}, {0, 1}, 2},  // bar lines and unknown letters are skipped
      {"", {}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Starts at a value no case expects, so the empty text shows whether the length was really
    // written.
    double len = -1;
    const auto notes = Sequencer::parse(c.text, &len);
    ASSERT_EQ(notes.size(), c.midi.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
      EXPECT_EQ(notes[i].midi, c.midi[i]);
      EXPECT_DOUBLE_EQ(notes[i].beat, c.beats[i]);
    }
    EXPECT_DOUBLE_EQ(len, c.length);
  }
  const auto loud = Sequencer::parse("v8 c v15 d");
  EXPECT_DOUBLE_EQ(loud[0].velocity, 8 / 15.0);
  EXPECT_DOUBLE_EQ(loud[1].velocity, 1.0);
}

TEST(Sequencer, RendersExactlyTheLoopAndRepeatsShortPatterns) {
  Song s;
  s.bpm = 120;
  s.beats = 8;  // 4 seconds
  Instrument in;
  // The last value is the release; at 0.01 s the note is gone well before the rest is measured.
  in.env = {0.001, 0.01, 1.0, 0.01};
  // Two beats of pattern: a note on beat 0 only, repeated four times.
  s.voices.push_back({in, Sequencer::parse("c r"), 2.0});
  const SoundClip clip = Sequencer::render(s);
  EXPECT_EQ(clip.samples.size(), std::size_t(4 * 44100 * 2));
  // Sums the left channel's absolute samples between two times in seconds; the samples are
  // interleaved, hence f * 2.
  auto energy = [&](double from, double to) {
    double e = 0;
    for (std::size_t f = std::size_t(from * 44100); f < std::size_t(to * 44100); ++f) e += std::fabs(clip.samples[f * 2]);
    return e;
  };
  // At 120 beats a minute a repeat lasts one second: the note fills the first half and the rest
  // the second. Both windows keep clear of the edges.
  for (int k = 0; k < 4; ++k) {
    EXPECT_GT(energy(k * 1.0 + 0.05, k * 1.0 + 0.3), 1000.0) << "repeat " << k;  // the note sounds
    EXPECT_LT(energy(k * 1.0 + 0.6, k * 1.0 + 0.95), 1.0) << "repeat " << k;    // the rest is silent
  }
}

TEST(Composer, SameNameSameTuneOtherNameOtherTune) {
  Mood m;
  m.progression = {0, 3, 4, 0};
  m.bars = 8;
  const Song a = Composer::compose(m, "a_bgm"), a2 = Composer::compose(m, "a_bgm"), b = Composer::compose(m, "b_bgm");
  ASSERT_EQ(a.voices.size(), a2.voices.size());
  // Packs each note of voice 2 into one number, pitch x 1000 plus its start in quarter beats:
  // pitch 60 at beat 1.5 becomes 60006. Two tunes can then be compared as plain lists.
  auto melody = [](const Song& s) {
    std::vector<int> out;
    for (const auto& n : s.voices[2].notes) out.push_back(n.midi * 1000 + int(n.beat * 4));
    return out;
  };
  EXPECT_EQ(melody(a), melody(a2));
  EXPECT_NE(melody(a), melody(b));
  for (const Voice& v : a.voices)
    for (const NoteEvent& n : v.notes) {
      if (v.instrument.wave != Wave::Noise) {  // a noise voice's "pitch" is its clock rate
        EXPECT_GE(n.midi, 24);
        EXPECT_LE(n.midi, 108);
      }
      EXPECT_GE(n.beat, 0.0);
      EXPECT_LE(n.beat + n.beats, a.beats + 1e-9);  // nothing spills past the loop point
    }
}
