/*
 * Folds the state that decides a display subtree's pixels into a running hash. The walk goes depth
 * first: an object's own settings, then its drawing, bitmap or custom content, then its children
 * in order. Drawings count by revision and bitmaps by address and version, so no pixels are read.
 * After a false return the hasher holds only part of the tree, and its value must not be used.
 */
#include "platform/render/SceneHash.h"

#include <variant>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"

namespace zen {

namespace {

void hashFilters(SceneHasher& h, const FilterList& fl) {
  h.add(fl.size());
  for (const auto& f : fl) {
    h.add(f.index());
    if (auto* g = std::get_if<GlowFilter>(&f)) {
      h.add(g->color), h.add(g->alpha), h.add(g->blurX), h.add(g->blurY), h.add(g->strength);
      h.add(g->quality), h.add(g->inner), h.add(g->knockout);
    } else if (auto* d = std::get_if<DropShadowFilter>(&f)) {
      h.add(d->distance), h.add(d->angle), h.add(d->color), h.add(d->alpha), h.add(d->blurX);
      h.add(d->blurY), h.add(d->strength), h.add(d->quality), h.add(d->inner);
      h.add(d->knockout), h.add(d->hideObject);
    }
  }
}

}  // namespace

bool hashSubtree(const DisplayObject& o, SceneHasher& h, bool root) {
  if (!root) {
    h.add(o.visible());
    // Nothing beneath a hidden object shows, so changes there leave the digest as it was.
    if (!o.visible()) return true;
    const Matrix& m = o.matrix();
    h.add(m);
    h.add(o.colorTransform());
    h.add(o.blendMode());
    hashFilters(h, o.filters());
    h.add(o.isMask());
    h.add(o.cacheAsBitmap());
  } else {
    hashFilters(h, o.filters());
  }
  if (o.mask()) return false;
  h.add(o.scrollRect().has_value());
  if (o.scrollRect()) h.add(*o.scrollRect());
  if (const Graphics* g = o.drawnGraphics()) {
    h.add(g->revision());
    for (const auto& l : g->layers()) {
      if (auto* bf = std::get_if<BitmapFill>(&l.fill)) {
        h.add(bf->bitmap.get());
        // The address stays the same when a bitmap is altered in place, so its version goes in as
        // well.
        if (bf->bitmap) h.add(bf->bitmap->version());
      }
    }
  }
  if (auto* b = dynamic_cast<const Bitmap*>(&o)) {
    h.add(b->bitmapData().get());
    h.add(b->bitmapData() ? b->bitmapData()->version() : 0);
    h.add(b->smoothing());
    h.add(b->pixelSnapping());
  }
  if (const CustomContent* c = o.customContent()) {
    std::string k = c->contentCacheKey();
    if (k.empty()) return false;
    h.addStr(k);
  }
  if (const DisplayObjectContainer* c = o.asContainer()) {
    h.add(c->numChildren());
    for (const auto& ch : c->children())
      if (!hashSubtree(*ch, h, false)) return false;
  }
  return true;
}


}  // namespace zen
