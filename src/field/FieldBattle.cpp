/*
 * Settles what surrounds a battle: which boss a bonus kind brings, which charges are spent, where
 * a win leads and how many base bosses count. The functions are static and keep no state between
 * calls; useCharges edits its records in place, the others return a result. Random rolls happen in
 * specialEncounter and warp, so equal arguments can give different answers there.
 */
#include "field/FieldBattle.h"

#include "catalog/Kakuritu.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"

namespace zen {

namespace {

// An index outside the record reads as 0, so a short or empty record means not met and not beaten.
int32_t met(const std::vector<int32_t>& v, int32_t i) {
  return i >= 0 && i < static_cast<int32_t>(v.size()) ? v[i] : 0;
}

int32_t line(int32_t total, int32_t minus, double factor) { return toInt((total - minus) * factor); }

}  // namespace

int32_t FieldBattle::specialEncounter(int32_t kind, int32_t T, bool hard,
                                      const std::vector<int32_t>& HakkenbossV, const Owned& owned) {
  const double r = Random::next();
  switch (kind) {
    case 9:
      // The number has a roll of its own, so all four come up alike.
      if (r <= 0.4) return 32 + toInt(4 * Random::next());
      return -1;
    case 10: {
      if (r > 0.44) return -1;
      if (T <= 1000) return 40;
      if (T < 1600) return 40 + kakuritu({12, 6, 0});
      if (T < 2000) return 40 + kakuritu({10, 11, 2});
      if (T < 3600) return 40 + kakuritu({7, 11, 3});
      if (T < 5000) return 40 + kakuritu({6, 11, 4});
      return 40 + kakuritu({4, 10, 4});
    }
    case 11:
      if (r > 0.35) return -1;
      if (T < 3000) return 48 + kakuritu({10, 10, 10});
      if (T < 8000) return 48 + kakuritu({12, 12, 12, 9, 7, 7});
      return 48 + kakuritu({10, 10, 10, 9, 7, 7});
    case 12: {
      if (r > 0.24) return -1;
      const int32_t strong = hard ? 62 : 60;
      // The strong boss comes once it has been met or enough weapons are owned; until then 61
      // takes its place. Outside hard mode, 40 normal weapons set the line at (40 - 4) * 0.7 =
      // 25.2, cut to 25, so 24 owned still give 61.
      if (met(HakkenbossV, strong) >= 1) return strong;
      const int32_t weapons = hard ? owned.weaponsAll : owned.weaponsNormal;
      if (owned.weaponsOwned >= line(weapons, 4, hard ? 0.85 : 0.7)) return strong;
      return 61;
    }
    case 13: {
      if (r > 0.26) return -1;
      const int32_t strong = hard ? 68 : 66;
      if (met(HakkenbossV, strong) >= 1) return strong;
      const int32_t weapons = hard ? owned.weaponsAll : owned.weaponsNormal;
      if (owned.weaponsOwned >= line(weapons, 8, hard ? 0.7 : 0.4)) return strong;
      const int32_t armours = hard ? owned.armoursAll : owned.armoursNormal;
      if (owned.armoursOwned >= line(armours, 3, hard ? 0.8 : 0.6)) return strong;
      return 67;
    }
    case 16:
      if (r <= 0.26) return 90;
      return -1;
    default:
      return -1;
  }
}

void FieldBattle::useCharges(std::vector<int32_t>& records) {
  for (int32_t& rec : records) {
    // The last digit counts the uses left: 253 becomes 252, 251 goes through 250 to 0, and a
    // record already ending in 0 stays as it is.
    if (rec % 10 >= 1) {
      rec -= 1;
      if (rec % 10 == 0) rec = 0;
    }
  }
}

std::optional<FieldBattle::Warp> FieldBattle::warp(int32_t boss, int32_t mapnx, int32_t mapny,
                                                   int32_t mapSizeW, int32_t mapSizeH) {
  // These offsets centre the map in a 640 by 960 area: a size of 1000 by 1200 gives -180 and -120.
  const double cx = -(mapSizeW - 640) / 2.0, cy = -(mapSizeH - 960) / 2.0;
  switch (boss) {
    case 3:
      return Warp{7, mapnx, mapny + 18, {}, {}, {}, {}};
    case 8: {
      static const int32_t to[4][3] = {{17, 13, 42}, {18, 17, 42}, {28, 11, 48}, {50, 17, 54}};
      const int32_t i = toInt(4 * Random::next());
      const auto& d = to[i < 0 ? 0 : i > 3 ? 3 : i];
      return Warp{d[0], d[1], d[2], 320, 480, 120.0, 280.0};
    }
    case 9:
      return Warp{56, 5, 58, 320, 480, -40.0, 320.0};
    case 12:
      return Warp{57, 10, 60, 260, 430, cx, cy};
    case 90:
      return Warp{58, 16, 63, 120, 230, cx, cy};
    case 13:
    case 19:
      return Warp{61, 16, 81, 320, 430, cx, cy};
    case 60:
    case 62:
      return Warp{13, 18, 22, 320, 530, cx, cy, true};
    case 66:
    case 68:
      return Warp{14, 18, 25, 320, 530, cx, cy, true};
    default:
      return std::nullopt;
  }
}

// Normal wins sit at the id and hard ones at 100 + id, so id 9 is looked up at 9 and 109. Only a
// value of exactly 1 counts.
int32_t FieldBattle::baseAbility(const std::vector<int32_t>& WinbossV) {
  int32_t n = 0;
  for (int32_t base : {0, 100})
    for (int32_t id : {0, 1, 2, 8, 9, 12, 13, 19})
      if (met(WinbossV, base + id) == 1) ++n;
  return n;
}

}  // namespace zen
