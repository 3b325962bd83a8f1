#pragma once
#include <cstdint>

#include "assets/style/Palette.h"

namespace zen {

enum class HairStyle { Short, Spiky, Long, Ponytail, Topknot, Bald, Wild };
enum class Headgear { None, Helmet, FullHelm, HornedHelm, WizardHat, Hood, Bandana, Headband, Circlet, FeatherHat };
enum class Outfit { Tunic, Armor, Robe, Gi, Ninja };
enum class Weapon { Sword, Axe, Staff, Spear, Bow, Dagger, Hammer, Katana, Mace, Fists, Wand, Rapier };

// What tells one hero from another: class (outfit, headgear, weapon), hair and colours.
struct HeroLook {
  int sheetNumber;        // N of heropng<N>_0 / _2 / _5
  Material skin;
  Material hair;
  HairStyle hairStyle;
  Headgear headgear;
  uint32_t headgearColor;
  Outfit outfit;
  uint32_t cloth;         // main garment
  uint32_t trim;          // trousers, sash, hat band, cape lining
  bool cape;
  uint32_t capeColor;
  Weapon weapon;
  bool shield;
  uint32_t accent;        // gems, orbs, emblems, plumes
};

// The sixteen heroes, in hero-number order (0..15).
const HeroLook& heroLook(int heroNumber);
// The hero whose sheets are heropng<N>_*, or -1.
int heroForSheet(int sheetNumber);

}  // namespace zen
