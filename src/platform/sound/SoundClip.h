#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zen {

// A sound made as it is heard instead of held whole: an endless loop, read from its start in
// pieces of any size. After the last frame of the loop comes the first again.
class SoundStream {
 public:
  virtual ~SoundStream() = default;
  // The next `frames` frames, interleaved signed 16-bit samples.
  virtual void read(int16_t* out, std::size_t frames) = 0;
};

// Decoded sound: interleaved signed 16-bit samples. Generated sounds are made into these; the
// sound service plays them. Music is a stream instead: no samples, only how long one loop is
// and how to open a stream of it, so a piece costs kilobytes while it plays, not megabytes.
struct SoundClip {
  int sampleRate = 44100;
  int channels = 2;
  std::vector<int16_t> samples;  // frames * channels values
  std::size_t streamFrames = 0;  // one loop of a streamed sound
  std::function<std::unique_ptr<SoundStream>()> openStream;

  bool streamed() const { return bool(openStream); }
  std::size_t frames() const {
    if (streamed()) return streamFrames;
    return channels > 0 ? samples.size() / std::size_t(channels) : 0;
  }
  double seconds() const { return sampleRate > 0 ? double(frames()) / sampleRate : 0.0; }
  // Every sample of one loop at once (tests and tools): a streamed sound read to its end.
  std::vector<int16_t> allSamples() const;
};

}  // namespace zen
