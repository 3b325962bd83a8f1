#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/render/PixelBox.h"

namespace zen::nearest {

// Premultiplied 32-bit pixels as cairo keeps them; strides in pixels.
struct TargetRows {
  uint32_t* data = nullptr;
  int stride = 0;
  bool opaque = false;  // its fourth byte is never read as alpha
};
struct SourceRows {
  const uint32_t* data = nullptr;
  int stride = 0;
  bool opaque = false;  // its fourth byte is not alpha: every pixel covers
};

// The source column (or row) a nearest-sampled picture shows in device column (row) i, when
// its pixel 0 starts at `origin` and each of its pixels spans `scale` device pixels: the one
// under the pixel's centre, and of two the lower where the centre falls on their edge.
int sampleIndex(double origin, double scale, int i);

// The device pixels an upright rectangle at (x, y), w x h device pixels, covers as cairo fills
// it (corners in 1/256 pixels, the far ones as the near one plus the size). With antialiasing
// `inner` is those covered whole and `outer` those touched at all; without, both are those
// whose centres it holds.
struct Coverage {
  PixelBox inner, outer;
};
Coverage covered(double x, double y, double w, double h, bool antialias);

// Each pixel (x, y) of box in dst gets source pixel (ix[x - box.x0], iy[y - box.y0]) drawn
// over it: copied where the source is opaque, composited (premultiplied "over") where not.
// A whole-screen fog enlarged four times went through cairo's general scaling path; here a
// source row is enlarged once for all the device rows that show it.
void over(TargetRows dst, const PixelBox& box, SourceRows src, const int* ix, const int* iy);

// One picture for overLayers: `over`'s arguments.
struct Layer {
  SourceRows src;
  PixelBox box;
  const int* ix = nullptr;
  const int* iy = nullptr;
};

// Each layer drawn over dst in its turn, as `over` draws it, the same bytes; but row by row, so
// a row of a whole-screen backdrop under two fogs is written once and stays in cache through
// all of them instead of crossing the memory three times.
void overLayers(TargetRows dst, const Layer* layers, std::size_t count);

// Whether the eight-pixel paths may be taken where the processor has them (the default); off,
// the four-pixel and one-pixel paths are taken, so tests can hold both to the same bytes.
void allowWideLanes(bool allow);

// Whether rows are made eight pixels at a time, which also makes pictures shown at half their
// size or more cheaper to draw here than through cairo.
bool wideLanesInUse();

// The same, one pixel at a time: what `over` must equal, and the path where SSE2 is missing.
void overPlain(TargetRows dst, const PixelBox& box, SourceRows src, const int* ix, const int* iy);

}  // namespace zen::nearest
