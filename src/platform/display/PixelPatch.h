#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/PixelBox.h"

namespace zen {

class BitmapData;

// The pixels of a bitmap inside a set of boxes, taken to be put back later into a bitmap of
// the same size and kind: what a drawing did to a picture, kept so that the same drawing over
// the same picture need not be done again. Boxes may overlap; each pixel is kept once.
class PixelPatch {
 public:
  PixelPatch() = default;
  // Nothing is taken from a disposed bitmap; boxes are clipped to the bitmap.
  static PixelPatch take(const BitmapData& from, const std::vector<PixelBox>& boxes);
  // Whether put() writes into this bitmap: it has the size and kind of the one taken from.
  bool fits(const BitmapData& into) const;
  // Writes the kept pixels back where they were taken; nothing when it does not fit.
  void put(BitmapData& into) const;
  std::size_t pixelCount() const { return pixels_.size(); }

 private:
  // A run of kept pixels along a row: [x0, x1) of row y, from pixels_[at].
  struct Span {
    int y, x0, x1;
    std::size_t at;
  };
  int width_ = -1, height_ = -1;
  bool transparent_ = false;
  std::vector<Span> spans_;
  std::vector<uint32_t> pixels_;
};

}  // namespace zen
