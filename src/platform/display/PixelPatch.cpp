/*
 * Copies the pixels under a set of boxes out of a bitmap and later writes them back. take() clips
 * the boxes, sweeps them row by row into disjoint spans, then copies each span into one packed
 * array; put() replays the same spans once fits() has matched size and transparency.
 */
#include "platform/display/PixelPatch.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/display/BitmapData.h"

namespace zen {

PixelPatch PixelPatch::take(const BitmapData& from, const std::vector<PixelBox>& boxes) {
  PixelPatch p;
  // The patch returned here keeps its width and height of -1, so fits() rejects it for a bitmap of
  // real size.
  if (from.disposed()) return p;
  p.width_ = from.width();
  p.height_ = from.height();
  p.transparent_ = from.transparent();
  const PixelBox whole{0, 0, p.width_, p.height_};
  std::vector<PixelBox> clipped;
  clipped.reserve(boxes.size());
  for (const PixelBox& box : boxes)
    if (const PixelBox b = intersect(box, whole); !b.empty()) clipped.push_back(b);
  std::sort(clipped.begin(), clipped.end(), [](const PixelBox& a, const PixelBox& b) { return a.y0 < b.y0; });
  // Down the rows, the boxes over each row, their stretches joined where they meet or overlap;
  // the spans first and then their pixels, in one allocation.
  std::vector<const PixelBox*> over;
  std::vector<std::pair<int, int>> row;
  std::size_t next = 0, count = 0;
  for (int y = clipped.empty() ? 0 : clipped[0].y0; next < clipped.size() || !over.empty(); ++y) {
    // With no box open, the sweep jumps to the next top edge, so the row is not empty when row[0]
    // is read below.
    if (over.empty()) y = std::max(y, clipped[next].y0);
    for (; next < clipped.size() && clipped[next].y0 <= y; ++next) over.push_back(&clipped[next]);
    row.clear();
    for (const PixelBox* b : over) row.push_back({b->x0, b->x1});
    std::sort(row.begin(), row.end());
    int x0 = row[0].first, x1 = row[0].second;
    for (const auto& [a, b] : row) {
      // Touching stretches join because the test is strict: [0,4), [4,6) and [8,10) give spans
      // [0,6) at 0 and [8,10) at 6.
      if (a > x1) {
        p.spans_.push_back({y, x0, x1, count});
        count += std::size_t(x1 - x0);
        x0 = a;
      }
      x1 = std::max(x1, b);
    }
    p.spans_.push_back({y, x0, x1, count});
    count += std::size_t(x1 - x0);
    // y1 is exclusive, so a box with y1 == y + 1 has just had its last row.
    std::erase_if(over, [y](const PixelBox* b) { return b->y1 <= y + 1; });
  }
  cairo_surface_t* s = from.surface();
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  // The stride is in bytes, so the row offset is added before the cast to 32-bit pixels.
  const int stride = cairo_image_surface_get_stride(s);
  p.pixels_.resize(count);
  for (const Span& sp : p.spans_)
    std::memcpy(p.pixels_.data() + sp.at, reinterpret_cast<const uint32_t*>(data + std::size_t(sp.y) * stride) + sp.x0,
                std::size_t(sp.x1 - sp.x0) * 4);
  return p;
}

bool PixelPatch::fits(const BitmapData& into) const {
  return !into.disposed() && into.width() == width_ && into.height() == height_ && into.transparent() == transparent_;
}

void PixelPatch::put(BitmapData& into) const {
  if (!fits(into)) return;
  if (spans_.empty()) return;
  // Pixels it reads from another bitmap, or that views of it read, are not written.
  into.unshare();
  cairo_surface_t* s = into.surface();
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (const Span& sp : spans_)
    std::memcpy(reinterpret_cast<uint32_t*>(data + std::size_t(sp.y) * stride) + sp.x0, pixels_.data() + sp.at,
                std::size_t(sp.x1 - sp.x0) * 4);
  into.markChanged();
}

}  // namespace zen
