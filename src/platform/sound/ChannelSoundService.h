#pragma once
#include <map>
#include <memory>

#include "platform/sound/SoundService.h"

namespace zen {

// The bookkeeping both backends share: which asset plays on which channel, at which volume,
// how many times, and whom to tell when it ends. A backend only starts, changes and stops
// voices and reports the ones that ended.
class ChannelSoundService : public SoundService {
 public:
  struct Play {
    std::string asset;
    double volume = 0;
    int32_t loops = 1;
    double clipSeconds = 0;
    std::function<void()> onComplete;
  };

  void setResolver(SoundResolver resolver) override;
  SoundChannelId play(const std::string& asset, double volume, int32_t loops = 1,
                      std::function<void()> onComplete = {}) override;
  void setVolume(SoundChannelId channel, double volume) override;
  double volume(SoundChannelId channel) const override;
  void stop(SoundChannelId channel) override;
  void stopAll() override;
  bool isPlaying(SoundChannelId channel) const override { return plays_.count(channel) != 0; }
  size_t playingCount() const override { return plays_.size(); }

  const std::map<SoundChannelId, Play>& plays() const { return plays_; }
  static double clampVolume(double v);

 protected:
  virtual bool startVoice(SoundChannelId id, const std::string& asset, const std::shared_ptr<const SoundClip>& clip, double volume,
                          int32_t loops) = 0;
  virtual void setVoiceVolume(SoundChannelId id, double volume) = 0;
  virtual void stopVoice(SoundChannelId id) = 0;
  // The backend's report that a voice ended by itself; runs the play's completion.
  void voiceFinished(SoundChannelId id);

 private:
  SoundResolver resolver_;
  std::map<SoundChannelId, Play> plays_;
  SoundChannelId nextId_ = 1;
};

}  // namespace zen
