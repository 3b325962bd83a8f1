#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zen {

// One drop candidate of an enemy: item kind (0 weapon, 1 armour, 2 accessory), the item's id
// within that kind, and its chance before the battle's luck factor.
struct EneDrop {
  int32_t kind = 0;
  int32_t id = 0;
  double chance = 0;
  bool operator==(const EneDrop&) const = default;
};

// One enemy as the catalogue holds it. Values are normal-run values; the battle applies the
// hard-run factors. `ItemsHard`, when not empty, replaces `Items` in a hard run.
struct EneRow {
  std::string picture;  // picture class name, e.g. "ene1_0a"
  double bairitu = 1;   // display scale on both axes
  int32_t HP = 0;
  int32_t ATK = 0;
  double pEXP = 0;      // EXP modifier, or the EXP itself where the list's tekiseiLvBai is -2
  int32_t G = 0;
  std::vector<EneDrop> Items;      // at most 3, filled from the first slot on
  std::vector<EneDrop> ItemsHard;  // at most 3
};

}  // namespace zen
