#pragma once
#include "platform/render/PixelBox.h"
#include <cstdint>

#include "platform/display/BlendMode.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Filters.h"

extern "C" {
typedef struct _cairo_surface cairo_surface_t;
}

namespace zen {

// Pixel passes over premultiplied ARGB32 image surfaces (the renderer's groups).
namespace pixelops {

uint32_t premultiply(uint32_t argb);
uint32_t unpremultiply(uint32_t premultiplied);

// In place, exact per channel on straight values with clamping.
void applyColorTransform(cairo_surface_t* surface, const ColorTransform& ct);

// src's pixels (ARGB32 or RGB24, the same size) times alpha into the ARGB32 dst, each channel
// as cairo multiplies a picture it paints with that alpha: drawn "over" something afterwards,
// the same bytes as painting src over it with the alpha.
void fade(cairo_surface_t* dst, cairo_surface_t* src, double alpha);

// Replaces surface (w x h, the object's group with room for the effect around it) with the
// filtered picture. scale multiplies blur sizes and distances (stage-to-device scale).
void applyFilter(cairo_surface_t* surface, const BitmapFilter& filter, double scale);
// How far a filter's effect can reach outside the object, in device pixels.
int filterPadding(const BitmapFilter& filter, double scale);

// Box blur of a w x h alpha plane, `passes` times, box widths 2*rx+1 and 2*ry+1; samples
// beyond the plane read `edge`.
void boxBlur(uint8_t* alpha, int w, int h, int rx, int ry, int passes, uint8_t edge = 0);

// Blends the modes Cairo has no operator for (Subtract, Invert) of src onto dst at (dx, dy)
// with src multiplied by alpha; only the pixels within clip change, when one is given.
void blendCustom(cairo_surface_t* dst, int dx, int dy, cairo_surface_t* src, BlendMode mode,
                 double alpha, const PixelBox* clip = nullptr);

}  // namespace pixelops
}  // namespace zen
