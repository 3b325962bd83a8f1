#pragma once
#include "platform/display/Sprite.h"

namespace zen {

class Game;

// The field menu overlay. Until its pages are built the hub only keeps it.
class StMapMenu : public Sprite {
 public:
  explicit StMapMenu(Game* ga) : ga(ga) {}
  void restart_Lange() {}
  Game* ga;
};

}  // namespace zen
