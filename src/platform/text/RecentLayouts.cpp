/*
 * Finished layouts sit in a fixed ring, matched by their parameters, and each filled slot owns one
 * reference.
 */
#include "platform/text/RecentLayouts.h"

#include <pango/pangocairo.h>

namespace zen {

RecentLayouts::~RecentLayouts() {
  for (auto& r : recent_)
    if (r.layout) g_object_unref(r.layout);
}

// The result points into the ring, so a later add can overwrite it.
const RecentLayouts::Layout* RecentLayouts::find(const TextLayout::Params& shape) const {
  for (const auto& r : recent_)
    if (r.layout && r.shape == shape) return &r;
  return nullptr;
}

void RecentLayouts::add(const TextLayout::Params& shape, PangoLayout* layout, double width, double height) {
  Layout& r = recent_[next_];
  // Slot 7 wraps to 0: the ninth add replaces the first, however recently found.
  next_ = (next_ + 1) % recent_.size();
  if (r.layout) g_object_unref(r.layout);
  r = Layout{shape, static_cast<PangoLayout*>(g_object_ref(layout)), width, height};
}

}  // namespace zen
