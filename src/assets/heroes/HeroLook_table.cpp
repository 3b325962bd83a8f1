#include "assets/heroes/HeroLook.h"

namespace zen {
namespace {

using M = Material;
using H = HairStyle;
using G = Headgear;
using O = Outfit;
using W = Weapon;

// Row of the 4 x 4 grid = attack (top) to defence (bottom); column = speed (left) to luck
// (right); the looks follow: light fighters at the top left, armoured ones at the bottom.
const HeroLook kHeroes[16] = {
    // 0: swordsman, red scarf and cape
    {63, M::Skin, M::HairBrown, H::Spiky, G::Headband, rgb(214, 48, 48), O::Tunic, rgb(60, 104, 196),
     rgb(92, 70, 56), true, rgb(204, 44, 52), W::Sword, false, rgb(240, 210, 80)},
    // 1: berserker with an axe
    {30, M::SkinTan, M::HairRed, H::Wild, G::None, 0, O::Tunic, rgb(120, 84, 60), rgb(70, 60, 54),
     false, 0, W::Axe, false, rgb(200, 60, 40)},
    // 2: samurai with a katana
    {103, M::Skin, M::HairBlack, H::Topknot, G::None, 0, O::Gi, rgb(92, 64, 150), rgb(40, 40, 60),
     false, 0, W::Katana, false, rgb(220, 60, 70)},
    // 3: pirate with a cutlass-like rapier and bandana
    {11, M::SkinTan, M::HairBlack, H::Long, G::Bandana, rgb(220, 40, 60), O::Tunic, rgb(236, 232, 214),
     rgb(50, 60, 110), false, 0, W::Rapier, false, rgb(240, 200, 60)},
    // 4: thief in a green hood with a dagger
    {55, M::Skin, M::HairBlond, H::Short, G::Hood, rgb(70, 140, 70), O::Tunic, rgb(78, 150, 78),
     rgb(90, 72, 52), false, 0, W::Dagger, false, rgb(230, 200, 80)},
    // 5: monk with bare fists
    {7, M::SkinTan, M::HairBlack, H::Bald, G::None, 0, O::Gi, rgb(236, 140, 40), rgb(140, 50, 40),
     false, 0, W::Fists, false, rgb(220, 60, 40)},
    // 6: lancer with a spear and a winged helmet
    {64, M::Skin, M::HairSilver, H::Short, G::Helmet, rgb(90, 140, 200), O::Armor, rgb(70, 110, 180),
     rgb(52, 58, 90), true, rgb(40, 70, 150), W::Spear, false, rgb(250, 240, 200)},
    // 7: bard with a feathered hat and a rapier
    {19, M::Skin, M::HairPink, H::Ponytail, G::FeatherHat, rgb(60, 170, 170), O::Tunic, rgb(50, 180, 170),
     rgb(230, 224, 200), false, 0, W::Rapier, false, rgb(250, 90, 120)},
    // 8: archer with a bow
    {8, M::SkinTan, M::HairBrown, H::Ponytail, G::Headband, rgb(236, 224, 190), O::Tunic, rgb(196, 146, 74),
     rgb(76, 96, 60), true, rgb(150, 56, 48), W::Bow, false, rgb(220, 200, 100)},
    // 9: warrior with a war hammer and horned helmet
    {33, M::SkinTan, M::HairBrown, H::Wild, G::HornedHelm, rgb(150, 150, 160), O::Armor, rgb(150, 90, 60),
     rgb(90, 60, 40), false, 0, W::Hammer, false, rgb(240, 236, 210)},
    // 10: cleric in white with a mace
    {110, M::Skin, M::HairBlond, H::Long, G::Circlet, rgb(240, 200, 70), O::Robe, rgb(238, 236, 244),
     rgb(80, 140, 220), false, 0, W::Mace, false, rgb(90, 170, 240)},
    // 11: mage in a pointed hat with a staff
    {61, M::Skin, M::HairBlue, H::Short, G::WizardHat, rgb(70, 60, 160), O::Robe, rgb(80, 66, 170),
     rgb(240, 200, 70), false, 0, W::Staff, false, rgb(240, 90, 200)},
    // 12: ninja in black
    {83, M::Skin, M::HairBlack, H::Ponytail, G::Hood, rgb(52, 50, 70), O::Ninja, rgb(56, 54, 76),
     rgb(180, 40, 50), false, 0, W::Dagger, false, rgb(220, 40, 60)},
    // 13: knight in full plate with sword and shield
    {69, M::Skin, M::HairBrown, H::Short, G::FullHelm, rgb(138, 148, 170), O::Armor, rgb(150, 160, 182),
     rgb(60, 70, 120), true, rgb(40, 60, 150), W::Sword, true, rgb(220, 40, 50)},
    // 14: paladin in gold with hammer and shield
    {31, M::Skin, M::HairBrown, H::Short, G::Helmet, rgb(226, 186, 70), O::Armor, rgb(218, 172, 62),
     rgb(120, 80, 40), true, rgb(236, 236, 244), W::Mace, true, rgb(60, 120, 230)},
    // 15: priestess with a wand and a long cape
    {4, M::Skin, M::HairSilver, H::Long, G::Circlet, rgb(240, 200, 70), O::Robe, rgb(210, 80, 120),
     rgb(250, 220, 140), true, rgb(120, 40, 90), W::Wand, false, rgb(120, 240, 220)},
};

}  // namespace

const HeroLook& heroLook(int heroNumber) {
  return kHeroes[heroNumber < 0 || heroNumber > 15 ? 0 : heroNumber];
}

int heroForSheet(int sheetNumber) {
  for (int i = 0; i < 16; ++i)
    if (kHeroes[i].sheetNumber == sheetNumber) return i;
  return -1;
}

}  // namespace zen
