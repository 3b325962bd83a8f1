/*
 * Replaces the chamfered face with a rounded one by overriding on() and off(), both of which feed
 * colours to face(). The pointer wiring is inherited and reaches these faces through the virtual
 * calls.
 */
#include "toolkit/BlButtonGF.h"

#include <cmath>

namespace zen {

BlButtonGF::BlButtonGF(int32_t sx, int32_t sy, int32_t w, int32_t h, std::shared_ptr<TextField> tf)
    : BlButton(Variant{}, sx, sy, w, h) {
  makeHitArea(sw >= 100 ? 4 : 12, sh >= 60 ? 22 : 36);
  if (tf) {
    addChild(tf);
    // Rotated before being measured, because width and height then cover the tilted label and the
    // centring comes out right.
    tf->setRotation(-3);
    tf->setX((sw - tf->width()) * 0.5);
    tf->setY((sh - tf->height()) * 0.5 + 5);
  }
  off();  // the base drew the chamfered face before this face existed
}

void BlButtonGF::face(uint32_t ring1, uint32_t ring2, double ringAlpha, uint32_t in1, uint32_t in2,
                      double inAlpha) {
  Matrix m;
  m.createGradientBox(sw, sh, -94 * M_PI / 180, 0, 0);
  Graphics& g = graphics();
  g.clear();
  g.beginGradientFill(GradientType::Linear, {ring1, ring2}, {ringAlpha, ringAlpha}, {100, 255}, m);
  g.drawRoundRect(0, 0, sw, sh, 24);
  // The second rectangle lies inside the first within one fill, so the overlap is left empty and a
  // ring 3 pixels wide remains.
  g.drawRoundRect(3, 3, sw - 6, sh - 6, 20);
  g.endFill();
  g.beginGradientFill(GradientType::Linear, {in1, in2}, {inAlpha, inAlpha}, {100, 255}, m);
  g.drawRoundRect(3, 3, sw - 6, sh - 6, 20);
  g.endFill();
}

void BlButtonGF::off() { face(0xFFFFFF, 0xFFFFFF, 0.9, 0xCCCCCC, 0x888888, 0.5); }
void BlButtonGF::on() { face(0xFFAA33, 0xFFEE77, 0.8, 0x444444, 0x222222, 0.8); }

}  // namespace zen
