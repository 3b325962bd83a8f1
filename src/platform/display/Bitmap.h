#pragma once
#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace zen {

// Shows a BitmapData at the origin. Without smoothing it is scaled nearest-neighbour.
class Bitmap : public DisplayObject {
 public:
  explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = false)
      : data_(std::move(data)), smoothing_(smoothing) {}

  const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
  void setBitmapData(std::shared_ptr<BitmapData> d) { data_ = std::move(d); }
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool v) { smoothing_ = v; }

  Rect contentBounds(bool withStrokes) const override;
  bool hitTestContent(Point local, bool shapeFlag) const override;

 private:
  std::shared_ptr<BitmapData> data_;
  bool smoothing_ = false;
};

}  // namespace zen
