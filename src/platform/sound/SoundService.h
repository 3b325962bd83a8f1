#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/sound/SoundClip.h"

namespace zen {

// Turns an asset name ("ok_se", "title_bgm") into its decoded sound; nullopt for a name it
// does not know.
// Clips are shared, never copied: a music piece is several megabytes. Null: no such sound.
using SoundResolver = std::function<std::shared_ptr<const SoundClip>(const std::string& asset)>;

// One playing sound; 0 is no channel. A channel id is never reused, so an id kept after its
// sound ended can never touch a later sound.
using SoundChannelId = int64_t;

// Sound playback: every play gets a channel of its own, any number play at once.
class SoundService {
 public:
  // A count of plays long enough to be endless in practice (the classic "loop forever").
  static constexpr int32_t kForever = 2147483647;

  virtual ~SoundService() = default;

  virtual void setResolver(SoundResolver resolver) = 0;
  // Plays the asset `loops` times in a row (0 and 1 both mean once) at volume 0..1 (clamped;
  // NaN is 0). onComplete runs once, on the game thread, when the sound ends by itself; never
  // after stop(). Returns 0, with a trace line, for an asset that does not resolve.
  virtual SoundChannelId play(const std::string& asset, double volume, int32_t loops = 1,
                              std::function<void()> onComplete = {}) = 0;
  virtual void setVolume(SoundChannelId channel, double volume) = 0;
  // The channel's volume; 0 once it has ended.
  virtual double volume(SoundChannelId channel) const = 0;
  virtual void stop(SoundChannelId channel) = 0;
  virtual void stopAll() = 0;
  virtual bool isPlaying(SoundChannelId channel) const = 0;
  virtual size_t playingCount() const = 0;
  // Phones mix "ambient" sound with other apps' and obey the silent switch; a desktop has no
  // such mode, so this is accepted and ignored.
  virtual void setAmbientMode(bool) {}
};

}  // namespace zen
