/*
 * Draws everything once in the constructor, two rings and then the radial fill over their shared
 * centre, and keeps the result as a bitmap.
 */
#include "toolkit/WindowBackWallSh.h"

namespace zen {

WindowBackWallSh::WindowBackWallSh(int32_t x, int32_t y, int32_t w, int32_t h, double alphatyousei) {
  setX(x);
  setY(y);
  Graphics& g = graphics();
  // Two outlines in one fill make a ring (even-odd).
  g.beginFill(0x000000, 1);
  g.drawRoundRect(0, 0, w, h, 20);
  g.drawRoundRect(5, 5, w - 10, h - 10, 15);
  g.endFill();
  g.beginFill(0xFFFFFF, 1);
  g.drawRoundRect(1, 1, w - 2, h - 2, 19);
  g.drawRoundRect(4, 4, w - 8, h - 8, 16);
  g.endFill();
  Matrix m;
  // The offset is centre minus half the box, putting the centre at w/8: for w = 400, -200 + 250 =
  // 50.
  m.createGradientBox(1.25 * w, 1.25 * h, 0, w / 8.0 - 0.625 * w, h / 8.0 - 0.625 * h);
  g.beginGradientFill(GradientType::Radial, {0x44669A, 0x8AAAD0}, {alphatyousei, alphatyousei}, {0, 255}, m);
  g.drawRoundRect(5, 5, w - 10, h - 10, 15);
  g.endFill();
  setCacheAsBitmap(true);
}

}  // namespace zen
