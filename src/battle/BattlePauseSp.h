#pragma once
#include <cstdint>
#include <memory>

#include "platform/display/Sprite.h"

namespace zen {

class BlButton;
class MovieClip;
class TextField;

// The battle's pause layer: a dark cover, "PAUSE", the paid full heal and the way back.
class pauseSp : public Sprite {
 public:
  pauseSp();
  // Fills the heal text and greys the heal button when one is booked, the gold is short or
  // the player's HP is 0.
  void start(int32_t g, int32_t ng, bool kaihukuNextTurnOn, int32_t myhp);
  bool healForSale() const { return healForSale_; }

  std::shared_ptr<TextField> PausetextF, kaihukutextF;
  std::shared_ptr<BlButton> kaihukuButton, sentousaikaiButton;
  std::shared_ptr<MovieClip> pauseback;
  bool on = false;

 private:
  bool healForSale_ = false;
};

}  // namespace zen
