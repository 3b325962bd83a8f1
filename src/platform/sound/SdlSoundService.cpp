#include "platform/sound/SdlSoundService.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>

#include "platform/base/TickHooks.h"
#include "platform/base/Trace.h"

namespace zen {
namespace {
constexpr size_t kCacheLimitBytes = 1u << 20;
constexpr int kInitialChannels = 16;
constexpr const char* kHook = "zen.sound.sdl";
}  // namespace

std::mutex SdlSoundService::finishedMutex_;
std::vector<int> SdlSoundService::finished_;
SdlSoundService* SdlSoundService::instance_ = nullptr;

struct SdlSoundService::Chunk {
  std::vector<uint8_t> bytes;
  // A clip already in the device's format is played from its own samples, shared.
  std::shared_ptr<const SoundClip> shared;
  Mix_Chunk* chunk = nullptr;
  ~Chunk() {
    // A chunk made by Mix_QuickLoad_RAW does not own its bytes; they go with this object.
    if (chunk) Mix_FreeChunk(chunk);
  }
};

std::unique_ptr<SdlSoundService> SdlSoundService::create() {
  if (instance_) {
    Trace::line("sound: the SDL sound service is already open");
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Trace::line(std::string("sound: no audio: ") + SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    Trace::line(std::string("sound: cannot open the audio device: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<SdlSoundService> s(new SdlSoundService());
  Mix_QuerySpec(&s->freq_, &s->format_, &s->channels_);
  Mix_AllocateChannels(kInitialChannels);
  s->voiceOnChannel_.assign(kInitialChannels, 0);
  {
    std::lock_guard<std::mutex> lock(finishedMutex_);
    finished_.clear();
  }
  instance_ = s.get();
  Mix_ChannelFinished(&SdlSoundService::channelFinished);
  TickHooks::add(kHook, [p = s.get()] { p->poll(); });
  return s;
}

SdlSoundService::~SdlSoundService() {
  TickHooks::remove(kHook);
  Mix_ChannelFinished(nullptr);
  Mix_HaltChannel(-1);
  voices_.clear();
  cache_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  instance_ = nullptr;
}

void SdlSoundService::channelFinished(int channel) {
  // Audio thread (or inside Mix_HaltChannel): only note it.
  std::lock_guard<std::mutex> lock(finishedMutex_);
  finished_.push_back(channel);
}

std::shared_ptr<SdlSoundService::Chunk> SdlSoundService::chunkFor(const std::string& asset,
                                                                  const std::shared_ptr<const SoundClip>& shared) {
  if (auto it = cache_.find(asset); it != cache_.end()) return it->second;
  const SoundClip& clip = *shared;
  if (format_ == AUDIO_S16SYS && channels_ == clip.channels && freq_ == clip.sampleRate) {
    auto c = std::make_shared<Chunk>();
    c->shared = shared;
    // The mixer only reads the bytes of a chunk it did not allocate.
    c->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(clip.samples.data())),
                                 Uint32(clip.samples.size() * sizeof(int16_t)));
    if (!c->chunk) {
      Trace::line(std::string("sound: cannot load ") + asset + ": " + Mix_GetError());
      return nullptr;
    }
    if (clip.samples.size() * sizeof(int16_t) <= kCacheLimitBytes) cache_[asset] = c;
    return c;
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, Uint8(clip.channels), clip.sampleRate, format_, Uint8(channels_),
                        freq_) < 0) {
    Trace::line(std::string("sound: cannot convert ") + asset + ": " + SDL_GetError());
    return nullptr;
  }
  auto c = std::make_shared<Chunk>();
  size_t srcBytes = clip.samples.size() * sizeof(int16_t);
  c->bytes.resize(srcBytes * size_t(std::max(cvt.len_mult, 1)));
  std::memcpy(c->bytes.data(), clip.samples.data(), srcBytes);
  cvt.len = int(srcBytes);
  cvt.buf = c->bytes.data();
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    Trace::line(std::string("sound: cannot convert ") + asset + ": " + SDL_GetError());
    return nullptr;
  }
  c->bytes.resize(cvt.needed ? size_t(cvt.len_cvt) : srcBytes);
  c->chunk = Mix_QuickLoad_RAW(c->bytes.data(), Uint32(c->bytes.size()));
  if (!c->chunk) {
    Trace::line(std::string("sound: cannot load ") + asset + ": " + Mix_GetError());
    return nullptr;
  }
  if (c->bytes.size() <= kCacheLimitBytes) cache_[asset] = c;
  return c;
}

int SdlSoundService::freeChannel() {
  for (size_t ch = 0; ch < voiceOnChannel_.size(); ++ch)
    if (voiceOnChannel_[ch] == 0 && !Mix_Playing(int(ch))) return int(ch);
  int n = int(voiceOnChannel_.size());
  Mix_AllocateChannels(n * 2);
  voiceOnChannel_.resize(size_t(n) * 2, 0);
  return n;
}

bool SdlSoundService::startVoice(SoundChannelId id, const std::string& asset, const std::shared_ptr<const SoundClip>& clip, double volume,
                                 int32_t loops) {
  auto chunk = chunkFor(asset, clip);
  if (!chunk) return false;
  int ch = freeChannel();
  Mix_Volume(ch, int(std::lround(volume * MIX_MAX_VOLUME)));
  // The mixer counts extra rounds: 0 plays once.
  if (Mix_PlayChannel(ch, chunk->chunk, loops - 1) < 0) {
    Trace::line(std::string("sound: ") + Mix_GetError());
    return false;
  }
  voiceOnChannel_[size_t(ch)] = id;
  voices_[id] = {ch, std::move(chunk)};
  return true;
}

void SdlSoundService::setVoiceVolume(SoundChannelId id, double volume) {
  auto it = voices_.find(id);
  if (it != voices_.end()) Mix_Volume(it->second.first, int(std::lround(volume * MIX_MAX_VOLUME)));
}

void SdlSoundService::stopVoice(SoundChannelId id) {
  auto it = voices_.find(id);
  if (it == voices_.end()) return;
  int ch = it->second.first;
  // The voice stays on its channel until the mixer's finish for it has been delivered.
  Mix_HaltChannel(ch);
}

void SdlSoundService::poll() {
  std::vector<int> done;
  {
    std::lock_guard<std::mutex> lock(finishedMutex_);
    done.swap(finished_);
  }
  for (int ch : done) {
    if (ch < 0 || size_t(ch) >= voiceOnChannel_.size()) continue;
    SoundChannelId id = voiceOnChannel_[size_t(ch)];
    voiceOnChannel_[size_t(ch)] = 0;
    if (id == 0) continue;
    voices_.erase(id);
    voiceFinished(id);  // nothing for a voice that was stopped
  }
}

}  // namespace zen
