// The saved battle state read back for a resumed battle: each value against its range.
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleSavedState.h"

using namespace zen;
using namespace zen::battle;

namespace {

// A state as a battle saves it: the enemy to act, 40 of 100 HP, 70 of the enemy's 500, a
// weapon 3 to drop.
SavedBattleIn good() {
  SavedBattleIn in;
  in.whichTurn = 1;
  in.kaihukuNextTurnOn = true;
  in.TurnEndCount = 12;
  in.myhp = 40;
  in.enehp = 70;
  in.getItemSyu = 0;
  in.getItemlistnum = 3;
  return in;
}

std::string str(const SavedBattle& s) {
  std::string r = std::to_string(s.whichTurn) + (s.kaihukuNextTurnOn ? " booked " : " ") +
                  std::to_string(s.TurnEndCount) + " " + std::to_string(s.myhp) + " " + std::to_string(s.enehp) +
                  " drop " + std::to_string(s.getItemSyu) + "/" + std::to_string(s.getItemlistnum);
  for (const auto& p : s.problems) r += " | " + p;
  return r;
}

TEST(BattleSavedState, EachValueIsCheckedAgainstItsRange) {
  struct Case {
    const char* why;
    void (*change)(SavedBattleIn&);
    std::string read;
  };
  const Case cases[] = {
      {"as saved", [](SavedBattleIn&) {}, "1 booked 12 40 70 drop 0/3"},
      {"both HPs at their seams, no drop",
       [](SavedBattleIn& in) { in.myhp = 100, in.enehp = 0, in.getItemSyu = -1, in.getItemlistnum = -1; },
       "1 booked 12 100 0 drop -1/-1"},
      {"a missing booking reads as none", [](SavedBattleIn& in) { in.kaihukuNextTurnOn.reset(); },
       "1 12 40 70 drop 0/3"},
      {"side 2 does not exist", [](SavedBattleIn& in) { in.whichTurn = 2; },
       "0 booked 12 40 70 drop -1/-1 | whichTurn out of range"},
      {"a missing count", [](SavedBattleIn& in) { in.TurnEndCount.reset(); },
       "1 booked 0 40 70 drop -1/-1 | TurnEndCount out of range"},
      {"HP above this battle's maximum", [](SavedBattleIn& in) { in.myhp = 101; },
       "1 booked 12 100 70 drop -1/-1 | myhp out of range"},
      {"a negative enemy HP", [](SavedBattleIn& in) { in.enehp = -1; },
       "1 booked 12 40 500 drop -1/-1 | enehp out of range"},
      {"two values out at once: both said", [](SavedBattleIn& in) { in.whichTurn = -1, in.getItemSyu = 3; },
       "0 booked 12 40 70 drop -1/-1 | whichTurn out of range | getItemSyu out of range"},
      {"a kind without an id", [](SavedBattleIn& in) { in.getItemlistnum = -1; },
       "1 booked 12 40 70 drop -1/-1 | drop has a kind or an id alone"},
      {"an id the catalogue lacks", [](SavedBattleIn& in) { in.getItemlistnum = 4; },
       "1 booked 12 40 70 drop -1/-1 | drop is not an item"},
  };
  for (const auto& c : cases) {
    SavedBattleIn in = good();
    c.change(in);
    const SavedBattle s = checkSavedBattle(in, 100, 500, [](int32_t kind, int32_t id) { return kind == 0 && id <= 3; });
    EXPECT_EQ(str(s), c.read) << c.why;
  }
}

TEST(BattleSavedState, TheSavedEncounterIsUsableOnlyAsABattleCanBegin) {
  struct Case {
    int32_t boss;
    bool known;
    int32_t row, bonus;
    bool usable;
  };
  const Case cases[] = {
      {-1, true, 4, -1, true},    // an ordinary enemy with its row
      {-1, true, -1, -1, false},  // an ordinary enemy without one
      {3, true, -1, -1, true},    // a boss needs no row
      {999, false, -1, -1, false},  // a boss the catalogue lacks
      {-1, true, 0, 99, true},    // the highest bonus kind
      {-1, true, 0, 100, false},  // past it
      {-1, true, 0, -2, false},   // below none
  };
  for (const auto& c : cases)
    EXPECT_EQ(savedEncounterUsable(c.boss, c.known, c.row, c.bonus), c.usable) << c.boss << " " << c.row << " " << c.bonus;
}

}  // namespace
