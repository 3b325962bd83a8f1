/*
 * Writes a 44-byte header and then the samples, low byte first whatever the machine's own byte
 * order. The sizes go into the header before any sample is written, so all samples are fetched
 * first.
 */
#include "WavWriter.h"

#include <cstdio>
#include <cstdint>

namespace zen::wavout {

bool writeWav(const SoundClip& clip, const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  auto u32 = [&](uint32_t v) { unsigned char b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; std::fwrite(b, 1, 4, f); };
  auto u16 = [&](uint16_t v) { unsigned char b[2] = {uint8_t(v), uint8_t(v >> 8)}; std::fwrite(b, 1, 2, f); };
  const std::vector<int16_t> samples = clip.allSamples();
  const uint32_t bytes = uint32_t(samples.size() * 2);
  // 36 is what follows the size field apart from the samples: 4 bytes of WAVE, 24 of the format
  // chunk and 8 of the data chunk's header.
  std::fwrite("RIFF", 1, 4, f), u32(36 + bytes), std::fwrite("WAVEfmt ", 1, 8, f);
  u32(16), u16(1), u16(uint16_t(clip.channels)), u32(uint32_t(clip.sampleRate));
  u32(uint32_t(clip.sampleRate * clip.channels * 2)), u16(uint16_t(clip.channels * 2)), u16(16);
  std::fwrite("data", 1, 4, f), u32(bytes);
  for (int16_t s : samples) u16(uint16_t(s));
  return std::fclose(f) == 0;
}

}  // namespace zen::wavout
