#pragma once
#include "platform/display/MovieClip.h"

namespace zen {

class BlockLayout;

// The invisible wall clip of a block: its filled shapes are the walls, in the picture's
// pixels with the origin on the picture's top-left corner. The shapes are drawn into its
// graphics; a shape test asks the layout they were drawn from, which answers the same for
// every point off the rectangles' edges without walking a path of a thousand rectangles.
class WallClip : public MovieClip {
 public:
  explicit WallClip(const BlockLayout& layout);
  bool hitTestContent(Point local, bool shapeFlag) const override;

 private:
  const BlockLayout& layout_;
};

}  // namespace zen
