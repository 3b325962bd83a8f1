#pragma once
#include <cstdint>
#include <vector>

namespace zen {

// Decoded sound: interleaved signed 16-bit samples. Generated sounds and music are made into
// these; the sound service plays them.
struct SoundClip {
  int sampleRate = 44100;
  int channels = 2;
  std::vector<int16_t> samples;  // frames * channels values

  double seconds() const {
    return channels > 0 && sampleRate > 0 ? double(samples.size()) / channels / sampleRate : 0.0;
  }
};

}  // namespace zen
