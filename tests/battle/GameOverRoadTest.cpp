// The road's end as the player walks it: the last battle point spent on a real battle, its
// win tapped away, the results screen's opening, the title button, and the next run.
#include <gtest/gtest.h>

#include "battle/Battle.h"
#include "battle/BattleScreen.h"
#include "battle/GameOver.h"
#include "battle/GameOverRules.h"
#include "core/GameSaveData.h"
#include "title/Title.h"
#include "toolkit/BlButton.h"
#include "toolkit/Select1Dialog.h"
#include "toolkit/Select2YNDialog.h"

using namespace zen;

namespace {

class GameOverRoadTest : public zen::test::BattleScreen {
 protected:
  // Answers the topmost open dialog: its one button, or no.
  void answerDialog() {
    for (int32_t i = game()->numChildren() - 1; i >= 0; --i) {
      auto c = game()->getChildAt(i);
      if (auto d1 = std::dynamic_pointer_cast<Select1Dialog>(c); d1 && !d1->closed()) {
        tapCentreOf(*d1->button());
        return;
      }
      if (auto d2 = std::dynamic_pointer_cast<Select2YNDialog>(c); d2 && !d2->closed()) {
        tapCentreOf(*d2->noButton());
        return;
      }
    }
  }
};

TEST_F(GameOverRoadTest, TheLastBattlePointLeadsThroughTheResultsScreenToTheTitle) {
  onTheField();
  auto& d = gd();
  d.nokoriBattleTimes = d.MAXnokoriBattleTimes - 1;
  battleBegun();  // spends the last one
  auto& b = battle();
  b.enehp = b.enehpm = 1;
  b.layGauges();
  Random::setSource([] { return 0.5; });
  tap();
  ASSERT_GE(framesUntil(120, 2000), 0);
  tick(60);
  tap();  // the win message
  // Pages the field shows after a win (tutorial, notices) are answered as they come.
  for (int i = 0; i < 120 && !game()->gameover; ++i) {
    tick();
    answerDialog();
  }
  ASSERT_TRUE(game()->gameover);
  auto go = game()->gameover;
  const int32_t lv = d.lv;
  tick(GameOverRules::kWaitFrames + GameOverRules::countFrames(lv) + 52 + 20);
  EXPECT_EQ(go->eefmode, 4);
  // The offer (or the notice) first.
  answerDialog();
  tapCentreOf(*go->titleBl);
  EXPECT_FALSE(game()->gameover);
  ASSERT_TRUE(game()->title);
  EXPECT_EQ(game()->title->parent(), game());
  auto& rec = *game()->gamesavedata;
  EXPECT_EQ(rec.gameovercount, 1);
  EXPECT_EQ(rec.Highlv, lv);
  EXPECT_FALSE(d.gameon);
  EXPECT_EQ(store().getInt("gameovercount"), 1);
  EXPECT_EQ(store().getBool("gameon"), false);
}

}  // namespace
