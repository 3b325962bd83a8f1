/*
 * Draws a layout's walls as filled rectangles and answers shape hits from the layout itself.
 */
#include "assets/field/WallClip.h"

#include "assets/field/BlockLayout.h"

namespace zen {

// Only a reference is kept: the layout must outlive the clip.
WallClip::WallClip(const BlockLayout& layout) : layout_(layout) {
  Graphics& g = graphics();
  g.beginFill(0x000000, 1.0);
  for (const auto& r : layout.wallRects()) g.drawRect(r.x, r.y, r.width, r.height);
  g.endFill();
}

bool WallClip::hitTestContent(Point local, bool shapeFlag) const {
  if (!shapeFlag) return MovieClip::hitTestContent(local, false);
  return layout_.isWall(local.x, local.y);
}

}  // namespace zen
