/*
 * Turns a Tone into samples and sums tones into a stereo float buffer. ToneVoice holds the running
 * state of one note (phase, slide, vibrato, noise register), and each call of next() moves it on
 * by one sample, so samples can only be made in order. Mix::add drives such a voice from start to
 * end, pans its mono output and lays it over what the buffer holds. Levels may pass full scale
 * while mixing; normalise and fadeEdges work on the finished sum, and toClip clips and rounds it
 * to 16 bits.
 */
#include "assets/style/Synth.h"

#include <algorithm>
#include <cmath>

namespace zen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Band-limited step correction (polyBLEP) so square and saw waves do not alias into hiss.
double blep(double t, double dt) {
  // t is the phase and dt the phase step of one sample. The jump is spread over the sample on each
  // side of the wrap: the correction nears 1 just before it, is -1 at t = 0 and is gone one step
  // away, so a square at phase 0 gives 1 - 1 = 0, the middle of its edge.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// The release falls from the level reached at the gate, not from the sustain level: with an attack
// of 0.1 s and a gate of 0.05 s it starts from 0.5.
double envelopeAt(const Envelope& e, double t, double gate) {
  auto held = [&](double u) {
    if (u < e.attack) return e.attack > 0 ? u / e.attack : 1.0;
    u -= e.attack;
    if (u < e.decay) return 1.0 - (1.0 - e.sustain) * (e.decay > 0 ? u / e.decay : 1.0);
    return e.sustain;
  };
  if (t < gate) return held(t);
  const double r = t - gate;
  // Must come before the division below, which a release of zero would break.
  if (r >= e.release || e.release <= 0) return 0.0;
  return held(gate) * (1.0 - r / e.release);
}

}  // namespace

double noteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// Clears the buffer as well as sizing it, so an earlier mix is lost.
void Mix::resize(double seconds) {
  data_.assign(framesFor(seconds) * 2, 0.0f);
}

// The frame count covers gate and release. A noise seed of 0 is replaced by 1, since a register of
// all zeros would feed back zeros for ever.
ToneVoice::ToneVoice(const Tone& t)
    : wave_(t.wave),
      env_(t.env),
      gate_(t.seconds),
      duty_(std::clamp(t.duty, 0.05, 0.95)),
      f_(t.freq),
      vibratoHz_(t.vibratoHz),
      slide_(t.freqEnd > 0 && t.seconds > 0 && t.freqEnd != t.freq),
      count_(std::size_t((t.seconds + t.env.release) * Mix::kRate + 0.5)),
      slideFrames_(std::size_t(t.seconds * Mix::kRate)),
      vibStart_(std::size_t(t.vibratoDelay * Mix::kRate)),
      lfsr_(t.noiseSeed ? t.noiseSeed : 1u) {
  // Equal-power pan: the squares of left and right add up to volume squared, and a centred tone
  // gets about 0.707 of the volume on each side.
  left = t.volume * std::sqrt(0.5 * (1.0 - t.pan));
  right = t.volume * std::sqrt(0.5 * (1.0 + t.pan));
  // Per-sample pitch factor of the slide, applied by multiplication rather than a power.
  slideStep_ = slide_ ? std::pow(t.freqEnd / t.freq, 1.0 / std::max<std::size_t>(1, slideFrames_)) : 1.0;
  // Vibrato depth as a frequency ratio: shallow enough for the linear form to be exact to the ear.
  vibDepth_ = t.vibratoSemitones * 0.0577622650;  // ln 2 / 12
  // The vibrato's sine by rotation of a unit vector, one small turn a sample.
  const double vibStep = 2 * kPi * t.vibratoHz / Mix::kRate;
  rc_ = std::cos(vibStep);
  rs_ = std::sin(vibStep);
}

double ToneVoice::next() {
  const std::size_t i = i_++;
  const double time = double(i) / Mix::kRate;
  // The factor is applied once on each of the samples 1 to slideFrames_, which brings f_ to
  // freqEnd; the release then keeps that pitch.
  if (slide_ && i > 0 && i <= slideFrames_) f_ *= slideStep_;
  double fi = f_;
  if (vibratoHz_ > 0 && i > vibStart_) {
    // The new sine waits in ns because the cosine below still needs the old one.
    const double ns = vs_ * rc_ + vc_ * rs_;
    vc_ = vc_ * rc_ - vs_ * rs_;
    vs_ = ns;
    fi *= 1.0 + vibDepth_ * vs_;
  }
  const double dt = fi / Mix::kRate;
  const double d = duty_;
  double v = 0.0;
  switch (wave_) {
    case Wave::Square: {
      v = phase_ < d ? 1.0 : -1.0;
      v += blep(phase_, dt);
      // The falling edge lies at phase d; shifting by d puts it at 0, where blep expects an edge.
      // With d = 0.25, phase 0.1 becomes 0.85.
      double p2 = phase_ - d;
      if (p2 < 0) p2 += 1.0;
      v -= blep(p2, dt);
      v -= (2.0 * d - 1.0);  // keep narrow pulses centred on zero
      break;
    }
    case Wave::Saw: v = 2.0 * phase_ - 1.0 - blep(phase_, dt); break;
    case Wave::Triangle: v = 4.0 * std::fabs(phase_ - 0.5) - 1.0; break;
    case Wave::Sine: v = std::sin(2 * kPi * phase_); break;
    // held_ is 0 until the phase first wraps, so noise starts with one silent period.
    case Wave::Noise: v = held_; break;
  }
  phase_ += dt;
  if (phase_ >= 1.0) {
    // The floor, unlike taking off 1, also holds when a step is longer than a whole cycle.
    phase_ -= std::floor(phase_);
    if (wave_ == Wave::Noise) {
      // 15-bit linear-feedback register, clocked at the tone's frequency.
      const uint32_t bit = (lfsr_ ^ (lfsr_ >> 1)) & 1u;
      lfsr_ = (lfsr_ >> 1) | (bit << 14);
      held_ = (lfsr_ & 1u) ? 1.0 : -1.0;
    }
  }
  return v * envelopeAt(env_, time, gate_);
}

void ToneVoice::skip(std::size_t n) {
  for (std::size_t k = 0; k < n; ++k) next();
}

std::size_t Mix::framesFor(double seconds) { return std::size_t(std::max(0.0, seconds) * kRate + 0.5); }

void Mix::add(const Tone& t, double atSeconds, bool wrap) {
  ToneVoice voice(t);
  const std::size_t start = framesFor(atSeconds);
  const std::size_t count = voice.frames();
  if (!wrap && (start + count) * 2 > data_.size()) data_.resize((start + count) * 2, 0.0f);
  const std::size_t n = frames();
  if (n == 0) return;
  // With wrap a start past the end folds into the loop: frame 50000 of a 44100-frame loop is 5900.
  // Without it the modulus leaves the start as it is.
  std::size_t at = start % (wrap ? n : std::size_t(-1));
  for (std::size_t i = 0; i < count; ++i, ++at) {
    // A tone longer than the loop comes round more than once and adds to itself.
    if (at >= n) {
      if (!wrap) break;
      at = 0;
    }
    const double ve = voice.next();
    data_[at * 2] += float(ve * voice.left);
    data_[at * 2 + 1] += float(ve * voice.right);
  }
}

void Mix::normalise(double peak) {
  float mx = 0.0f;
  for (float s : data_) mx = std::max(mx, std::fabs(s));
  if (mx <= 0.0f) return;
  const float k = float(peak) / mx;
  for (float& s : data_) s *= k;
}

void Mix::fadeEdges(double seconds) {
  // Half the length at most, so the two fades never overlap.
  const std::size_t n = frames(), m = std::min(n / 2, std::size_t(seconds * kRate));
  for (std::size_t i = 0; i < m; ++i) {
    const float g = float(i) / float(m);
    data_[i * 2] *= g, data_[i * 2 + 1] *= g;
    data_[(n - 1 - i) * 2] *= g, data_[(n - 1 - i) * 2 + 1] *= g;
  }
}

SoundClip Mix::toClip() const {
  SoundClip clip;
  clip.sampleRate = kRate;
  clip.channels = 2;
  clip.samples.resize(data_.size());
  for (std::size_t i = 0; i < data_.size(); ++i) clip.samples[i] = toSample(data_[i]);
  return clip;
}

int16_t Mix::toSample(float s) {
  const double v = std::clamp(double(s), -1.0, 1.0) * 32767.0;
  // Rounds halves away from zero on both sides, so the range is -32767 to 32767.
  return int16_t(v >= 0 ? int(v + 0.5) : -int(-v + 0.5));
}

}  // namespace zen
