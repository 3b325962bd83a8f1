/*
 * Holds the colour ramps from which the icon painters pick shades by index, so one silhouette can
 * be redrawn in another material by passing another ramp. Index 0 serves as the deep shadow, 1 and
 * 2 as the body and 3 as the highlight. Every shade has FF as its top byte; IconCanvas::outline
 * takes its edge colour only from fully opaque pixels, so a translucent shade here would lose its
 * outline.
 */
#pragma once
#include "assets/items/IconCanvas.h"

// Material shades of the item icons, darkest first.
namespace zen::item_art::pal {

inline constexpr Ramp kIron{{0xFF484C58, 0xFF767C88, 0xFFA6ACB6, 0xFFDCE0E6}};
inline constexpr Ramp kSteel{{0xFF3A4C62, 0xFF6680A0, 0xFF98B2CC, 0xFFDCEAF6}};
inline constexpr Ramp kBronze{{0xFF663818, 0xFF9E5E28, 0xFFD08A44, 0xFFF4C27C}};
inline constexpr Ramp kSilver{{0xFF687084, 0xFFA6B0C2, 0xFFD8DEEA, 0xFFFFFFFF}};
inline constexpr Ramp kGold{{0xFF7A4810, 0xFFC08A1E, 0xFFF0C23E, 0xFFFFF2A2}};
// Serves as blade, guard and grip ramp in the weapon table, so a change here shows on all three
// parts.
inline constexpr Ramp kDark{{0xFF261634, 0xFF472A64, 0xFF6E4898, 0xFFA888D2}};
inline constexpr Ramp kCrystal{{0xFF1C5878, 0xFF38A0C8, 0xFF80DCF2, 0xFFECFFFF}};
inline constexpr Ramp kFire{{0xFF781410, 0xFFC83A18, 0xFFF08028, 0xFFFFE070}};
inline constexpr Ramp kIce{{0xFF2A5A92, 0xFF5AA0DA, 0xFFA2D8F8, 0xFFF0FFFF}};
inline constexpr Ramp kWind{{0xFF1C683A, 0xFF38A858, 0xFF82D878, 0xFFE2FFC2}};
inline constexpr Ramp kThunder{{0xFF7A5E10, 0xFFC8A818, 0xFFF8E040, 0xFFFFFFF0}};
inline constexpr Ramp kRare{{0xFF681A5A, 0xFFB03C90, 0xFFE078C2, 0xFFFFD2F2}};
inline constexpr Ramp kKnight{{0xFF384878, 0xFF687EB8, 0xFFA8BCE8, 0xFFF2F6FF}};
// The highlight is only a mid grey, 9E9EA8, so pieces in this ramp stay dull even where the light
// falls.
inline constexpr Ramp kHard{{0xFF26262C, 0xFF46464E, 0xFF6A6A74, 0xFF9E9EA8}};
inline constexpr Ramp kCursed{{0xFF380A18, 0xFF6E1830, 0xFFA83048, 0xFFEA82A2}};
inline constexpr Ramp kHoly{{0xFF8A6A22, 0xFFD8B04A, 0xFFF8E8A2, 0xFFFFFFFF}};
inline constexpr Ramp kGreenLight{{0xFF0A683A, 0xFF20C070, 0xFF82FFB2, 0xFFF2FFF2}};
inline constexpr Ramp kRedLight{{0xFF8A1020, 0xFFE02840, 0xFFFF8092, 0xFFFFF0F2}};
inline constexpr Ramp kRedGod{{0xFF701010, 0xFFB82418, 0xFFE8602C, 0xFFFFC070}};
inline constexpr Ramp kBlueGod{{0xFF102A70, 0xFF2050C0, 0xFF4C94F0, 0xFFC0E8FF}};
inline constexpr Ramp kGreenGod{{0xFF10502C, 0xFF208C48, 0xFF48C46C, 0xFFB8F0B0}};
inline constexpr Ramp kYellowGod{{0xFF6A5010, 0xFFB09018, 0xFFE8CC30, 0xFFFFF6B0}};
// Changes hue from step to step, violet, magenta, cyan, white, instead of lightening a single
// colour.
inline constexpr Ramp kPrism{{0xFF4A2088, 0xFFB040C8, 0xFF40D0E8, 0xFFFFFFFF}};
inline constexpr Ramp kWood{{0xFF48280F, 0xFF784822, 0xFFA66E3A, 0xFFD09A60}};
inline constexpr Ramp kLeather{{0xFF4A2A16, 0xFF7A4A28, 0xFFA87048, 0xFFD2A070}};
inline constexpr Ramp kGrip{{0xFF3A2418, 0xFF5E3A26, 0xFF84563A, 0xFFAA7C58}};
// Shade 2 also colours the tomahawk's feather tie, whatever grip ramp that weapon uses.
inline constexpr Ramp kCordRed{{0xFF5A0C10, 0xFF9A1C20, 0xFFD0383A, 0xFFF07A70}};
inline constexpr Ramp kCordBlue{{0xFF12244A, 0xFF22407C, 0xFF3A64AC, 0xFF7A9ED8}};
inline constexpr Ramp kRobe{{0xFF2A1450, 0xFF4A2890, 0xFF7448C4, 0xFFB08CEC}};

// Gem colours.
inline constexpr Ramp kRuby{{0xFF700A22, 0xFFC0183E, 0xFFF04A6E, 0xFFFFC8D4}};
// On weapons a gem ramp gives more than the stone: shade 2 tints the glow and shade 3 the
// twinkles.
inline constexpr Ramp kAmber{{0xFF7A2A06, 0xFFD05A10, 0xFFF69238, 0xFFFFDCA0}};
inline constexpr Ramp kSapphire{{0xFF0E2670, 0xFF1E4ECC, 0xFF5A8EF6, 0xFFD0E4FF}};
inline constexpr Ramp kEmerald{{0xFF0A5028, 0xFF189A48, 0xFF4CD47A, 0xFFCCFFD8}};
inline constexpr Ramp kTopaz{{0xFF7A6006, 0xFFD0AC10, 0xFFF8E048, 0xFFFFFCD0}};
inline constexpr Ramp kAmethyst{{0xFF3A1268, 0xFF6A2CB4, 0xFFA466EA, 0xFFEAD6FF}};
inline constexpr Ramp kPink{{0xFF6E1458, 0xFFC83C9E, 0xFFF47CCC, 0xFFFFDCF4}};
inline constexpr Ramp kAqua{{0xFF0C5460, 0xFF1CA0B4, 0xFF5CDCE8, 0xFFDAFFFF}};
inline constexpr Ramp kWhite{{0xFF8890A4, 0xFFC4CCDC, 0xFFEEF2F8, 0xFFFFFFFF}};

}  // namespace zen::item_art::pal
