/*
 * Draws a button's face as vector graphics and tints it through colour transforms. The two are
 * independent: on() and off() redraw the shape, while the three TME methods change tint and mouse
 * input together and leave the drawing alone. Both faces share one outline and one gradient
 * direction, so they differ in colours and border.
 */
#include "toolkit/Bl.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"

namespace zen {

const ColorTransform Bl::NormalColorT{};
// Channels are halved and raised by 50, and alpha is halved: a face channel of 0x55 (85) becomes
// about 92.
const ColorTransform Bl::OffColorT{0.5, 0.5, 0.5, 0.5, 50, 50, 50, 0};
const ColorTransform Bl::OnColorT{0.8, 0.8, 0.8, 1, 100, 100, 100, 0};

namespace {

// Both faces: a gradient from the bottom edge (first colour) to the top edge (second).
Matrix bottomToTop(int32_t sw, int32_t sh) {
  Matrix m;
  m.createGradientBox(sw, sh, -M_PI / 2, 0, 0);
  return m;
}

void outline(Graphics& g, int32_t sw, int32_t sh) {
  const int32_t c = Bl::chamfer(sw, sh);
  g.moveTo(0, c);
  g.lineTo(c, 0);
  g.lineTo(sw - c, 0);
  g.lineTo(sw, c);
  g.lineTo(sw, sh - c - 1);
  g.lineTo(sw - c - 1, sh);
  g.lineTo(c + 1, sh);
  g.lineTo(0, sh - c - 1);
  g.lineTo(0, c);
}

}  // namespace

int32_t Bl::chamfer(int32_t sw, int32_t sh) {
  // 440 x 90 gives 35, 13 and 11, so 11; 100 x 40 gives 8, 6 and 11, so 6.
  return std::min({toInt(0.08 * sw), toInt(0.15 * sh), 11});
}

Bl::Bl(int32_t sx, int32_t sy, int32_t w, int32_t h) : sw(w), sh(h) {
  setX(sx);
  setY(sy);
  setMouseChildren(false);
  setMouseEnabled(true);
  // Virtual dispatch does not reach subclasses from a constructor, so a subclass with its own face
  // must draw it again itself.
  Bl::off();
}

void Bl::NormalColorTME() {
  setColorTransform(NormalColorT);
  setMouseEnabled(true);
}

void Bl::OffColorTME() {
  setColorTransform(OffColorT);
  setMouseEnabled(false);
}

void Bl::OnColorTME() {
  setColorTransform(OnColorT);
  setMouseEnabled(false);
}

void Bl::off() {
  Graphics& g = graphics();
  g.clear();
  g.lineStyle(3, 0xFFFFFF, 1, true, LineScaleMode::Normal, CapsStyle::Round, JointStyle::Round);
  g.beginGradientFill(GradientType::Linear, {0x555555, 0x777777}, {1, 1}, {0, 255}, bottomToTop(sw, sh));
  outline(g, sw, sh);
  g.endFill();
}

void Bl::on() {
  Graphics& g = graphics();
  g.clear();
  g.lineStyle(3, 0xFFFFFF, 1, true, LineScaleMode::Normal, CapsStyle::Round, JointStyle::Round);
  Matrix ring;
  // Centres the radial gradient an eighth of the way in from the top left: at sw 440 the box
  // starts at -220 and is 550 wide, so its centre is at 55.
  ring.createGradientBox(1.25 * sw, 1.25 * sh, 0, sw / 8.0 - 0.625 * sw, sh / 8.0 - 0.625 * sh);
  g.lineGradientStyle(GradientType::Radial, {0xFFB600, 0xFFEB54}, {1, 1}, {0, 255}, ring);
  g.beginGradientFill(GradientType::Linear, {0x262626, 0x3A3A3A}, {1, 1}, {0, 255}, bottomToTop(sw, sh));
  outline(g, sw, sh);
  g.endFill();
}

}  // namespace zen
