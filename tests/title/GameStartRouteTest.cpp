// The road from GAME START as plain values.
#include <gtest/gtest.h>

#include <utility>

#include "title/GameStartRoute.h"

namespace zen {
namespace {

TEST(GameStartRoute, SubMenuOnlyForARunToContinueLevelledFromBaseAbilityOne) {
  struct Case {
    bool saveOk, gameon;
    int32_t kyarakutalv;
    bool subMenu, levelled;
  } cases[] = {
      {false, false, 0, false, false},  // a fresh installation
      {false, true, 0, false, false},   // a run flag without a valid save
      {true, false, 0, false, false},   // a save whose last run has ended
      {true, true, 0, true, false},     // a run to continue
      {true, true, 1, true, true},      // the first base ability level opens the difficulty select
      {true, false, 16, false, true},   // the highest base ability level
  };
  for (const Case& c : cases)
    EXPECT_EQ(std::make_pair(GameStartRoute::subMenu(c.saveOk, c.gameon), GameStartRoute::levelled(c.kyarakutalv)),
              std::make_pair(c.subMenu, c.levelled))
        << c.saveOk << c.gameon << " " << c.kyarakutalv;
}

}  // namespace
}  // namespace zen
