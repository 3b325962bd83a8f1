/*
 * Turns raw saved values into a state the battle can resume from. Each value goes through one
 * range check that records a problem and substitutes a fallback, so the result is filled in even
 * when the save is bad. Callers must look at problems before resuming.
 */
#include "battle/BattleSavedState.h"

#include <limits>

namespace zen::battle {

SavedBattle checkSavedBattle(const SavedBattleIn& in, int32_t myhpm, int32_t enehpm, const ItemExists& exists) {
  SavedBattle s;
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  auto take = [&s](const char* key, const std::optional<int32_t>& v, int32_t lo, int32_t hi, int32_t fallback) {
    if (!v || *v < lo || *v > hi) {
      s.problems.push_back(std::string(key) + " out of range");
      return fallback;
    }
    return *v;
  };
  s.whichTurn = take("whichTurn", in.whichTurn, 0, 1, 0);
  s.kaihukuNextTurnOn = in.kaihukuNextTurnOn.value_or(false);
  s.TurnEndCount = take("TurnEndCount", in.TurnEndCount, 0, kMax, 0);
  s.myhp = take("myhp", in.myhp, 0, myhpm, myhpm);
  s.enehp = take("enehp", in.enehp, 0, enehpm, enehpm);
  const int32_t kind = take("getItemSyu", in.getItemSyu, -1, 2, -1);
  const int32_t id = take("getItemlistnum", in.getItemlistnum, -1, kMax, -1);
  // Checked only while there are no problems: a kind replaced by its fallback -1 would otherwise
  // look like an id without a kind. Kind and id must both be -1 or both be set.
  if (s.problems.empty() && (kind == -1) != (id == -1)) s.problems.push_back("drop has a kind or an id alone");
  if (s.problems.empty() && kind != -1 && !exists(kind, id)) s.problems.push_back("drop is not an item");
  // A battle that is not resumed drops nothing.
  if (s.problems.empty()) {
    s.getItemSyu = kind;
    s.getItemlistnum = id;
  }
  return s;
}

bool savedEncounterUsable(int32_t BossSyu, bool bossKnown, int32_t row, int32_t BounasSyu) {
  return bossKnown && !(BossSyu == -1 && row < 0) && BounasSyu >= -1 && BounasSyu <= 99;
}

}  // namespace zen::battle
