/*
 * Searches the loudness table linearly, comparing names by content.
 */
#include "assets/sounds/MusicLoudness.h"

namespace zen {

std::optional<float> musicLoudestOf(std::string_view piece) {
  for (const MusicLoudness& m : musicLoudnessTable())
    if (piece == m.name) return m.loudest;
  // Without a value, SoundAssets has SongStream mix the whole loop to measure it.
  return std::nullopt;
}

}  // namespace zen
