#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/display/Matrix.h"

extern "C" {
typedef struct _cairo cairo_t;
}

namespace zen {

class WebView;

// The web views on the stage float above the whole display tree, the latest put on it on
// top: the renderer paints them over each frame, and a pointer press inside one goes to that
// view (with the moves and the release that follow it) instead of to the stage.
class WebLayer {
 public:
  enum class Pointer { Down, Move, Up };

  static void add(WebView* view);
  static void remove(WebView* view);
  static const std::vector<WebView*>& views();

  // Over what cr holds, through base (stage pixels to target pixels). A view's picture is
  // converted once per picture version, not on every frame.
  static void paint(cairo_t* cr, const Matrix& base);
  // What paint would show, as a digest: equal digests paint the same; none when a view on
  // the layer cannot tell whether its picture changed.
  static std::optional<uint64_t> digest();
  // True when paint would draw any view.
  static bool paintsAny();
  // A picture version no view has used yet.
  static uint64_t freshPictureVersion();
  // Stage coordinates; true when a view took the event.
  static bool pointer(Pointer kind, double x, double y);
};

}  // namespace zen
