#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/render/PixelBox.h"

namespace zen {

// The outlines of a block's zones, as straight pieces in block-picture pixels. Every cell of a zone grid outlines its zone 5 px inside its bordered
// sides; its pieces end 5 px inside a bordered corner and run 5 px past an open one, so the
// cells of one zone join into one outline, and where two pieces of the outline run on over each
// other their strokes lie over each other too.
class ZoneBorders {
 public:
  struct Piece {
    double x0, y0, x1, y1;
    uint32_t color;
    bool operator==(const Piece&) const = default;
  };

  // The pieces of a zone grid (rows of zone numbers; cells past a short row's end belong to no
  // zone), its cells zw x zh pixels, cell by cell along the rows, each cell's top, bottom, left
  // and right piece; colorOf gives a zone's colour.
  static std::vector<Piece> pieces(const std::vector<std::vector<int32_t>>& grid, int32_t zw, int32_t zh,
                                   const std::function<uint32_t(int32_t zone)>& colorOf);

  // The pixels a stroke of the piece width wide can touch: half the width to every side of
  // its line (square caps reach past its ends as far), the line moved by up to half a pixel to
  // the pixel centres nearest its ends, and the pixels that reaches into.
  static PixelBox reach(const Piece& piece, double width);
};

}  // namespace zen
