#pragma once
#include <cstdint>
#include <string>

#include "platform/display/EventDispatcher.h"
#include "platform/sound/SoundService.h"

namespace zen {

class Event;
class GameVar;

// One looping sound whose volume (0 to 100) fades over a number of frame ticks.
class SoundWrapper : public EventDispatcher {
 public:
  SoundWrapper(std::string sound, GameVar* ga);
  ~SoundWrapper() override;

  double volume() const { return volume_; }
  // Stores the volume and applies it to the playing channel at once.
  void setVolume(double v);
  // Starts playing with `count` repeats; 0 means endless.
  void loop(int32_t count);
  // Fades from the stored volume to vol over int(30 x sec) frames; only while playing.
  void fade(double vol, double sec, bool stopdel = false);
  // Ends any fade, stops and releases the sound.
  void stopDel();

  bool playing() const;
  bool released() const { return released_; }
  bool fading() const { return fading_; }
  SoundChannelId channel() const { return channel_; }
  const std::string& sound() const { return sound_; }

 private:
  void fadeEEF(Event& e);
  void stopListening();

  std::string sound_;
  GameVar* ga_;
  SoundChannelId channel_ = 0;
  double volume_ = 100;
  int32_t target_ = 0;
  int32_t done_ = 0;
  int32_t frames_ = 0;
  bool stopdel_ = false;
  bool fading_ = false;
  bool released_ = false;
};

}  // namespace zen
