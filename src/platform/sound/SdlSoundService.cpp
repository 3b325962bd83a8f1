/*
 * Plays sounds through SDL_mixer in two ways: whole clips as chunks on mixer channels, and
 * streamed clips mixed by hand in the music hook. The audio thread never runs completions; it only
 * notes ended channels in finished_ and ended streams in streamsFinished_. poll, called as a tick
 * hook, collects both lists and passes the ends on to voiceFinished. finishedMutex_ guards the
 * first list, streamMutex_ the streams and the second. The mixer's finish callback carries no user
 * pointer, which is why finished_ is static and create allows one service at a time.
 */
#include "platform/sound/SdlSoundService.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/base/TickHooks.h"
#include "platform/base/Trace.h"

namespace zen {
namespace {
// The limit is for one sound, not for the whole cache: up to 1048576 bytes is kept for the next
// play, anything larger lives only as long as its voices.
constexpr size_t kCacheLimitBytes = 1u << 20;
constexpr int kInitialChannels = 16;
constexpr const char* kHook = "zen.sound.sdl";
}  // namespace

std::mutex SdlSoundService::finishedMutex_;
std::vector<int> SdlSoundService::finished_;
SdlSoundService* SdlSoundService::instance_ = nullptr;

// Owns a mixer chunk together with the samples it points into. The cache and any number of voices
// can share one, and the last holder frees it.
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

struct SdlSoundService::Stream {
  SoundChannelId id = 0;
  std::unique_ptr<SoundStream> source;
  int channels = 2;
  int64_t framesLeft = 0;  // of the sound's own frames, over all its loops
  int volume = MIX_MAX_VOLUME;
  // Only when the device's rate or channels are not the sound's.
  SDL_AudioStream* convert = nullptr;
  ~Stream() {
    if (convert) SDL_FreeAudioStream(convert);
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
  // The device may have opened with another rate, format or channel count than was asked for;
  // clips are compared with and converted to what it reports here.
  Mix_QuerySpec(&s->freq_, &s->format_, &s->channels_);
  Mix_AllocateChannels(kInitialChannels);
  s->voiceOnChannel_.assign(kInitialChannels, 0);
  {
    std::lock_guard<std::mutex> lock(finishedMutex_);
    finished_.clear();
  }
  instance_ = s.get();
  Mix_ChannelFinished(&SdlSoundService::channelFinished);
  Mix_HookMusic(&SdlSoundService::musicHook, s.get());
  TickHooks::add(kHook, [p = s.get()] { p->poll(); });
  return s;
}

SdlSoundService::~SdlSoundService() {
  // The hooks go before anything is torn down, so neither the tick nor the audio thread can reach
  // a service half gone. Chunks are freed while the mixer is still open.
  TickHooks::remove(kHook);
  Mix_ChannelFinished(nullptr);
  Mix_HookMusic(nullptr, nullptr);
  Mix_HaltChannel(-1);
  voices_.clear();
  streams_.clear();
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
  // SDL converts in place, so the buffer needs room for the largest intermediate result: with
  // len_mult 2, 2000 source bytes get 4000. It is cut to the converted length afterwards, and only
  // then is its address given to the mixer.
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

// A channel is free when it is silent and its last finish has been through poll; a silent one
// still holding an id is passed over, so that finish is not put down to a new voice. With all 16
// taken the count doubles to 32 and channel 16 is returned.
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
  if (clip->streamed()) return startStream(id, *clip, volume, loops);
  auto chunk = chunkFor(asset, clip);
  if (!chunk) return false;
  int ch = freeChannel();
  Mix_Volume(ch, int(std::lround(volume * MIX_MAX_VOLUME)));
  // The mixer counts extra rounds: 0 plays once.
  if (Mix_PlayChannel(ch, chunk->chunk, loops - 1) < 0) {
    Trace::line(std::string("sound: ") + Mix_GetError());
    return false;
  }
  // Should the voice end before this line, its finish waits in finished_ until poll looks the id
  // up here.
  voiceOnChannel_[size_t(ch)] = id;
  voices_[id] = {ch, std::move(chunk)};
  return true;
}

bool SdlSoundService::startStream(SoundChannelId id, const SoundClip& clip, double volume, int32_t loops) {
  auto s = std::make_unique<Stream>();
  s->id = id;
  s->source = clip.openStream();
  if (!s->source) return false;
  s->channels = clip.channels;
  // Frames over all rounds: a clip of 1000 frames played 3 times starts at 3000. mixStreams counts
  // this down and does not rewind the source between rounds.
  s->framesLeft = int64_t(clip.streamFrames) * loops;
  s->volume = int(std::lround(volume * MIX_MAX_VOLUME));
  if (format_ != AUDIO_S16SYS || channels_ != clip.channels || freq_ != clip.sampleRate) {
    s->convert = SDL_NewAudioStream(AUDIO_S16SYS, Uint8(clip.channels), clip.sampleRate, format_, Uint8(channels_), freq_);
    if (!s->convert) {
      Trace::line(std::string("sound: cannot convert a stream: ") + SDL_GetError());
      return false;
    }
  }
  // Locked only once the stream is complete, so opening it does not hold up the audio thread.
  std::lock_guard<std::mutex> lock(streamMutex_);
  streams_.push_back(std::move(s));
  return true;
}

void SdlSoundService::musicHook(void* self, uint8_t* out, int bytes) {
  static_cast<SdlSoundService*>(self)->mixStreams(out, bytes);
}

void SdlSoundService::mixStreams(uint8_t* out, int bytes) {
  // Audio thread. The mixer hands the hook a silent buffer and adds its channels afterwards.
  std::lock_guard<std::mutex> lock(streamMutex_);
  const int frameBytes = channels_ * int(SDL_AUDIO_BITSIZE(format_) / 8);
  if (frameBytes <= 0) return;
  for (auto it = streams_.begin(); it != streams_.end();) {
    Stream& s = **it;
    int made = 0;
    bool done = false;
    if (!s.convert) {
      // With 16-bit stereo a frame is 4 bytes, so a 4096-byte buffer asks for 1024 frames. If 300
      // are left, 1200 bytes are mixed and the rest stays silent.
      const int64_t n = std::min<int64_t>(bytes / frameBytes, s.framesLeft);
      streamSamples_.resize(size_t(n) * size_t(s.channels));
      if (n > 0) s.source->read(streamSamples_.data(), size_t(n));
      s.framesLeft -= n;
      made = int(n) * frameBytes;
      done = s.framesLeft == 0;
    } else {
      constexpr int64_t kPiece = 1024;
      // Feeds the converter in pieces until it can fill the buffer or the sound runs out. The
      // flush after the last piece releases the samples the converter still holds back.
      while (SDL_AudioStreamAvailable(s.convert) < bytes && s.framesLeft > 0) {
        const int64_t n = std::min(kPiece, s.framesLeft);
        streamSamples_.resize(size_t(n) * size_t(s.channels));
        s.source->read(streamSamples_.data(), size_t(n));
        SDL_AudioStreamPut(s.convert, streamSamples_.data(), int(streamSamples_.size() * sizeof(int16_t)));
        s.framesLeft -= n;
        if (s.framesLeft == 0) SDL_AudioStreamFlush(s.convert);
      }
      // The converter has copied its input, so the same vector now serves as a byte buffer for the
      // output; the extra sample covers an odd byte count.
      streamSamples_.resize(size_t(bytes) / sizeof(int16_t) + 1);
      made = std::max(0, SDL_AudioStreamGet(s.convert, streamSamples_.data(), bytes));
      // The source can run out several buffers before the converter is empty, so both must be
      // done.
      done = s.framesLeft == 0 && SDL_AudioStreamAvailable(s.convert) == 0;
    }
    if (made > 0)
      SDL_MixAudioFormat(out, reinterpret_cast<const Uint8*>(streamSamples_.data()), format_, Uint32(made), s.volume);
    if (done) {
      streamsFinished_.push_back(s.id);
      it = streams_.erase(it);
    } else {
      ++it;
    }
  }
}

size_t SdlSoundService::streamsPlaying() const {
  std::lock_guard<std::mutex> lock(streamMutex_);
  return streams_.size();
}

void SdlSoundService::setVoiceVolume(SoundChannelId id, double volume) {
  const int v = int(std::lround(volume * MIX_MAX_VOLUME));
  // An id is either a channel voice or a stream, so a hit here settles it.
  auto it = voices_.find(id);
  if (it != voices_.end()) {
    Mix_Volume(it->second.first, v);
    return;
  }
  std::lock_guard<std::mutex> lock(streamMutex_);
  for (auto& s : streams_)
    if (s->id == id) s->volume = v;
}

void SdlSoundService::stopVoice(SoundChannelId id) {
  auto it = voices_.find(id);
  if (it != voices_.end()) {
    // The voice stays on its channel until the mixer's finish for it has been delivered.
    Mix_HaltChannel(it->second.first);
    return;
  }
  // Declared before the lock, it is destroyed after the unlock, and closing the source does not
  // keep the audio thread waiting.
  std::unique_ptr<Stream> stopped;  // let go of outside the lock
  std::lock_guard<std::mutex> lock(streamMutex_);
  for (auto s = streams_.begin(); s != streams_.end(); ++s)
    if ((*s)->id == id) {
      stopped = std::move(*s);
      streams_.erase(s);
      break;
    }
}

// Both lists are swapped out under their locks and handled after release. A completion may start
// or stop sounds, which takes these same mutexes, and they cannot be locked twice by one thread.
void SdlSoundService::poll() {
  std::vector<int> done;
  {
    std::lock_guard<std::mutex> lock(finishedMutex_);
    done.swap(finished_);
  }
  std::vector<SoundChannelId> streamsDone;
  {
    std::lock_guard<std::mutex> lock(streamMutex_);
    streamsDone.swap(streamsFinished_);
  }
  for (SoundChannelId id : streamsDone) voiceFinished(id);
  for (int ch : done) {
    if (ch < 0 || size_t(ch) >= voiceOnChannel_.size()) continue;
    SoundChannelId id = voiceOnChannel_[size_t(ch)];
    // Cleared before the completion runs, so a sound started there can take this channel.
    voiceOnChannel_[size_t(ch)] = 0;
    if (id == 0) continue;
    voices_.erase(id);
    voiceFinished(id);  // nothing for a voice that was stopped
  }
}

}  // namespace zen
