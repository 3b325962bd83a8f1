/*
 * Scrolls an equipment list by touch, one frame at a time. scrollStep carries ListScroll from
 * press to drag, tap or glide, with -1 marking no press and no pressed row, and clamps the
 * position at the end of each frame. The other functions find the row at a point, name the edge
 * rows to show or hide, and step the gold display.
 */
#include "menu/SoubiScroll.h"

#include <algorithm>

#include "platform/base/Numbers.h"

namespace zen::soubi {

ScrollStep scrollStep(ListScroll& s, const ScrollFrame& f) {
  ScrollStep out;
  if (f.fingerDown) {
    if (s.tmousedownY == -1) {
      s.tmousedownY = f.fingerY;
      s.tlistSpy = s.y;
      if (s.tlisti != -1) out.pressOff = s.tlisti;
      s.tlisti = -1;
    } else if (f.fingerY - s.tmousedownY > -2 && f.fingerY - s.tmousedownY < 2) {
      // Within 2 of the press point: a row may be pressed; horizontal movement is not looked at.
      if (s.tlisti == -1 && f.rowUnderFinger) {
        s.tlisti = f.rowUnderFinger();
        out.pressOn = s.tlisti;
      }
    } else {
      if (s.tlisti != -1) out.pressOff = s.tlisti;
      s.tlisti = -1;
      const double lim = 0.9 * f.band;
      const double dragged = s.tlistSpy + (f.fingerY - s.tmousedownY);
      // Closes nine tenths of the gap per frame, up to 0.9 of a band: at band 100 a gap of 50
      // moves 45, a gap of 200 moves 90. The last step stays in listdv and becomes the glide after
      // release.
      s.listdv = std::clamp(0.9 * (dragged - s.y), -lim, lim);
      s.y += s.listdv;
    }
  } else if (s.tlisti != -1) {
    out.tapRow = s.tlisti;
    out.pressOff = s.tlisti;
    s.tlisti = -1;
  } else {
    s.y += s.listdv;
    s.listdv *= 0.92;
    if (s.listdv > -1 && s.listdv < 1) s.listdv = 0;
    s.tmousedownY = -1;
  }
  s.y = clampListY(s.y, f.allHeight, f.screenH);
  return out;
}

double clampListY(double y, double allHeight, int32_t screenH) {
  if (y > ListTopY) return ListTopY;
  // A list too short to scroll is pinned at ListTopY: height 300 on a 960 screen gives 540, which
  // lies below 300.
  const double lowest = screenH - 120 - allHeight;
  if (y < lowest) return lowest < ListTopY ? lowest : ListTopY;
  return y;
}

Culling cullRows(double y, int32_t band, int32_t listLength, int32_t screenH) {
  Culling c;
  if (band <= 0) return c;
  // With y -300, band 100 and screen height 900, rows 4 and 12 are shown and rows 3 and 13 hidden,
  // provided the list is that long.
  const int32_t top = toInt((100 - y) / band);
  const int32_t bottom = toInt((screenH - y) / band);
  if (top - 1 >= 0) c.hide[0] = top - 1;
  if (top >= 0) c.show[0] = top;
  if (bottom < listLength) c.show[1] = bottom;
  if (bottom + 1 < listLength) c.hide[1] = bottom + 1;
  return c;
}

double goldCountDown(double shown, int32_t gold) {
  if (shown == gold) return shown;
  // The fixed 11 lets the count reach its target: from 1000 towards 0 the next value is 889. A
  // rise in gold shows at once, because the result is then below gold.
  shown -= (shown - gold) / 10 + 11;
  return shown < gold ? gold : shown;
}

int32_t rowAt(double fingerX, double fingerY, double containerY, const std::function<double(int32_t)>& rowY,
              const std::function<double(int32_t)>& rowH, const std::function<bool(int32_t)>& rowFull,
              int32_t rows, double pressTop, double pressBottom) {
  if (fingerY < pressTop || fingerY >= pressBottom || fingerX < 0 || fingerX >= RowWidth) return -1;
  const double local = fingerY - containerY;
  for (int32_t i = 0; i < rows; ++i) {
    if (!rowFull(i)) continue;
    const double top = rowY(i);
    if (local >= top && local < top + rowH(i)) return i;
  }
  return -1;
}

}  // namespace zen::soubi
