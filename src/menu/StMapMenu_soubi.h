#pragma once
#include <cstdint>

#include "platform/display/Sprite.h"

namespace zen {

class Game;
class StMapMenu;

// The equipment page of the field menu. This stand-in keeps the page's place in the overlay
// until the page itself is built: `ready()` is false, so the buttons that open it are shown
// greyed, and a `start` that comes anyway goes straight back where it came from.
//
// What the overlay relies on: made with (hub, container); `start(syu)` attaches the page to
// the container (syu 0 from the main page, 1 from the results screen); its BACK calls
// `par->top->startf()` for syu 0, and for syu 1 rewrites the results screen's money line
// (`ga->gameover->gtxt`) and calls `par->end3Func()`.
class StMapMenu_soubi : public Sprite {
 public:
  StMapMenu_soubi(Game* ga, StMapMenu* par);

  static bool ready() { return false; }
  void start(int32_t syu);

  Game* ga;
  StMapMenu* par;
};

}  // namespace zen
