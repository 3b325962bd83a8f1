/*
 * Ends sounds by counted time instead of by a device: a tick hook feeds advance(), which compares
 * each voice's clock with the clip length and loop count found in plays().
 */
#include "platform/sound/SilentSoundService.h"

#include "platform/base/TickHooks.h"

namespace zen {

SilentSoundService::SilentSoundService() {
  static int instances = 0;
  // The running number keeps hook names apart, so destroying one service leaves another's hook in
  // place.
  hookName_ = "zen.sound.silent." + std::to_string(++instances);
  TickHooks::add(hookName_, [this] { advance(secondsPerTick); });
}

SilentSoundService::~SilentSoundService() { TickHooks::remove(hookName_); }

bool SilentSoundService::startVoice(SoundChannelId id, const std::string& asset, const std::shared_ptr<const SoundClip>&, double volume,
                                    int32_t loops) {
  elapsed_[id] = 0;
  started.push_back({id, asset, volume, loops});
  return true;
}

double SilentSoundService::elapsed(SoundChannelId channel) const {
  auto it = elapsed_.find(channel);
  return it == elapsed_.end() ? 0.0 : it->second;
}

void SilentSoundService::advance(double seconds) {
  // Finished ids are gathered first, since erasing from elapsed_ inside the loop would invalidate
  // its iterator.
  std::vector<SoundChannelId> done;
  for (auto& [id, t] : elapsed_) {
    auto it = plays().find(id);
    if (it == plays().end()) continue;
    t += seconds;
    // Ticks of 1/30 s do not add up exactly; a hair's tolerance keeps a 0.1 s sound at 3 ticks.
    if (t + 1e-9 >= it->second.clipSeconds * double(it->second.loops)) done.push_back(id);
  }
  for (SoundChannelId id : done) {
    elapsed_.erase(id);
    voiceFinished(id);
  }
}

}  // namespace zen
