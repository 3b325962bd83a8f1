/*
 * Moves the list by one frame: it follows the pointer or coasts, is held between its two limits,
 * and yields the row index for that position.
 */
#include "services/RankingScroll.h"

#include "platform/base/Numbers.h"

namespace zen {

RankingScroll::Result RankingScroll::step(State& s, bool pressed, double pointerY, double listHeight,
                                          bool complete) {
  Result r;
  if (pressed) {
    if (!s.hasRef) {
      s.hasRef = true;
      s.ref = pointerY;
      s.dragStart = s.y;
    } else {
      s.velocity = Follow * (s.dragStart + (pointerY - s.ref) - s.y);
      s.y += s.velocity;
    }
  } else if (s.velocity != 0) {
    s.y += s.velocity;
    s.velocity *= Inertia;
    if (s.velocity > -1 && s.velocity < 1) s.velocity = 0;
  }
  if (s.y > Top || listHeight <= StillHeight) {
    s.y = Top;
  } else if (s.y < End - listHeight) {
    s.y = End - listHeight;
    r.pastEnd = !complete;
  }
  // The 10 delays the change: index 1 comes at y 170, when row 0 has moved up 80 and is out of
  // sight.
  r.wantedIndex = toInt((Top - 10 - s.y) / RowH);
  return r;
}

}  // namespace zen
