#pragma once
#include <memory>

#include "platform/display/Sprite.h"

namespace zen {

class Game;
class RepeatTimer;
class TextField;

// The black "Loading" cover over the whole screen while a block loads. Its dots move on a
// timer of their own, so they keep moving while a heavy load step holds up the frames. Its
// opacity belongs to the loader.
class StageMapLoadSp : public Sprite {
 public:
  explicit StageMapLoadSp(Game* ga);
  ~StageMapLoadSp() override;

  void start();
  void end();
  // One tick of the dots: "Loading" -> "Loading." -> "Loading.." -> "Loading..." -> "Loading".
  void dotsStep();
  const std::string& text() const;

 private:
  Game* ga;
  std::shared_ptr<TextField> tf_;
  std::unique_ptr<RepeatTimer> timer_;
};

}  // namespace zen
