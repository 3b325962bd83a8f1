/*
 * Keeps the record of running plays between callers and a backend that makes the sound. A play is
 * recorded once its voice has started, and leaves the record through stop, stopAll or the
 * backend's voiceFinished. Only voiceFinished runs the completion, so a stopped play never reports
 * an end.
 */
#include "platform/sound/ChannelSoundService.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Trace.h"

namespace zen {

double ChannelSoundService::clampVolume(double v) {
  // std::clamp would hand NaN back unchanged, since its comparisons with NaN are false.
  if (std::isnan(v)) return 0;
  return std::clamp(v, 0.0, 1.0);
}

void ChannelSoundService::setResolver(SoundResolver resolver) { resolver_ = std::move(resolver); }

SoundChannelId ChannelSoundService::play(const std::string& asset, double volume, int32_t loops,
                                         std::function<void()> onComplete) {
  std::shared_ptr<const SoundClip> clip = resolver_ ? resolver_(asset) : nullptr;
  if (!clip || clip->frames() == 0 || clip->channels <= 0 || clip->sampleRate <= 0) {
    Trace::line("sound: no sound named " + asset);
    return 0;
  }
  loops = std::max<int32_t>(loops, 1);
  volume = clampVolume(volume);
  // The id is used up even when the voice fails to start; 0 means no channel.
  SoundChannelId id = nextId_++;
  if (!startVoice(id, asset, clip, volume, loops)) {
    Trace::line("sound: cannot play " + asset);
    return 0;
  }
  plays_[id] = Play{asset, volume, loops, clip->seconds(), std::move(onComplete)};
  return id;
}

void ChannelSoundService::setVolume(SoundChannelId channel, double v) {
  auto it = plays_.find(channel);
  if (it == plays_.end()) return;
  it->second.volume = clampVolume(v);
  setVoiceVolume(channel, it->second.volume);
}

double ChannelSoundService::volume(SoundChannelId channel) const {
  auto it = plays_.find(channel);
  return it == plays_.end() ? 0.0 : it->second.volume;
}

void ChannelSoundService::stop(SoundChannelId channel) {
  if (plays_.erase(channel)) stopVoice(channel);
}

void ChannelSoundService::stopAll() {
  auto ids = plays_;
  plays_.clear();
  for (auto& [id, p] : ids) stopVoice(id);
}

void ChannelSoundService::voiceFinished(SoundChannelId id) {
  auto it = plays_.find(id);
  if (it == plays_.end()) return;  // stopped before its end was reported
  // Taken out and erased first, so the completion may itself start or stop sounds.
  auto done = std::move(it->second.onComplete);
  plays_.erase(it);
  if (done) done();
}

}  // namespace zen
