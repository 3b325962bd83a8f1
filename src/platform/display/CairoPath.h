#pragma once
#include <cairo.h>

#include <memory>
#include <vector>

#include "platform/display/Graphics.h"

namespace zen {

// Owning handles for Cairo objects.
struct CairoDeleter {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
  void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};
using CairoPtr = std::unique_ptr<cairo_t, CairoDeleter>;
using CairoSurfacePtr = std::unique_ptr<cairo_surface_t, CairoDeleter>;
using CairoPatternPtr = std::unique_ptr<cairo_pattern_t, CairoDeleter>;

// Replaces cr's path with ops (user space).
void appendGraphicsPath(cairo_t* cr, const std::vector<Graphics::PathOp>& ops);
// Width, caps, joins and miter limit of a line style (width in user space).
void applyLineStyle(cairo_t* cr, const LineStyle& line);

// A context on a 1x1 surface, for geometry questions (hit tests, extents).
cairo_t* scratchContext();

}  // namespace zen
