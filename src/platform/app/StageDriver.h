#pragma once
#include <memory>
#include <string>

namespace zen {

class Stage;
class TextField;

// Feeds one stage its frames and its input, the same way for a window and for a headless
// run: pointer presses (the mouse is the finger), typed text for the focused text field,
// and activation changes.
class StageDriver {
 public:
  explicit StageDriver(std::shared_ptr<Stage> stage);

  Stage& stage() const { return *stage_; }

  // One game tick: the services' per-tick hooks, then the stage's frame.
  void tick();

  // Stage coordinates. A press outside the focused text field takes its focus away
  // (the field under the press takes it again).
  void pointerDown(double x, double y);
  void pointerMove(double x, double y);
  void pointerUp(double x, double y);

  void activate();
  void deactivate();

  // The editable text field that has the keyboard, or null.
  TextField* focusedField() const;
  void typeText(const std::string& utf8);
  void compose(const std::string& utf8);
  void backspace();
  void enter();
  void caretLeft();
  void caretRight();
  void caretHome();
  void caretEnd();

 private:
  std::shared_ptr<Stage> stage_;
};

}  // namespace zen
