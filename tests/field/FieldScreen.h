#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/AppLaunch.h"
#include "core/GData.h"
#include "field/StageMap.h"
#include "field/StageMapLoadSp.h"
#include "field/Tyutoriaru.h"
#include "platform/display/Event.h"
#include "platform/display/EventDispatcher.h"
#include "title/Title.h"

namespace zen::test {

// The whole app launched to its title; runs are started the way the title starts them.
class FieldScreen : public AppLaunch {
 protected:
  StageMap& map() { return *game()->stagemap; }
  GData& gd() { return *game()->gdata; }
  void newRun(int32_t mode = 0) {
    launchToTitle();
    auto title = game()->title;
    title->end();
    title->gamestart_new(0, mode);
  }
  // The topmost dialog on the hub that is still open.
  template <class D>
  std::shared_ptr<D> dialog() {
    for (int32_t i = game()->numChildren() - 1; i >= 0; --i)
      if (auto d = std::dynamic_pointer_cast<D>(game()->getChildAt(i)); d && !d->closed()) return d;
    return nullptr;
  }
  // A finger down and up on the middle of a display object.
  void press(const DisplayObject& o) {
    const Point p = centreOf(o);
    stage->pointerDown(p.x, p.y);
    stage->pointerUp(p.x, p.y);
  }
  // A new run on the map with these tutorial pages already seen, its first load done.
  void walkingRun(std::vector<int32_t> pagesSeen = {1, 1, 1, 1}, int32_t mode = 0) {
    newRun(mode);
    game()->tyu->dataV = std::move(pagesSeen);
    game()->tyu->sodataFunc(1);
    ticksUntilLoaded();
  }
  bool walkingOn() { return map().hasListener(Event::ENTER_FRAME, &map(), &StageMap::MapEEF); }
  // Frames of the loader until it hands over (at most limit).
  int32_t ticksUntilLoaded(int32_t limit = 60) {
    int32_t n = 0;
    while (map().loading() && n < limit) {
      tick();
      ++n;
    }
    return n;
  }
};

}  // namespace zen::test
