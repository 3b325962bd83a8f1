/*
 * Shows the field menu's overlay and takes it away, fading by ENTER_FRAME listeners that count
 * frames and set the opacity StMapMenuFade gives. Starting a fade removes the listener of the
 * other direction, since both advance the same counter. The way out to the field detaches the
 * overlay only when its fade has ended and then restarts the stage map, while the other exits
 * detach at once.
 */
#include "menu/StMapMenuVar.h"

#include "core/Const.h"
#include "core/Game.h"
#include "core/Zenfall.h"
#include "field/StageMap.h"
#include "menu/StMapMenuFade.h"
#include "platform/Services.h"
#include "platform/display/Event.h"
#include "services/AdIco.h"

namespace zen {

StMapMenuVar::StMapMenuVar(Game* g) : ga(g) {}

bool StMapMenuVar::iconStripDue() {
  return Services::device().languageCode() == "ja" && Const::GamenH01() == 1;
}

// Does nothing while main or its adIco2 is missing, so callers need no checks of their own.
void StMapMenuVar::iconStrip(bool on) {
  if (!iconStripDue() || !ga->main || !ga->main->adIco2) return;
  // At the bottom, at the left edge, without offsets.
  if (on) {
    ga->main->adIco2->start("d");
    ga->main->adIco2->adVisibleOn();
  } else {
    ga->main->adIco2->adVisibleOff();
  }
}

bool StMapMenuVar::fading() const {
  return hasListener(Event::ENTER_FRAME, this, &StMapMenuVar::fadeInEEF) ||
         hasListener(Event::ENTER_FRAME, this, &StMapMenuVar::fadeOutEEF);
}

void StMapMenuVar::startFunc() {
  // A fade out still running would go on to detach the overlay that is now being shown.
  removeEventListener(Event::ENTER_FRAME, this, &StMapMenuVar::fadeOutEEF);
  fadeFrames_ = 0;
  setAlpha(StMapMenuFade::inAlpha(0));
  addEventListener(Event::ENTER_FRAME, this, &StMapMenuVar::fadeInEEF);
  iconStrip(true);
}

void StMapMenuVar::fadeInEEF(Event&) {
  ++fadeFrames_;
  setAlpha(StMapMenuFade::inAlpha(fadeFrames_));
  if (StMapMenuFade::inDone(fadeFrames_)) removeEventListener(Event::ENTER_FRAME, this, &StMapMenuVar::fadeInEEF);
}

void StMapMenuVar::start2Func() {
  removeEventListener(Event::ENTER_FRAME, this, &StMapMenuVar::fadeInEEF);
  removeEventListener(Event::ENTER_FRAME, this, &StMapMenuVar::fadeOutEEF);
  setAlpha(1);
}

void StMapMenuVar::endFunc() {
  removeEventListener(Event::ENTER_FRAME, this, &StMapMenuVar::fadeInEEF);
  fadeFrames_ = 0;
  setAlpha(StMapMenuFade::outAlpha(0));
  addEventListener(Event::ENTER_FRAME, this, &StMapMenuVar::fadeOutEEF);
  iconStrip(false);
}

void StMapMenuVar::fadeOutEEF(Event&) {
  ++fadeFrames_;
  setAlpha(StMapMenuFade::outAlpha(fadeFrames_));
  // The opacity runs 0.55, 0.35, 0.15 and then 0, so frames 1 to 3 return here. On the fourth the
  // listener goes first, and the exit runs once.
  if (!StMapMenuFade::outDone(fadeFrames_)) return;
  removeEventListener(Event::ENTER_FRAME, this, &StMapMenuVar::fadeOutEEF);
  detach();
  ga->backBitDelFunc();
  if (ga->stagemap) ga->stagemap->RestartToMenuFunc();
}

void StMapMenuVar::end2Func() {
  removeEventListener(Event::ENTER_FRAME, this, &StMapMenuVar::fadeInEEF);
  iconStrip(false);
  detach();
  ga->backBitDelFunc();
}

void StMapMenuVar::end3Func() {
  detach();
  ga->backBitDelFunc();
}

void StMapMenuVar::detach() {
  if (auto* p = parent()) p->removeChild(this);
}

}  // namespace zen
