#pragma once
#include <string>

#include "platform/sound/SoundClip.h"

namespace zen::wavout {
// Writes a clip as a 16-bit PCM WAV file, to listen to or to measure with other tools.
bool writeWav(const SoundClip& clip, const std::string& path);
}  // namespace zen::wavout
