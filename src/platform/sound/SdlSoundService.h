#pragma once
#include <memory>
#include <mutex>
#include <vector>

#include "platform/sound/ChannelSoundService.h"

struct Mix_Chunk;

namespace zen {

// Sound through SDL2_mixer. The mixer reports finished channels on its audio thread; they are
// queued and delivered on the game thread by a tick hook, so completions arrive between frames.
// Streamed sounds (music) are not mixer chunks: the mixer's music hook reads them on the audio
// thread as they play, a device buffer at a time, and mixes them in at their volume.
class SdlSoundService : public ChannelSoundService {
 public:
  // nullptr (with a trace line) when no audio device can be opened; the caller then uses the
  // silent backend. Only one may exist at a time.
  static std::unique_ptr<SdlSoundService> create();
  ~SdlSoundService() override;
  SdlSoundService(const SdlSoundService&) = delete;
  SdlSoundService& operator=(const SdlSoundService&) = delete;

  // Delivers the channels the mixer finished (the tick hook calls this).
  void poll();
  int mixerChannels() const { return int(voiceOnChannel_.size()); }
  size_t streamsPlaying() const;

 protected:
  bool startVoice(SoundChannelId id, const std::string& asset, const std::shared_ptr<const SoundClip>& clip, double volume,
                  int32_t loops) override;
  void setVoiceVolume(SoundChannelId id, double volume) override;
  void stopVoice(SoundChannelId id) override;

 private:
  // Samples converted to the device's format and the mixer chunk over them.
  struct Chunk;
  // A streamed sound on the audio thread.
  struct Stream;
  SdlSoundService() = default;
  bool startStream(SoundChannelId id, const SoundClip& clip, double volume, int32_t loops);
  static void musicHook(void* self, uint8_t* out, int bytes);
  void mixStreams(uint8_t* out, int bytes);
  std::shared_ptr<Chunk> chunkFor(const std::string& asset, const std::shared_ptr<const SoundClip>& clip);
  int freeChannel();
  static void channelFinished(int channel);

  int freq_ = 0, channels_ = 0;
  uint16_t format_ = 0;
  // Per mixer channel, the voice on it; a channel stays taken until its end has been delivered,
  // so a finish the audio thread reported can never be blamed on a newer sound.
  std::vector<SoundChannelId> voiceOnChannel_;
  std::map<SoundChannelId, std::pair<int, std::shared_ptr<Chunk>>> voices_;
  // Short sounds are converted once and replayed; long ones (music) live only while they play.
  std::map<std::string, std::shared_ptr<Chunk>> cache_;

  // Guards the streams and their finishes, shared with the audio thread.
  mutable std::mutex streamMutex_;
  std::vector<std::unique_ptr<Stream>> streams_;
  std::vector<SoundChannelId> streamsFinished_;
  std::vector<int16_t> streamSamples_;  // audio thread only

  static std::mutex finishedMutex_;
  static std::vector<int> finished_;
  static SdlSoundService* instance_;
};

}  // namespace zen
