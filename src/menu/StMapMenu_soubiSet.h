#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "platform/display/Sprite.h"

namespace zen {

class BlButton;
class Game;
class MouseEvent;
class StMapMenu_soubi;
class TextField;
class WindowBackWallSh;

// The equipment sets panel at the top of the equipment screen: five sets, the first always
// there, the others bought in order, one of them current; expanded or minimised.
class StMapMenu_soubiSet : public Sprite {
 public:
  StMapMenu_soubiSet(Game* ga, StMapMenu_soubi* par);
  ~StMapMenu_soubiSet() override;

  void start();
  void end();
  // Shows the panel in its current state, expanded or minimised.
  void show();
  // Copies set k (0 to 4) into the equipment and redraws the screen.
  void switchTo(int32_t k);

  std::shared_ptr<WindowBackWallSh> windowback;
  std::shared_ptr<BlButton> syousaihyouziB;    // expand
  std::shared_ptr<BlButton> syukusyouhyouziB;  // minimise
  std::array<std::shared_ptr<BlButton>, 5> soubiSetNumBV;
  std::shared_ptr<TextField> setumeiTF;
  bool windowMaxOn = false;

 private:
  void MMU(MouseEvent& e);
  void offerSet();

  Game* ga;
  StMapMenu_soubi* par;
};

}  // namespace zen
