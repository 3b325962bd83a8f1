#pragma once
#include <cstdint>
#include <vector>

#include "platform/sound/SoundClip.h"

namespace zen {

enum class Wave { Square, Triangle, Saw, Noise, Sine };

// Attack, decay and release in seconds; sustain as a level 0..1 of the peak.
struct Envelope {
  double attack = 0.005, decay = 0.08, sustain = 0.6, release = 0.06;
};

// One synthesised note: a wave through an envelope, with an optional pitch slide and vibrato.
struct Tone {
  Wave wave = Wave::Square;
  double duty = 0.5;          // pulse width of Square, 0.125 .. 0.5
  double freq = 440.0;        // Hz at the start (for Noise: the rate the noise is clocked at)
  double freqEnd = 0.0;       // Hz at the end of the gate; 0 keeps the pitch
  double seconds = 0.2;       // how long the note is held, before its release
  Envelope env;
  double volume = 0.5;
  double pan = 0.0;           // -1 left .. 1 right
  double vibratoHz = 0.0;
  double vibratoSemitones = 0.0;
  double vibratoDelay = 0.15; // seconds before the vibrato sets in
  uint32_t noiseSeed = 1;
};

// One tone made a sample at a time from its start: what Mix::add lays into its buffer, for a
// player that makes sound as it is heard. Each sample is the wave times the envelope; the
// caller pans it with `left` and `right`.
class ToneVoice {
 public:
  explicit ToneVoice(const Tone& t);
  // Samples from the start to the end of the release.
  std::size_t frames() const { return count_; }
  double next();
  // Moves on without making the samples' output (they are still worked out: the wave's state
  // depends on every step before).
  void skip(std::size_t n);
  double left = 0, right = 0;

 private:
  Wave wave_;
  Envelope env_;
  double gate_, duty_, f_, slideStep_, vibDepth_, vibratoHz_, rc_, rs_;
  bool slide_;
  std::size_t count_, slideFrames_, vibStart_, i_ = 0;
  double phase_ = 0.0, held_ = 0.0, vs_ = 0.0, vc_ = 1.0;
  uint32_t lfsr_;
};

// A stereo mixing buffer of float frames at 44.1 kHz, turned into a 16-bit clip at the end.
class Mix {
 public:
  static constexpr int kRate = 44100;

  explicit Mix(double seconds = 0.0) { resize(seconds); }
  void resize(double seconds);
  std::size_t frames() const { return data_.size() / 2; }
  double seconds() const { return double(frames()) / kRate; }

  // Adds the tone starting at `atSeconds`. With `wrap`, what runs past the end continues from
  // the start, so a looped piece has no seam; otherwise the buffer grows to hold it.
  void add(const Tone& t, double atSeconds, bool wrap = false);
  // Frames in a span of time, and so the frame a tone placed that far in starts on.
  static std::size_t framesFor(double seconds);
  // Scales so that the loudest sample reaches `peak` (0..1), unless the mix is silent.
  void normalise(double peak);
  // A short fade at both ends, against clicks on a one-shot effect.
  void fadeEdges(double seconds);
  SoundClip toClip() const;
  // A mixed sample as a 16-bit one, clipped to full scale.
  static int16_t toSample(float s);

  const std::vector<float>& data() const { return data_; }

 private:
  std::vector<float> data_;  // interleaved left, right
};

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double noteHz(double midi);

}  // namespace zen
