#pragma once
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>
#include <string>

#include "battle/Battle.h"
#include "core/AppLaunch.h"
#include "core/GData.h"
#include "core/GameSaveData.h"
#include "field/StageMap.h"
#include "field/Tyutoriaru.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Event.h"
#include "platform/store/KeyValueStore.h"
#include "title/Title.h"

namespace zen::test {

// The whole app on the field with a battle begun from it, ticked by hand.
class BattleScreen : public AppLaunch {
 protected:
  StageMap& map() { return *game()->stagemap; }
  Battle& battle() { return *game()->battle; }
  GData& gd() { return *game()->gdata; }
  KeyValueStore& store() { return *device.store("sodata"); }

  void onTheField(int32_t hard = 0) {
    launchToTitle();
    auto title = game()->title;
    title->end();
    title->gamestart_new(0, hard);
    game()->tyu->dataV = {1, 0, 0, 0};
    game()->tyu->sodataFunc(1);
    for (int i = 0; i < 80 && map().loading(); ++i) tick();
    ASSERT_FALSE(map().loading());
  }
  // A fresh battle from the field, its intro played out.
  void battleBegun(int32_t BossSyu = -1) {
    map().BattleStertFunc(BossSyu);
    tick(30);
    ASSERT_EQ(battle().mode, 1001);
  }
  void tap(double x = 320, double y = 600) {
    stage->pointerDown(x, y);
    stage->pointerUp(x, y);
  }
  void tapCentreOf(const DisplayObject& o) {
    const Point p = centreOf(o);
    tap(p.x, p.y);
  }
  // Frames until the battle's mode becomes `m` (at most limit); -1 when it never does.
  int framesUntil(int32_t m, int limit = 20000) {
    for (int n = 0; n < limit; ++n) {
      if (battle().mode == m) return n;
      tick();
    }
    return battle().mode == m ? limit : -1;
  }
  // Developers: the stage as it shows, written where ZEN_BATTLE_PNG_DIR points.
  void picture(const std::string& name) {
    const char* dir = std::getenv("ZEN_BATTLE_PNG_DIR");
    if (!dir) return;
    BitmapData shot(stage->stageWidth(), stage->stageHeight(), false, 0xFF000000);
    shot.draw(*stage);
    const std::string path = std::string(dir) + "/" + name + ".png";
    EXPECT_EQ(cairo_surface_write_to_png(shot.surface(), path.c_str()), CAIRO_STATUS_SUCCESS);
  }
};

}  // namespace zen::test
