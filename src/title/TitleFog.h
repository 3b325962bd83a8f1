#pragma once
#include <memory>

namespace zen {

class BitmapData;

// The title's two fog layers: the drifting fog drawn at half size twice over and tinted, and
// the far fog tinted. They are pictures of their own, made from the fog art alone, and each
// showing of the title uses (and lets go of) a new pair.
struct TitleFogLayers {
  std::shared_ptr<BitmapData> layer1, layer2;
};

class TitleFog {
 public:
  // A pair made on the calling thread.
  static TitleFogLayers make();
  // Starts making a pair on a thread of its own, for the next showing; nothing when one is
  // being made or waits to be taken.
  static void prepare();
  // The pair made ahead (waited for if it is not done yet), or one made now.
  static TitleFogLayers take();
};

}  // namespace zen
