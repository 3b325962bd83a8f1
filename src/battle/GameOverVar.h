#pragma once
#include <memory>

#include "platform/display/Sprite.h"

namespace zen {

class Game;
class MovieClip;

// The results screen's base: the hub and the dark backdrop (the mosaic at 0.4 over black at
// 0.4, covering the logical screen).
class GameOverVar : public Sprite {
 public:
  explicit GameOverVar(Game* ga);

  Game* ga;
  std::shared_ptr<MovieClip> back;
};

}  // namespace zen
