#pragma once
#include <memory>

#include "platform/display/Sprite.h"

namespace zen {

class Event;
class Game;
class MouseEvent;
class TextField;

// The results screen that ends a run: the hero's character level before and after the run,
// the bosses beaten; a touch leaves it for the title.
class GameOver : public Sprite {
 public:
  explicit GameOver(Game* ga);

  void startf();
  // Books the finished run in the record and goes back to the title.
  void endf();

  Game* ga;

 private:
  void fadeIn(Event& e);
  void MMD(MouseEvent& e);
  void MMU(MouseEvent& e);
  std::shared_ptr<TextField> text_;
  bool ending_ = false;
  bool pressed_ = false;
};

}  // namespace zen
