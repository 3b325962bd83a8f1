#pragma once
#include <cairo.h>

#include "platform/display/BlendMode.h"

namespace zen {

// The cairo operator a blend mode is drawn with; modes cairo has no operator for (and Normal)
// are OVER, and the renderer paints those itself where it must.
cairo_operator_t operatorFor(BlendMode m);

}  // namespace zen
