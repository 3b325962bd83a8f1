/*
 * Assembles the field menu from a half-transparent backdrop, a window and three pages, and opens
 * it on the main page or straight on the equipment page. The pages are held by the members even
 * while detached, and the one whose parent is this container counts as open. The fades and the
 * ways out come from the base class.
 */
#include "menu/StMapMenu.h"

#include "assets/AssetRegistry.h"
#include "core/Game.h"
#include "menu/StMapMenu_soubi.h"
#include "menu/StMapMenu_sutetasu.h"
#include "menu/StMapMenu_top.h"
#include "platform/display/Make.h"
#include "platform/display/MovieClip.h"
#include "toolkit/WindowBackWallSh.h"

namespace zen {

StMapMenu::StMapMenu(Game* g, bool equipmentLater) : StMapMenuVar(g) {
  back = AssetRegistry::instance().clip("backkuromozaikumc");
  if (!back) back = make<MovieClip>();
  back->setAlpha(0.5);
  addChild(back);
  window = make<WindowBackWallSh>(36, 142, 568, 788);
  addChild(window);
  buildPages(!equipmentLater);
}

StMapMenu::~StMapMenu() = default;

void StMapMenu::buildPages(bool all) {
  top = make<StMapMenu_top>(ga, this);
  if (all) {
    sutetasu = make<StMapMenu_sutetasu>(ga, this);
    soubi = make<StMapMenu_soubi>(ga, this);
  }
  if (topColor_) top->topBV0ColorSet(*topColor_);
}

void StMapMenu::buildEquipmentPage() {
  // One page a call: the first call makes the status page, the next the equipment page, and later
  // calls do nothing.
  if (!sutetasu) sutetasu = make<StMapMenu_sutetasu>(ga, this);
  else if (!soubi) soubi = make<StMapMenu_soubi>(ga, this);
}

void StMapMenu::restart_Lange() {
  // Old pages are detached before buildPages replaces their pointers, or an open one would stay on
  // screen as a child.
  for (DisplayObject* p : {static_cast<DisplayObject*>(top.get()), static_cast<DisplayObject*>(sutetasu.get()),
                           static_cast<DisplayObject*>(soubi.get())})
    if (p && p->parent() == this) removeChild(p);
  buildPages();
}

void StMapMenu::start() {
  ga->addChild(std::static_pointer_cast<StMapMenu>(self()));
  top->startf();
  startFunc();
}

void StMapMenu::GameOverStartf() {
  // The menu joins the hub first, because the equipment page's start looks for a stage to listen
  // on.
  ga->addChild(std::static_pointer_cast<StMapMenu>(self()));
  soubi->start(1);
  start2Func();
}

void StMapMenu::topBV0ColorSet(const ColorTransform& c) {
  topColor_ = c;
  top->topBV0ColorSet(c);
}

DisplayObject* StMapMenu::openPage() const {
  for (DisplayObject* p : {static_cast<DisplayObject*>(top.get()), static_cast<DisplayObject*>(sutetasu.get()),
                           static_cast<DisplayObject*>(soubi.get())})
    if (p && p->parent() == this) return p;
  return nullptr;
}

}  // namespace zen
