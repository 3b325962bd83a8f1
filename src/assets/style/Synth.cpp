#include "assets/style/Synth.h"

#include <algorithm>
#include <cmath>

namespace zen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Band-limited step correction (polyBLEP) so square and saw waves do not alias into hiss.
double blep(double t, double dt) {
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

double envelopeAt(const Envelope& e, double t, double gate) {
  auto held = [&](double u) {
    if (u < e.attack) return e.attack > 0 ? u / e.attack : 1.0;
    u -= e.attack;
    if (u < e.decay) return 1.0 - (1.0 - e.sustain) * (e.decay > 0 ? u / e.decay : 1.0);
    return e.sustain;
  };
  if (t < gate) return held(t);
  const double r = t - gate;
  if (r >= e.release || e.release <= 0) return 0.0;
  return held(gate) * (1.0 - r / e.release);
}

}  // namespace

double noteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

void Mix::resize(double seconds) {
  data_.assign(std::size_t(std::max(0.0, seconds) * kRate + 0.5) * 2, 0.0f);
}

void Mix::add(const Tone& t, double atSeconds, bool wrap) {
  const double total = t.seconds + t.env.release;
  const std::size_t start = std::size_t(std::max(0.0, atSeconds) * kRate + 0.5);
  const std::size_t count = std::size_t(total * kRate + 0.5);
  if (!wrap && (start + count) * 2 > data_.size()) data_.resize((start + count) * 2, 0.0f);
  const std::size_t n = frames();
  if (n == 0) return;
  const double left = t.volume * std::sqrt(0.5 * (1.0 - t.pan));
  const double right = t.volume * std::sqrt(0.5 * (1.0 + t.pan));
  double phase = 0.0, held = 0.0;
  uint32_t lfsr = t.noiseSeed ? t.noiseSeed : 1u;
  const bool slide = t.freqEnd > 0 && t.seconds > 0 && t.freqEnd != t.freq;
  const std::size_t slideFrames = std::size_t(t.seconds * kRate);
  // Per-sample pitch factor of the slide, applied by multiplication rather than a power.
  const double slideStep = slide ? std::pow(t.freqEnd / t.freq, 1.0 / std::max<std::size_t>(1, slideFrames)) : 1.0;
  // Vibrato depth as a frequency ratio: shallow enough for the linear form to be exact to the ear.
  const double vibDepth = t.vibratoSemitones * 0.0577622650;  // ln 2 / 12
  const double vibStep = 2 * kPi * t.vibratoHz / kRate;
  const std::size_t vibStart = std::size_t(t.vibratoDelay * kRate);
  const double d = std::clamp(t.duty, 0.05, 0.95);
  double f = t.freq;
  // The vibrato's sine by rotation of a unit vector, one small turn a sample.
  const double rc = std::cos(vibStep), rs = std::sin(vibStep);
  double vs = 0.0, vc = 1.0;
  std::size_t at = start % (wrap ? n : std::size_t(-1));
  for (std::size_t i = 0; i < count; ++i, ++at) {
    if (at >= n) {
      if (!wrap) break;
      at = 0;
    }
    const double time = double(i) / kRate;
    if (slide && i > 0 && i <= slideFrames) f *= slideStep;
    double fi = f;
    if (t.vibratoHz > 0 && i > vibStart) {
      const double ns = vs * rc + vc * rs;
      vc = vc * rc - vs * rs;
      vs = ns;
      fi *= 1.0 + vibDepth * vs;
    }
    const double dt = fi / kRate;
    double v = 0.0;
    switch (t.wave) {
      case Wave::Square: {
        v = phase < d ? 1.0 : -1.0;
        v += blep(phase, dt);
        double p2 = phase - d;
        if (p2 < 0) p2 += 1.0;
        v -= blep(p2, dt);
        v -= (2.0 * d - 1.0);  // keep narrow pulses centred on zero
        break;
      }
      case Wave::Saw: v = 2.0 * phase - 1.0 - blep(phase, dt); break;
      case Wave::Triangle: v = 4.0 * std::fabs(phase - 0.5) - 1.0; break;
      case Wave::Sine: v = std::sin(2 * kPi * phase); break;
      case Wave::Noise: v = held; break;
    }
    phase += dt;
    if (phase >= 1.0) {
      phase -= std::floor(phase);
      if (t.wave == Wave::Noise) {
        // 15-bit linear-feedback register, clocked at the tone's frequency.
        const uint32_t bit = (lfsr ^ (lfsr >> 1)) & 1u;
        lfsr = (lfsr >> 1) | (bit << 14);
        held = (lfsr & 1u) ? 1.0 : -1.0;
      }
    }
    const double e = envelopeAt(t.env, time, t.seconds);
    data_[at * 2] += float(v * e * left);
    data_[at * 2 + 1] += float(v * e * right);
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
  for (std::size_t i = 0; i < data_.size(); ++i) {
    const double s = std::clamp(double(data_[i]), -1.0, 1.0);
    const double v = s * 32767.0;
    clip.samples[i] = int16_t(v >= 0 ? int(v + 0.5) : -int(-v + 0.5));
  }
  return clip;
}

}  // namespace zen
