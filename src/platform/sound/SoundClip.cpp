/*
 * Gives one whole loop as samples; a stream that fails to open yields silence of the same length.
 */
#include "platform/sound/SoundClip.h"

#include <algorithm>

namespace zen {

std::vector<int16_t> SoundClip::allSamples() const {
  if (!streamed()) return samples;
  std::vector<int16_t> out(streamFrames * std::size_t(std::max(channels, 0)));
  if (auto stream = openStream(); stream && !out.empty()) stream->read(out.data(), streamFrames);
  return out;
}

}  // namespace zen
