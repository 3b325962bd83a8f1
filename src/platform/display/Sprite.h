#pragma once
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"

namespace zen {

// A container with its own vector drawing beneath its children.
class Sprite : public DisplayObjectContainer {
 public:
  Graphics& graphics() { return graphics_; }
  const Graphics& graphics() const { return graphics_; }
  const Graphics* drawnGraphics() const override { return &graphics_; }
  bool buttonMode() const { return buttonMode_; }
  void setButtonMode(bool v) { buttonMode_ = v; }

 private:
  Graphics graphics_;
  bool buttonMode_ = false;
};

}  // namespace zen
