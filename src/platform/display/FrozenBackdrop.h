#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace zen {

class Bitmap;
class DisplayObject;
class DisplayObjectContainer;

// While a layer that changes every frame (a gliding list) lies over a still screen, what
// is drawn beneath it inside `root` is frozen into one opaque picture: those objects are
// hidden and the picture takes their place, so each frame composes one picture instead of
// every layer under it. Only for screens whose lower layers do not change meanwhile; the
// destructor shows what it hid and takes the picture away.
class FrozenBackdrop {
 public:
  // root's area from its origin, width x height, over `background` (0xRRGGBB).
  FrozenBackdrop(DisplayObject& top, DisplayObjectContainer& root, int width, int height,
                 uint32_t background);
  ~FrozenBackdrop();
  FrozenBackdrop(const FrozenBackdrop&) = delete;
  FrozenBackdrop& operator=(const FrozenBackdrop&) = delete;

  const std::shared_ptr<Bitmap>& picture() const { return picture_; }

 private:
  std::vector<std::weak_ptr<DisplayObject>> hidden_;
  std::shared_ptr<Bitmap> picture_;
};

}  // namespace zen
