#pragma once
#include <cstdint>
#include <memory>

#include "title/TitleVar.h"

namespace zen {

class BlButton;
class MouseEvent;

// The title screen: the game's name, a hero, and the start of a run (new, or the saved one).
class Title : public TitleVar {
 public:
  explicit Title(Game* ga);
  ~Title() override;

  void start(bool fromEndGame = false);
  void end();
  void adIco1On();
  void restart_Lange();

  // The hero shown: the saved `heronum`, or a random one when the save has none.
  int32_t shownHero() const { return hero_; }
  const std::shared_ptr<BlButton>& startButton() const { return startBl_; }

 private:
  void build();
  void MMU(MouseEvent& e);
  void startRun();

  int32_t hero_ = 0;
  std::shared_ptr<BlButton> startBl_;
};

}  // namespace zen
