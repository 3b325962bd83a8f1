#pragma once
#include <memory>

namespace zen {

class BitmapData;

// The title's two fog layers: the drifting fog drawn at half size twice over and tinted, and
// the far fog tinted. They are made from the fog art alone, which never changes, so the pair
// is made once and kept: each showing of the title is given bitmaps of its own over the
// kept pixels, and frees them when it closes.
struct TitleFogLayers {
  std::shared_ptr<BitmapData> layer1, layer2;
};

class TitleFog {
 public:
  // A pair made on the calling thread.
  static TitleFogLayers make();
  // Starts making the kept pair on a thread of its own, for the first showing; nothing once
  // it is made or while it is being made.
  static void prepare();
  // Bitmaps over the kept pair, for one showing; the pair is waited for if it is not done
  // yet, or made now if it was never started. Frame thread only.
  static TitleFogLayers take();
};

}  // namespace zen
