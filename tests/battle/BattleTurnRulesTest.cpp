// The turn machine's rules alone: what follows the end of an action, the resume tap, the
// combo number's frame and the heal the pause sells.
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleTiming.h"

using namespace zen;
using namespace zen::battle;

namespace {

std::string str(const TurnEnd& t) {
  return "mode " + std::to_string(t.mode) + " side " + std::to_string(t.whichTurn) + (t.comboUp ? " combo+1" : "") +
         (t.comboReset ? " combo=1" : "") + (t.healTaken ? " heal" : "") + (t.save ? " save" : "");
}

TEST(BattleTurnRules, WhatFollowsTheEndOfAnAction) {
  struct Case {
    int32_t side, enehp, myhp;
    bool booked;
    double draw;  // the combo roll's draw, against a chance of 0.5 at full HP
    bool drawn;   // whether the roll is drawn at all
    std::string next;
  };
  const Case cases[] = {
      // The player's blow leaves the enemy standing: the roll decides who acts.
      {0, 10, 10, false, 0.1, true, "mode 3 side 0 combo+1"},
      {0, 10, 10, false, 0.9, true, "mode 3 side 1 combo=1 save"},
      // A booked heal does not change the player's own turn.
      {0, 10, 10, true, 0.9, true, "mode 3 side 1 combo=1 save"},
      // The enemy falls: the win, written, and no roll drawn.
      {0, 0, 10, false, 0.1, false, "mode 110 side 0 save"},
      // Back to the player: the booked heal first, not written as it begins.
      {1, 10, 10, true, 0, false, "mode 6 side 0 heal"},
      {1, 10, 10, false, 0, false, "mode 3 side 0 save"},
      // The player falls, a booking or not: the loss.
      {1, 10, 0, true, 0, false, "mode 160 side 1 save"},
      {1, 10, 0, false, 0, false, "mode 160 side 1 save"},
  };
  for (const auto& c : cases) {
    int draws = 0;
    const TurnEnd t = turnEnd(c.side, c.enehp, c.myhp, c.booked, 0.5, 1, [&] { return ++draws, c.draw; });
    EXPECT_EQ(str(t) + (draws == int(c.drawn) ? "" : " drawn wrongly"), c.next)
        << "side " << c.side << " enehp " << c.enehp << " myhp " << c.myhp << " booked " << c.booked;
  }
}

TEST(BattleTurnRules, ActionEndResumeTapAndComboNumberFrames) {
  struct Case {
    int32_t c;
    bool ends;
  };
  // The action counter's seam: 9 ends, 8 waits.
  for (const Case k : {Case{8, false}, Case{9, true}, Case{30, true}}) EXPECT_EQ(actionEnds(k.c), k.ends) << k.c;
  struct Resume {
    int32_t enehp, myhp, mode;
  };
  const Resume resumes[] = {
      {5, 5, 1},   // a fight still open begins again
      {0, 5, 5},   // saved at the win: straight to the turn logic
      {5, 0, 5},   // saved at the loss
      {-3, 5, 5},  // below 0 counts as fallen
  };
  for (const auto& r : resumes) EXPECT_EQ(resumeMode(r.enehp, r.myhp), r.mode) << r.enehp << " " << r.myhp;
  struct Combo {
    int32_t combo, c, d;
    bool due;
  };
  const Combo combos[] = {
      {2, 2, 5, true},   // half of 5 truncated is 2
      {2, 3, 5, false},  // not on the frame after
      {1, 2, 5, false},  // a first attack shows no combo number
      {7, 3, 7, true},
  };
  for (const auto& k : combos) EXPECT_EQ(comboNumberDue(k.combo, k.c, k.d), k.due) << k.combo << " " << k.c;
}

TEST(BattleTurnRules, TheHealIsForSaleOnlyToAStandingPlayerWhoCanPayOnce) {
  struct Case {
    int32_t cost, gold;
    bool booked;
    int32_t hp;
    bool forSale;
  };
  const Case cases[] = {
      {8500, 10000, false, 1000, true},   // affordable
      {8500, 8500, false, 1000, true},    // exactly the cost
      {8500, 8499, false, 1000, false},   // one short
      {8500, 10000, true, 1000, false},   // already booked
      {8500, 10000, false, 0, false},     // after the fatal blow: a turn that never comes
      {8500, 10000, false, 1, true},      // saved by the survival rule at 1 HP
  };
  for (const auto& c : cases)
    EXPECT_EQ(healForSale(c.cost, c.gold, c.booked, c.hp), c.forSale) << c.gold << " " << c.booked << " " << c.hp;
}

}  // namespace
