#include "menu/StMapMenu.h"

#include "core/Const.h"
#include "core/Game.h"
#include "field/StageMap.h"
#include "menu/StMapMenu_sutetasu.h"
#include "menu/StMapMenu_top.h"
#include "platform/display/Make.h"

namespace zen {

StMapMenu::StMapMenu(Game* g) : ga(g) { build(); }
StMapMenu::~StMapMenu() = default;

void StMapMenu::build() {
  graphics().clear();
  graphics().beginFill(0x000000, 0.7);
  graphics().drawRect(0, 100, 640, Const::AppH() - 100);
  graphics().endFill();
  top = make<StMapMenu_top>(this);
  sutetasu = make<StMapMenu_sutetasu>(this);
}

void StMapMenu::restart_Lange() {
  removeChildren();
  build();
}

void StMapMenu::start() {
  ga->addChild(std::static_pointer_cast<StMapMenu>(self()));
  top->start();
  setAlpha(0.25);
  removeEventListener(Event::ENTER_FRAME, this, &StMapMenu::fadeOutEEF);
  addEventListener(Event::ENTER_FRAME, this, &StMapMenu::fadeInEEF);
}

void StMapMenu::fadeInEEF(Event&) {
  setAlpha(alpha() + 0.25);
  if (alpha() >= 1) {
    setAlpha(1);
    removeEventListener(Event::ENTER_FRAME, this, &StMapMenu::fadeInEEF);
  }
}

void StMapMenu::closeStart() {
  removeEventListener(Event::ENTER_FRAME, this, &StMapMenu::fadeInEEF);
  setAlpha(0.75);
  addEventListener(Event::ENTER_FRAME, this, &StMapMenu::fadeOutEEF);
}

void StMapMenu::fadeOutEEF(Event&) {
  setAlpha(alpha() - 0.2);
  if (alpha() > 0) return;
  removeEventListener(Event::ENTER_FRAME, this, &StMapMenu::fadeOutEEF);
  top->endf();
  sutetasu->endf();
  if (auto* p = parent()) p->removeChild(this);
  ga->backBitDelFunc();
  if (ga->stagemap) ga->stagemap->RestartToMenuFunc();
}

void StMapMenu::goTitle() {
  removeEventListener(Event::ENTER_FRAME, this, &StMapMenu::fadeInEEF);
  top->endf();
  sutetasu->endf();
  if (auto* p = parent()) p->removeChild(this);
  ga->backBitDelFunc();
  if (ga->stagemap) ga->stagemap->EndToMenuGoToTitleFunc();
}

void StMapMenu::topBV0ColorSet(const ColorTransform& c) { top->topBV0ColorSet(c); }

}  // namespace zen
