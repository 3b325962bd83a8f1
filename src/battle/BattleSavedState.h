#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zen::battle {

// The battle state as the save holds it, each value as read (nothing when it is missing or
// not of its type).
struct SavedBattleIn {
  std::optional<int32_t> whichTurn, TurnEndCount, myhp, enehp, getItemSyu, getItemlistnum;
  std::optional<bool> kaihukuNextTurnOn;
};
// What a resumed battle takes from the save. Each value is checked against its range (the
// HPs against this battle's maxima, the drop against the catalogue); `problems` says what
// could not be used, and a battle with any problem is not resumed but ends without a fight.
struct SavedBattle {
  int32_t whichTurn = 0, TurnEndCount = 0, myhp = 0, enehp = 0, getItemSyu = -1, getItemlistnum = -1;
  bool kaihukuNextTurnOn = false;
  std::vector<std::string> problems;
};
using ItemExists = std::function<bool(int32_t kind, int32_t id)>;
SavedBattle checkSavedBattle(const SavedBattleIn& in, int32_t myhpm, int32_t enehpm, const ItemExists& exists);

// Whether the saved encounter can be faced again: a boss the catalogue has (`bossKnown`), or
// an ordinary enemy with its row in the zone's list, and a zone-bonus kind of -1 to 99.
bool savedEncounterUsable(int32_t BossSyu, bool bossKnown, int32_t row, int32_t BounasSyu);

}  // namespace zen::battle
