#pragma once
#include <memory>

#include "platform/display/Sprite.h"

namespace zen {

class BlButton;
class MouseEvent;
class Game;
class StMapMenu;
class TextField;

// The status-allotment page: level, money, experience and the stats; BACK returns to the
// main page.
class StMapMenu_sutetasu : public Sprite {
 public:
  StMapMenu_sutetasu(Game* ga, StMapMenu* menu);
  void start();
  void endf();

  std::shared_ptr<BlButton> backButton;

 private:
  void MMU(MouseEvent& e);
  StMapMenu* menu_;
  std::shared_ptr<TextField> text_;
};

}  // namespace zen
