#pragma once
#include <vector>

#include "platform/sound/ChannelSoundService.h"

namespace zen {

// Sound without an audio device, for headless runs and tests: plays nothing but keeps the same
// bookkeeping, and each sound lasts its clip's length times its loops in frames ticked (1/30 s
// a tick unless told otherwise).
class SilentSoundService : public ChannelSoundService {
 public:
  SilentSoundService();
  ~SilentSoundService() override;

  // Moves every playing sound on by this much time and ends those that are done.
  void advance(double seconds);
  double secondsPerTick = 1.0 / 30.0;
  double elapsed(SoundChannelId channel) const;

  // Every play asked for, in order, with its volume at the start.
  struct Started {
    SoundChannelId id;
    std::string asset;
    double volume;
    int32_t loops;
  };
  std::vector<Started> started;

 protected:
  bool startVoice(SoundChannelId id, const std::string& asset, const std::shared_ptr<const SoundClip>& clip, double volume,
                  int32_t loops) override;
  void setVoiceVolume(SoundChannelId, double) override {}
  void stopVoice(SoundChannelId id) override { elapsed_.erase(id); }

 private:
  std::string hookName_;
  std::map<SoundChannelId, double> elapsed_;
};

}  // namespace zen
