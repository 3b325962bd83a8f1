#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "core/AppLaunch.h"
#include "core/GData.h"
#include "core/GameSaveData.h"
#include "field/StageMap.h"
#include "field/Tyutoriaru.h"
#include "menu/StMapMenu.h"
#include "menu/StMapMenu_soubi.h"
#include "menu/StMapMenu_soubiKakunin.h"
#include "menu/StMapMenu_soubiList.h"
#include "menu/StMapMenu_soubiSet.h"
#include "menu/StMapMenu_top.h"
#include "core/Const.h"
#include "core/Item.h"
#include "toolkit/BlButton.h"
#include "platform/display/Make.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "title/Title.h"
#include "toolkit/Select2YNDialog.h"
#include "toolkit/SelectDialog.h"

namespace zen::test {

// The whole app in a run on the field with the equipment screen open over it.
class SoubiScreen : public AppLaunch {
 protected:
  void openScreen(int32_t gold = 1000000) {
    launchToTitle();
    // Started the way the title starts a run, with the tutorial pages already read.
    auto title = game()->title;
    title->end();
    title->gamestart_new(0, 0);
    game()->tyu->dataV = {1, 1, 1, 1};
    game()->tyu->sodataFunc(1);
    for (int i = 0; i < 80 && game()->stagemap->loading(); ++i) tick();
    tick(5);
    gd().g = gold;
    // The field's MENU, then EQUIP on the main page.
    game()->stagemap->MenuStertFunc();
    tick(4);
    press(*game()->stmapmenu->top->topBV[StMapMenu_top::Equip]);
    ASSERT_EQ(game()->stmapmenu->openPage(), &soubi());
  }
  GData& gd() { return *game()->gdata; }
  StMapMenu_soubi& soubi() { return *game()->stmapmenu->soubi; }
  StMapMenu_soubiList& list() { return *soubi().list; }

  void press(const DisplayObject& o) {
    const Point p = centreOf(o);
    driver->pointerDown(p.x, p.y);
    tick();
    driver->pointerUp(p.x, p.y);
    tick();
  }
  // A tap on the list the way a finger makes one: seen down on two frames, then lifted.
  void tapAt(double x, double y) {
    driver->pointerDown(x, y);
    tick(2);
    driver->pointerUp(x, y);
    tick();
  }
  void dragBy(double x, double y, double dy, int steps = 10) {
    driver->pointerDown(x, y);
    tick();
    for (int i = 1; i <= steps; ++i) {
      driver->pointerMove(x, y + dy * i / steps);
      tick();
    }
    driver->pointerUp(x, y + dy);
    tick();
  }
  // Stage point of the middle of row k of the open list.
  Point rowCentre(int32_t k) { return centreOf(*list().listsV[static_cast<size_t>(k)]); }
  template <class T>
  T* topDialog() {
    for (int i = game()->numChildren() - 1; i >= 0; --i)
      if (auto* d = dynamic_cast<T*>(game()->getChildAt(i).get())) return d->closed() ? nullptr : d;
    return nullptr;
  }
  // What the last flush of the save store holds under a key.
  template <class T>
  T flushed(const std::string& key) {
    auto& f = device.store("sodata")->flushed;
    auto it = f.find(key);
    if (it == f.end() || !std::holds_alternative<T>(it->second)) return T{};
    return std::get<T>(it->second);
  }
  void pressDialogButton(SelectDialog& d, int i) { press(*d.buttons()[static_cast<size_t>(i)]); }
};

}  // namespace zen::test
