#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "field/FieldScreen.h"
#include "field/Tyutoriaru.h"
#include "menu/StMapMenu.h"
#include "menu/StMapMenu_top.h"
#include "platform/display/Stage.h"
#include "toolkit/BlButton.h"

namespace zen::test {

// A run walking on the field (the first tutorial page seen), with the field menu at hand.
class MenuFixture : public FieldScreen {
 protected:
  void walking(int32_t mode = 0) {
    walkingRun({1, 0, 0, 0}, mode);
    ASSERT_TRUE(walkingOn());
  }
  StMapMenu& menu() { return *game()->stmapmenu; }
  // The menu opened from the field and fully faded in.
  void openMenu() {
    press(*map().menuButton);
    tick(3);
  }
};

}  // namespace zen::test
