#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace zen {

// The field's rules around one battle: the lure of a zone bonus into a special encounter,
// the charges a battle uses, the warps of beaten bosses and the base ability count.
class FieldBattle {
 public:
  struct Owned {
    int32_t weaponsNormal = 0;  // weapon ids not marked hard
    int32_t weaponsAll = 0;
    int32_t armoursNormal = 0;
    int32_t armoursAll = 0;
    int32_t weaponsOwned = 0;   // ids owned at least once, hard ones included
    int32_t armoursOwned = 0;
  };
  // The boss number a zone bonus of kind `kind` lures (or -1), with the zone's suitable level
  // T, the boss-met record and the equipment owned.
  static int32_t specialEncounter(int32_t kind, int32_t T, bool hard,
                                  const std::vector<int32_t>& HakkenbossV, const Owned& owned);
  // Uses up one charge of every record; a record without uses left becomes 0.
  static void useCharges(std::vector<int32_t>& records);

  struct Warp {
    int32_t MapNum, mapnx, mapny;
    std::optional<int32_t> sX, sY;       // absent: unchanged
    std::optional<double> backSpx, backSpy;
    bool room = false;                   // a bonus room: the return point is kept first
  };
  // Where beating `boss` takes the hero, from the current cell (mapnx, mapny) and the cell
  // size of the block still on screen; absent for bosses that do not warp.
  static std::optional<Warp> warp(int32_t boss, int32_t mapnx, int32_t mapny, int32_t mapSizeW,
                                  int32_t mapSizeH);
  // Base ability level: the number of base bosses beaten, normal and hard apart (0..16).
  static int32_t baseAbility(const std::vector<int32_t>& WinbossV);
};

}  // namespace zen
