/*
 * Assembles a button from a hit area, a label and an icon, and switches its face as the pointer
 * comes and goes. Entering the stage runs wire(), which listens on the button and on its parent;
 * leaving it runs unwire(), which undoes that and restores the idle face. Constructors that take
 * Variant skip the content, so the subclass must call makeHitArea itself or the faces will not
 * react.
 */
#include "toolkit/BlButton.h"

#include "platform/base/Numbers.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Event.h"
#include "platform/display/Make.h"
#include "platform/display/MouseEvent.h"

namespace zen {

BlButton::BlButton(int32_t sx, int32_t sy, int32_t w, int32_t h, std::shared_ptr<TextField> tf,
                   std::shared_ptr<BitmapData> bitd, double bitscale, int32_t bitplusx, int32_t bitplusy,
                   int32_t ppw, int32_t pph)
    : BlButton(Variant{}, sx, sy, w, h) {
  // Zero asks for a default margin, larger on small buttons. A 440 x 90 button gets 5 and 22, for
  // a hit area of 445 x 112.
  double hw = ppw != 0 ? ppw : (sw >= 100 ? 5 : 12);
  double hh = pph != 0 ? pph : (sh >= 60 ? 22 : 28);
  makeHitArea(hw, hh);
  if (tf) {
    TF = tf;
    addChild(tf);
    tf->setX(toInt((sw - tf->width()) * 0.5 - 1));
    tf->setY(toInt((sh - tf->height()) * 0.5));
  }
  if (bitd) {
    auto icon = make<Bitmap>(bitd);
    icon->setScaleX(bitscale);
    icon->setScaleY(bitscale);
    icon->setX((sw - bitd->width() * bitscale) * 0.5 + bitplusx);
    icon->setY((sh - bitd->height() * bitscale) * 0.5 + bitplusy);
    addChild(icon);
  }
}

BlButton::BlButton(Variant, int32_t sx, int32_t sy, int32_t w, int32_t h) : Bl(sx, sy, w, h) {
  setCacheAsBitmap(true);
}

// Listeners on a parent that is still alive would otherwise point at a destroyed button.
BlButton::~BlButton() { detach(); }

void BlButton::makeHitArea(double hw, double hh) {
  hit_ = make<Shape>();
  hit_->graphics().beginFill(0x000000, 0);
  // Half of each margin goes on either side, so the area stays centred on the face.
  hit_->graphics().drawRect(-hw / 2, -hh / 2, sw + hw, sh + hh);
  hit_->graphics().endFill();
  // Index 0 keeps it behind label and icon. Its fill has zero alpha, which is invisible but still
  // gives the button an area to hit.
  addChildAt(hit_, 0);
  // The hit area carries the wiring so the button is wired exactly while it is on a stage.
  hit_->addEventListener(Event::ADDED_TO_STAGE, this, &BlButton::wire);
  hit_->addEventListener(Event::REMOVED_FROM_STAGE, this, &BlButton::unwire);
}

void BlButton::wire(Event&) {
  addEventListener(MouseEvent::ROLL_OVER, this, &BlButton::faceOn);
  addEventListener(MouseEvent::MOUSE_DOWN, this, &BlButton::faceOn);
  addEventListener(MouseEvent::ROLL_OUT, this, &BlButton::faceOff);
  addEventListener(MouseEvent::MOUSE_UP, this, &BlButton::faceOff);
  // The parent is heard too, so that a release beside the button, or leaving the parent, also
  // brings back the idle face.
  if (auto* p = parent()) {
    p->addEventListener(MouseEvent::ROLL_OUT, this, &BlButton::faceOff);
    p->addEventListener(MouseEvent::MOUSE_UP, this, &BlButton::faceOff);
    // Remembered weakly, so that detach() finds the same parent later without keeping it alive.
    wiredParent_ = p->self();
  }
}

void BlButton::detach() {
  removeEventListener(MouseEvent::ROLL_OVER, this, &BlButton::faceOn);
  removeEventListener(MouseEvent::MOUSE_DOWN, this, &BlButton::faceOn);
  removeEventListener(MouseEvent::ROLL_OUT, this, &BlButton::faceOff);
  removeEventListener(MouseEvent::MOUSE_UP, this, &BlButton::faceOff);
  if (auto p = wiredParent_.lock()) {
    p->removeEventListener(MouseEvent::ROLL_OUT, this, &BlButton::faceOff);
    p->removeEventListener(MouseEvent::MOUSE_UP, this, &BlButton::faceOff);
  }
  wiredParent_.reset();
}

void BlButton::unwire(Event&) {
  detach();
  off();
}

void BlButton::faceOn(MouseEvent&) { on(); }
void BlButton::faceOff(MouseEvent&) { off(); }

}  // namespace zen
