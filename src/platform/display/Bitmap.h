#pragma once
#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace zen {

// Shows a BitmapData at the origin. Without smoothing it is scaled nearest-neighbour. A
// snapping bitmap that is not rotated is drawn from the whole device pixel nearest to where
// it stands, so moving it by less than a pixel does not change the picture.
class Bitmap : public DisplayObject {
 public:
  explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = false)
      : data_(std::move(data)), smoothing_(smoothing) {}

  const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
  void setBitmapData(std::shared_ptr<BitmapData> d) { data_ = std::move(d); }
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool v) { smoothing_ = v; }
  bool pixelSnapping() const { return pixelSnapping_; }
  void setPixelSnapping(bool v) { pixelSnapping_ = v; }

  Rect contentBounds(bool withStrokes) const override;
  bool hitTestContent(Point local, bool shapeFlag) const override;

 private:
  std::shared_ptr<BitmapData> data_;
  bool smoothing_ = false;
  bool pixelSnapping_ = false;
};

}  // namespace zen
