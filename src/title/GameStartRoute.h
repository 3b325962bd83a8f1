#pragma once
#include <cstdint>

namespace zen {

// The road from GAME START to a run, as plain values.
struct GameStartRoute {
  // The start sub-menu (TRY AGAIN, CONTINUE) comes first only when the save holds a run in
  // progress; otherwise the character select opens at once.
  static bool subMenu(bool saveOk, bool gameon) { return saveOk && gameon; }
  // From a base ability level of 1 on, the character select shows the levels and the stat
  // guide, and a chosen character goes on to the difficulty select instead of a normal run.
  static bool levelled(int32_t kyarakutalv) { return kyarakutalv >= 1; }
};

}  // namespace zen
