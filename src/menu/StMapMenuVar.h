#pragma once
#include <cstdint>

#include "platform/display/Sprite.h"

namespace zen {

class Event;
class Game;

// The field menu's container side: the fade in from the field, and the three ways out (to
// the field with a fade, towards the title and back to the results screen, both at once).
class StMapMenuVar : public Sprite {
 public:
  explicit StMapMenuVar(Game* ga);

  // Fade in (StMapMenuFade: opaque on the third frame), with the two-icon strip.
  void startFunc();
  // Fully opaque at once.
  void start2Func();
  // Out to the field (StMapMenuFade): on the fourth frame the overlay is detached and the
  // field resumes.
  void endFunc();
  // Towards the title, at once.
  void end2Func();
  // Back to the results screen, at once.
  void end3Func();

  bool fading() const;

  Game* ga;

 protected:
  // The strip shows only on a Japanese device with the tall layout (not by the game's own
  // language setting).
  static bool iconStripDue();
  void iconStrip(bool on);
  void detach();

 private:
  void fadeInEEF(Event& e);
  void fadeOutEEF(Event& e);
  int32_t fadeFrames_ = 0;  // frames since the running fade began
};

}  // namespace zen
