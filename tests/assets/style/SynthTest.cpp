/*
 * Measures synthesised sound by simple numbers instead of stored recordings: sign changes stand
 * for pitch and the largest absolute sample for loudness. Tones are added into a mix, which grows
 * to hold them or wraps them round when it is a loop, and is then normalised and turned into a
 * 16-bit clip. Samples are interleaved stereo, so frame f has its left value at f * 2 and its
 * right one after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "assets/style/Synth.h"

using namespace zen;

namespace {
// Counts sign changes in the left channel. A plain wave changes sign twice a cycle, so the count
// is about twice the frequency times the seconds. The end is cut to the buffer's length.
int crossings(const std::vector<float>& d, std::size_t from, std::size_t to) {
  to = std::min(to, d.size() / 2);
  int n = 0;
  for (std::size_t f = from + 1; f < to; ++f) n += (d[(f - 1) * 2] < 0) != (d[f * 2] < 0);
  return n;
}
}  // namespace

TEST(Synth, EveryWavePlaysItsPitchAndEndsInSilence) {
  for (Wave w : {Wave::Square, Wave::Triangle, Wave::Saw, Wave::Sine}) {
    SCOPED_TRACE(int(w));
    Mix m;
    Tone t;
    t.wave = w;
    t.freq = 440;
    t.seconds = 0.5;
    t.env = {0.002, 0.05, 0.8, 0.05};
    m.add(t, 0.0);
    EXPECT_NEAR(m.seconds(), 0.55, 0.001);  // the buffer grew to hold the release
    // Counting starts at 0.05 s, past the attack; 440 Hz x 0.4 s x 2 gives the 352 expected.
    const int c = crossings(m.data(), 2205, 2205 + 17640);  // 0.4 s of the held part
    EXPECT_NEAR(c, 352, 4);
    float tail = 0, peak = 0;
    // The last 40 frames lie at the end of the release, where the tone must have faded out.
    for (std::size_t f = m.frames() - 40; f < m.frames(); ++f) tail = std::max(tail, std::fabs(m.data()[f * 2]));
    for (float s : m.data()) peak = std::max(peak, std::fabs(s));
    EXPECT_LT(tail, 0.01f);
    EXPECT_GT(peak, 0.2f);
  }
}

TEST(Synth, SlidesPanAndNoise) {
  Mix m;
  Tone t;
  t.freq = 200;
  t.freqEnd = 800;
  t.seconds = 1.0;
  t.env = {0.001, 0.01, 1.0, 0.01};
  t.pan = -1.0;  // all left
  m.add(t, 0.0);
  // Compares the first and last tenth of a second: rising from 200 to 800 Hz must more than double
  // the crossings.
  EXPECT_LT(crossings(m.data(), 0, 4410), crossings(m.data(), 44100 - 4410, 44100) / 2);
  float right = 0;
  for (std::size_t f = 0; f < m.frames(); ++f) right = std::max(right, std::fabs(m.data()[f * 2 + 1]));
  EXPECT_LT(right, 1e-6f);

  Mix a, b;
  Tone n;
  n.wave = Wave::Noise;
  n.freq = 8000;
  a.add(n, 0.0), b.add(n, 0.0);
  EXPECT_EQ(a.data(), b.data());                 // noise is repeatable
  EXPECT_GT(crossings(a.data(), 0, 4410), 200);  // and busy
}

TEST(Synth, WrappedTailsContinueAtTheStartOfALoop) {
  Mix m(1.0);
  Tone t;
  t.seconds = 0.3;
  t.env = {0.001, 0.01, 1.0, 0.01};
  // The tone starts at 0.9 s and with its release lasts 0.31 s, so the last 0.21 s falls past the
  // end and must be heard from frame 0.
  m.add(t, 0.9, true);
  EXPECT_EQ(m.frames(), 44100u);  // a loop never grows
  float start = 0;
  for (std::size_t f = 0; f < 4410; ++f) start = std::max(start, std::fabs(m.data()[f * 2]));
  EXPECT_GT(start, 0.1f);
}

TEST(Synth, NormaliseAndClipConversion) {
  Mix silent(0.1);
  // A peak of 0 leaves nothing to scale by; a division by it would give NaN, which fails the
  // comparison with 0.
  silent.normalise(0.8);
  for (float s : silent.data()) ASSERT_EQ(s, 0.0f);

  Mix m;
  Tone t;
  t.volume = 3.0;  // far past full scale before normalising
  m.add(t, 0.0);
  m.add(t, 0.0);
  m.normalise(0.7);
  const SoundClip c = m.toClip();
  int peak = 0;
  for (int16_t s : c.samples) peak = std::max(peak, std::abs(int(s)));
  EXPECT_NEAR(peak, int(0.7 * 32767), 2);
  EXPECT_EQ(c.channels, 2);
  EXPECT_EQ(c.sampleRate, 44100);
  EXPECT_DOUBLE_EQ(noteHz(69), 440.0);
  // Note 60 lies nine semitones below 69: 440 x 2^(-9/12) = 261.6256.
  EXPECT_NEAR(noteHz(60), 261.6256, 1e-3);
}
