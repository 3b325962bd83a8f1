/*
 * Plays one sound on one channel and changes its volume frame by frame. loop opens the channel at
 * the stored volume, fade adds a frame listener while that channel plays, and fadeEEF moves the
 * heard volume to the target and then stores it. After stopDel the object is finished: a later
 * loop returns at once.
 */
#include "core/SoundWrapper.h"

#include "platform/Services.h"
#include "platform/base/Numbers.h"
#include "platform/display/Event.h"

namespace zen {

SoundWrapper::SoundWrapper(std::string sound, GameVar* ga) : sound_(std::move(sound)), ga_(ga) {}

SoundWrapper::~SoundWrapper() {
  stopListening();
  if (channel_) Services::sound().stop(channel_);
}

bool SoundWrapper::playing() const { return channel_ != 0 && Services::sound().isPlaying(channel_); }

void SoundWrapper::setVolume(double v) {
  volume_ = v;
  if (channel_) Services::sound().setVolume(channel_, volume_ / 100);
}

void SoundWrapper::loop(int32_t count) {
  if (released_) return;
  if (channel_) Services::sound().stop(channel_);
  channel_ = Services::sound().play(sound_, volume_ / 100, count == 0 ? SoundService::kForever : count);
}

void SoundWrapper::fade(double vol, double sec, bool stopdel) {
  if (!playing()) return;
  target_ = toInt(vol);
  frames_ = toInt(30 * sec);
  done_ = 0;
  stopdel_ = stopdel;
  fading_ = true;
  addEventListener(Event::ENTER_FRAME, this, &SoundWrapper::fadeEEF);
  if (frames_ <= 0) {  // nothing to spread over: land on the target at the next tick
    frames_ = 1;
  }
}

void SoundWrapper::fadeEEF(Event&) {
  ++done_;
  if (done_ >= frames_) {
    stopListening();
    setVolume(target_);
    if (stopdel_) stopDel();
    return;
  }
  // volume_ keeps the starting volume until the last frame, so each step is measured from the same
  // point: from 50 to 0 over 15 frames, frame 3 gives 40, passed on as 0.4.
  if (channel_)
    Services::sound().setVolume(channel_, (volume_ + (target_ - volume_) * done_ / double(frames_)) / 100);
}

void SoundWrapper::stopListening() {
  fading_ = false;
  removeEventListener(Event::ENTER_FRAME, this, &SoundWrapper::fadeEEF);
}

void SoundWrapper::stopDel() {
  stopListening();
  if (channel_) Services::sound().stop(channel_);
  channel_ = 0;
  released_ = true;
}

}  // namespace zen
