#pragma once
#include <cstdint>
#include <vector>

namespace zen::enemies {

// What an enemy is for the player: an ordinary zone enemy, a map boss, or one of the special
// encounters (money bosses, treasure mimics, living weapons, the keepers of the bonus rooms
// and their weak forms, the bonus rooms' own guardians).
enum class EnemyRole : uint8_t { Zone, Boss, Money, Treasure, Armoury, Keeper, Weak, Room };

// Body plans.
enum class EnemyFamily : uint8_t {
  Slime, Beast, Bird, Insect, Skeleton, Ghost, Golem, Dragon, Demon, Plant, Serpent, Eye,
  Knight, Mage, Elemental
};

struct EnemyLook {
  const char* name;     // picture class name
  EnemyRole role;
  EnemyFamily family;
  float maxScale;       // largest display scale of any row showing it
  float tier;           // 0..1, how fearsome
  int hue;              // fixed body hue in degrees, or -1 to take one from the name
};

const std::vector<EnemyLook>& enemyLooks();  // EnemyLook_table.cpp

}  // namespace zen::enemies
