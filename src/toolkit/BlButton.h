#pragma once
#include <cstdint>
#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "toolkit/Bl.h"

namespace zen {

class Event;
class MouseEvent;

// The button of every screen and dialog: a centred label, an optional icon, an enlarged
// invisible hit area, and the pointer wiring that switches the faces while on the stage.
class BlButton : public Bl {
 public:
  BlButton(int32_t sx, int32_t sy, int32_t sw, int32_t sh, std::shared_ptr<TextField> tf = nullptr,
           std::shared_ptr<BitmapData> bitd = nullptr, double bitscale = 1, int32_t bitplusx = 0,
           int32_t bitplusy = 0, int32_t ppw = 0, int32_t pph = 0);
  ~BlButton() override;

  std::shared_ptr<TextField> TF;

 protected:
  struct HitSize {
    double w, h;
  };
  // For subclasses with their own hit area and label placement.
  struct Variant {};
  BlButton(Variant, int32_t sx, int32_t sy, int32_t sw, int32_t sh);
  void makeHitArea(double hw, double hh);

 private:
  void wire(Event& e);
  void unwire(Event& e);
  void faceOn(MouseEvent& e);
  void faceOff(MouseEvent& e);
  void detach();

  std::shared_ptr<Shape> hit_;
  std::weak_ptr<DisplayObject> wiredParent_;
};

}  // namespace zen
