#pragma once
#include <cstdint>
#include <memory>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace zen {

class Game;
class GameVar;

// The title's base: the hub, the backdrop, and the two hand-overs that start or continue a run
// once the title has ended.
class TitleVar : public Sprite {
 public:
  explicit TitleVar(Game* ga);
  ~TitleVar() override;

  // A new run with character `heronum` (0..15) in mode 0 (normal) or any other (hard).
  void gamestart_new(int32_t heronum, int32_t thardmode);
  // The saved run, with an experience far above its level's need repaired.
  void gamestart_continue();

  // The repaired experience of a continued run: above the need of level lv + 5 it falls to the
  // need of level lv - 1 plus 1.
  static double repairedExp(const GameVar& ga, int32_t lv, double exp);

 protected:
  Game* ga;
  std::shared_ptr<Bitmap> backBit;
};

}  // namespace zen
