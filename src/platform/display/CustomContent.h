#pragma once
#include <string>

#include "platform/display/Point.h"
#include "platform/display/Rect.h"

extern "C" {
typedef struct _cairo cairo_t;
}

namespace zen {

// Pixels of a leaf display object painted by its own code (text fields, web views).
// A DisplayObject subclass returns itself (or a member) from customContent().
//
// - contentBounds(): the painted area in the object's local space; used for bounds,
//   width/height and pointer hit tests.
// - paintContent(cr): paint in local coordinates. The renderer has set the object's full
//   transform and clip on cr; do not reset them. Colour transforms, alpha, blend modes and
//   filters are applied by the renderer around this call.
// - contentCacheKey(): non-empty when the painted pixels depend only on this key; the
//   renderer may then reuse pixels painted earlier under the same key and scale instead of
//   calling paintContent again. Change the key whenever the look changes.
class CustomContent {
 public:
  virtual ~CustomContent() = default;
  virtual Rect contentBounds() const = 0;
  virtual void paintContent(cairo_t* cr) const = 0;
  virtual std::string contentCacheKey() const { return {}; }
  // Pointer hits in local space; the default is the content bounds.
  virtual bool hitTestContent(Point local) const { return contentBounds().contains(local); }
};

}  // namespace zen
