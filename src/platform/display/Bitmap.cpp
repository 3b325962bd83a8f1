/*
 * Measures and hit-tests a bitmap by its data's whole rectangle, clear pixels included.
 */
#include "platform/display/Bitmap.h"

namespace zen {

Rect Bitmap::contentBounds(bool) const {
  if (!data_ || data_->disposed()) return {};
  return data_->rect();
}

bool Bitmap::hitTestContent(Point local, bool) const { return contentBounds(false).contains(local); }

}  // namespace zen
