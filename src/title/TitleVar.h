#pragma once
#include <cstdint>

#include "platform/display/Sprite.h"

namespace zen {

class Game;

// The title's base: what starts or continues a run.
class TitleVar : public Sprite {
 public:
  explicit TitleVar(Game* ga) : ga(ga) {}

  // A new run with hero `hero` in mode 0 (normal) or 1 (hard).
  void gamestart_new(int32_t hero, int32_t mode);
  // The saved run.
  void gamestart_continue();

 protected:
  Game* ga;
};

}  // namespace zen
