#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace zen {

class DisplayObjectContainer;
class MouseEvent;

// What every modal dialog shares: a dimmer over the whole logical screen, choices made by
// releasing over a button, and removal after exactly one choice.
class ModalDialog : public Sprite {
 public:
  ~ModalDialog() override;

  // True once a choice was made and the dialog took itself down.
  bool closed() const { return closed_; }
  // The topmost dialog still open among c's own children, if any.
  static std::shared_ptr<ModalDialog> openOver(const DisplayObjectContainer& c);

 protected:
  ModalDialog();
  // Black over the 640 x AppH screen, drawn from (ox, oy) in the dialog's own space.
  void dim(double alpha, double ox = 0, double oy = 0);
  virtual void onRelease(MouseEvent& e) = 0;
  // After the chosen callback: the click sound, then the dialog takes itself down.
  void finish(const std::function<void()>& okSe);
  // Subclasses drop their callbacks and buttons here.
  virtual void dropChoices() = 0;

  // "はい" / "いいえ" read "OK" / "NO" in every language but Japanese.
  static std::string defaultLabel(const std::string& label);
  // The panel's y: (AppH - H) x 0.4 - 20, at least minY.
  static double panelY(double H, double minY);
  // Messages are lowered (and led) by this much outside Japanese and English.
  static int32_t textOffset();

 private:
  void released(MouseEvent& e);
  bool closed_ = false;
};

}  // namespace zen
