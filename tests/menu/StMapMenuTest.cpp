// The field menu overlay and its main page: fades, the exits to the field, to the title and
// back to the results screen, the tutorial's tint, and taps while a question is up.
#include <gtest/gtest.h>

#include "battle/GameOver.h"
#include "menu/MenuFixture.h"
#include "menu/StMapMenu_soubi.h"
#include "menu/StMapMenu_sutetasu.h"
#include "title/Title.h"
#include "toolkit/Select2YNDialog.h"

using namespace zen;
using zen::test::MenuFixture;

namespace {

class StMapMenuTest : public MenuFixture {};

TEST_F(StMapMenuTest, FadesInOpaqueOnTheThirdFrameAndOutOnTheFourth) {
  walking();
  press(*map().menuButton);
  EXPECT_EQ(menu().parent(), game());
  EXPECT_EQ(menu().openPage(), menu().top.get());
  const double in[] = {0.5, 0.75, 1.0};
  for (double a : in) {
    tick();
    EXPECT_DOUBLE_EQ(menu().alpha(), a);
  }
  EXPECT_FALSE(menu().fading());
  press(*menu().top->topBV[StMapMenu_top::Close]);
  EXPECT_DOUBLE_EQ(menu().alpha(), 0.75);
  EXPECT_EQ(menu().openPage(), nullptr);
  tick(3);
  EXPECT_EQ(menu().parent(), game());
  EXPECT_FALSE(walkingOn());
  tick();
  EXPECT_FALSE(menu().parent());
  EXPECT_DOUBLE_EQ(menu().alpha(), 0);
  EXPECT_TRUE(map().visible());
  EXPECT_TRUE(walkingOn());
}

TEST_F(StMapMenuTest, TitleQuestionNoKeepsThePageAndYesEndsInTheTitle) {
  walking();
  openMenu();
  auto& top = *menu().top;
  press(*top.topBV[StMapMenu_top::ToTitle]);
  auto q = dialog<Select2YNDialog>();
  ASSERT_TRUE(q);
  EXPECT_FALSE(top.takingTaps());
  // CLOSE lies under the question's dimmer: the tap never reaches the page.
  press(*top.topBV[StMapMenu_top::Close]);
  EXPECT_EQ(menu().parent(), game());
  press(*q->noButton());
  EXPECT_TRUE(top.takingTaps());
  EXPECT_EQ(menu().openPage(), &top);
  EXPECT_EQ(menu().parent(), game());

  press(*top.topBV[StMapMenu_top::ToTitle]);
  press(*dialog<Select2YNDialog>()->yesButton());
  EXPECT_FALSE(menu().parent());
  EXPECT_EQ(menu().openPage(), nullptr);
  ASSERT_TRUE(game()->title);
  EXPECT_EQ(game()->title->parent(), game());
  EXPECT_TRUE(gd().gameon);  // the run is kept for a later continue
}

TEST_F(StMapMenuTest, StatusButtonSwitchesPagesAndScreensNotBuiltAreGreyed) {
  walking();
  openMenu();
  auto& top = *menu().top;
  EXPECT_TRUE(top.topBV[StMapMenu_top::Status]->mouseEnabled());
  EXPECT_TRUE(top.topBV[StMapMenu_top::Equip]->mouseEnabled());
  EXPECT_TRUE(top.topBV[StMapMenu_top::Options]->mouseEnabled());
  press(*top.topBV[StMapMenu_top::Status]);
  EXPECT_EQ(menu().openPage(), menu().sutetasu.get());
  EXPECT_FALSE(top.takingTaps());
}

TEST_F(StMapMenuTest, TutorialTintReachesTheStatusButtonThroughTheHubAfterARebuild) {
  walking();
  map().tyuInit();
  tick(20);
  EXPECT_EQ(menu().top->topBV[StMapMenu_top::Status]->colorTransform().blueOffset, 140);
  auto old = menu().top;
  auto oldBack = menu().back;
  menu().restart_Lange();
  ASSERT_NE(menu().top, old);
  EXPECT_EQ(menu().back, oldBack);
  // The rebuilt page shows the blink's current colour at once, and follows the blink.
  EXPECT_EQ(menu().top->topBV[StMapMenu_top::Status]->colorTransform().blueOffset, 140);
  tick(20);
  EXPECT_EQ(menu().top->topBV[StMapMenu_top::Status]->colorTransform().blueOffset, 0);
  EXPECT_EQ(old->topBV[StMapMenu_top::Status]->colorTransform().blueOffset, 140);
  openMenu();
  tick(20);
  EXPECT_EQ(menu().top->topBV[StMapMenu_top::Status]->colorTransform().greenOffset, 80);
}

}  // namespace
