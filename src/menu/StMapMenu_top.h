#pragma once
#include <memory>

#include "platform/display/Sprite.h"

namespace zen {

class BlButton;
class MouseEvent;
class StMapMenu;
struct ColorTransform;

// The field menu's main page: status allotment, back to the title, close.
class StMapMenu_top : public Sprite {
 public:
  explicit StMapMenu_top(StMapMenu* menu);
  void start();
  void endf();
  void topBV0ColorSet(const ColorTransform& c);

  std::shared_ptr<BlButton> BV0, titleButton, closeButton;

 private:
  void MMU(MouseEvent& e);
  StMapMenu* menu_;
};

}  // namespace zen
