#pragma once
#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace zen {

// A vector drawing that takes no pointer events itself (hits go to its parent).
class Shape : public DisplayObject {
 public:
  Graphics& graphics() { return graphics_; }
  const Graphics& graphics() const { return graphics_; }
  const Graphics* drawnGraphics() const override { return &graphics_; }

 private:
  Graphics graphics_;
};

}  // namespace zen
