#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/AppLaunch.h"
#include "core/GData.h"
#include "core/GameSaveData.h"
#include "field/StageMap.h"
#include "platform/store/KeyValueStore.h"
#include "platform/text/TextField.h"
#include "title/Title.h"
#include "toolkit/BlButton.h"
#include "toolkit/Select2YNDialog.h"

namespace zen::test {

// The whole app launched to its title, tapped through by the pointer as a player would.
class TitleScreen : public AppLaunch {
 protected:
  Title& title() { return *game()->title; }
  GData& gd() { return *game()->gdata; }
  GameSaveData& rec() { return *game()->gamesavedata; }

  // A press and release on the middle of a display object, as the stage delivers them.
  void tap(const DisplayObject& o) {
    const Point p = centreOf(o);
    driver->pointerDown(p.x, p.y);
    driver->pointerUp(p.x, p.y);
  }
  int clicks() const {
    return int(
        std::count_if(sound->started.begin(), sound->started.end(), [](const auto& s) { return s.asset == "ok_se"; }));
  }
  std::shared_ptr<Select2YNDialog> dialog() {
    for (const auto& c : game()->children())
      if (auto d = std::dynamic_pointer_cast<Select2YNDialog>(c)) return d;
    return nullptr;
  }
  StoreValue flushed(const std::string& key) {
    auto& f = device.store("sodata")->flushed;
    auto it = f.find(key);
    return it == f.end() ? StoreValue{} : it->second;
  }
  // Ticks until the field has loaded its block.
  void untilOnField(int limit = 90) {
    for (int i = 0; i < limit && game()->stagemap->loading(); ++i) tick();
  }
  // A run started through the plain grid with hero n, loaded, then the app closed and opened
  // again to its title.
  void savedRunThenRelaunch(int n = 9) {
    launchToTitle();
    tap(*title().startButton);
    tap(*title().tHerosButton[std::size_t(n)]);
    untilOnField();
    relaunchToTitle();
  }
};

}  // namespace zen::test
