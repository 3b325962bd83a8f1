#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "battle/GameOver.h"
#include "battle/GameOverRules.h"
#include "core/GameSaveData.h"
#include "core/ScoreCheck.h"
#include "field/FieldScreen.h"
#include "field/Tyutoriaru.h"
#include "platform/display/Stage.h"
#include "toolkit/BlButton.h"
#include "toolkit/ModalDialog.h"

namespace zen::test {

// A run on the field brought to its end at a chosen level; the results screen at hand.
class GameOverFixture : public FieldScreen {
 protected:
  void walking(int32_t mode = 0) {
    newRun(mode);
    game()->tyu->dataV = {1, 1, 1, 1};
    game()->tyu->sodataFunc(1);
    ticksUntilLoaded();
  }
  // The level as the game reaches it: the shadow level moves with it.
  void setLevel(int32_t lv) {
    gd().lv = lv;
    gd().lvC2 = ScoreCheck::shadowLevel(lv);
    gd().lvUpdata();
  }
  // No battle points left: the field opens the results screen.
  void endRun() {
    gd().nokoriBattleTimes = gd().MAXnokoriBattleTimes;
    ASSERT_TRUE(map().GameOverHanteiFunc());
    ASSERT_TRUE(game()->gameover);
  }
  GameOver& go() { return *game()->gameover; }
  // Frames from startf until the buttons open.
  int32_t openingFrames() const { return GameOverRules::kWaitFrames + GameOverRules::countFrames(game()->gdata->lv) +
                                          GameOverRules::kPoseStart + GameOverRules::kPoseFrames +
                                          GameOverRules::kLowerPanelFrames; }
  void playOpening() { tick(openingFrames()); }
  bool anyDialog() { return dialog<ModalDialog>() != nullptr; }
};

}  // namespace zen::test
