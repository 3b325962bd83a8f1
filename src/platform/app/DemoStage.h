#pragma once
#include <memory>

#include "platform/display/Sprite.h"

namespace zen {

class MouseEvent;
class Event;
class Stage;
class TextField;
class Shape;

// What the platform layer can do, on one screen, until the game's own screens exist:
// gradients, bitmaps, text in the seven interface languages, a glow, a drop shadow, a
// hard-light composite, a mask, an editable field and a button that answers the pointer.
// Laid out for a 640-wide screen and scaled to the stage's width.
class DemoStage : public Sprite {
 public:
  DemoStage();
  // The game-root factory of the demonstration.
  static std::shared_ptr<DisplayObject> build(Stage& stage);

 private:
  void buildScene(double height);
  void onFrame(Event& e);
  void onButtonDown(MouseEvent& e);
  void onButtonUp(MouseEvent& e);
  void onButtonOut(MouseEvent& e);
  void onButtonClick(MouseEvent& e);
  void drawButton(bool pressed);

  std::shared_ptr<Sprite> button_;
  std::shared_ptr<TextField> buttonLabel_;
  std::shared_ptr<TextField> counter_;
  std::shared_ptr<Shape> spinner_;
  int clicks_ = 0;
  int frames_ = 0;
};

}  // namespace zen
