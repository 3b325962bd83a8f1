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
  for (std::size_t i = 0; i < count; ++i) {
    const double time = double(i) / kRate;
    double f = t.freq;
    if (t.freqEnd > 0 && t.seconds > 0) {
      // Slides move in pitch (exponentially), the way the ear hears them.
      const double u = std::min(1.0, time / t.seconds);
      f = t.freq * std::pow(t.freqEnd / t.freq, u);
    }
    if (t.vibratoHz > 0 && time > t.vibratoDelay)
      f *= std::pow(2.0, t.vibratoSemitones / 12.0 * std::sin(2 * kPi * t.vibratoHz * (time - t.vibratoDelay)));
    const double dt = f / kRate;
    double v = 0.0;
    switch (t.wave) {
      case Wave::Square: {
        const double d = std::clamp(t.duty, 0.05, 0.95);
        v = phase < d ? 1.0 : -1.0;
        v += blep(phase, dt);
        v -= blep(std::fmod(phase + 1.0 - d, 1.0), dt);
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
    const std::size_t at = (start + i) % (wrap ? n : std::size_t(-1));
    if (at >= n) break;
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
    clip.samples[i] = int16_t(std::lround(s * 32767.0));
  }
  return clip;
}

}  // namespace zen
