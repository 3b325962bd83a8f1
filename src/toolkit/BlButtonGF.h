#pragma once
#include <memory>

#include "toolkit/BlButton.h"

namespace zen {

// The rounded button with a tilted label (the title screen's offer-wall button).
class BlButtonGF : public BlButton {
 public:
  BlButtonGF(int32_t sx, int32_t sy, int32_t sw, int32_t sh, std::shared_ptr<TextField> tf = nullptr);

  void on() override;
  void off() override;

 private:
  void face(uint32_t ring1, uint32_t ring2, double ringAlpha, uint32_t in1, uint32_t in2, double inAlpha);
};

}  // namespace zen
