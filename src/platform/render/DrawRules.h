#pragma once
#include <algorithm>
#include <cmath>
#include <variant>

#include "platform/display/BlendMode.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"
#include "platform/display/Matrix.h"

namespace zen::drawrules {

// The decisions the renderer takes for an object before drawing it, shared with what tells
// which parts of a frame changed, so both see the same frame.

inline bool isCustomBlend(BlendMode m) { return m == BlendMode::Subtract || m == BlendMode::Invert; }

// The most alpha any pixel can have after ct; below 1 nothing shows.
inline bool invisible(const ColorTransform& ct) {
  return std::max(255 * ct.alphaMultiplier, 0.0) + ct.alphaOffset < 1;
}

// Drawn into a picture of its own first (filters, masks, cached subtrees, blends over a
// whole container) rather than straight onto the target.
inline bool drawnAsGroup(const DisplayObject& o, BlendMode mode, const ColorTransform& ct) {
  const DisplayObjectContainer* c = o.asContainer();
  return !o.filters().empty() || o.mask() || o.cacheAsBitmap() || isCustomBlend(mode) ||
         (c && mode != BlendMode::Normal && mode != BlendMode::Layer && c->numChildren() != 0) ||
         (c && mode == BlendMode::Layer && ct.alphaMultiplier < 1);
}

// Where a bitmap lands: unscaled, unrotated bitmaps without smoothing, and snapping bitmaps
// that are not rotated, start on a whole device pixel.
inline Matrix bitmapPlacement(Matrix m, bool smooth, bool snapping) {
  const bool unrotated = m.b == 0 && m.c == 0;
  if ((!smooth && unrotated && m.a == 1 && m.d == 1) || (snapping && unrotated)) {
    // Plus zero: a position rounded from just below zero is the same zero as any other.
    m.tx = std::round(m.tx) + 0.0;
    m.ty = std::round(m.ty) + 0.0;
  }
  return m;
}

// Drawn by a whole number of pixels' shift alone, with nothing to sample between pixels.
inline bool wholePixelShift(const Matrix& m) {
  return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == std::floor(m.tx) && m.ty == std::floor(m.ty);
}

// Fills and lines of plain colours only: nothing is sampled from a gradient or a picture.
inline bool onlySolidColours(const Graphics& g) {
  for (const auto& l : g.layers()) {
    if (l.isStroke ? l.line.gradient.has_value() : !std::holds_alternative<SolidFill>(l.fill)) return false;
  }
  return true;
}

}  // namespace zen::drawrules
