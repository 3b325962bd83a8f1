#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "catalog/EneLoadReceiver.h"

namespace zen::battle {

// The uniform draws in [0, 1) a rule takes, in the order it takes them.
using Draw = std::function<double()>;

// value x 100 truncated, / 100. The decimal value is truncated, not its binary neighbour
// below (1.1 computed as 1.0999999999999999 stays 1.1): the product is first rounded to
// nine places.
double truncHundredths(double v);

// The enemy score from the row as it stands after the hard-run scaling.
int32_t enePoint(int32_t hp, int32_t atk, double exp, int32_t g, int32_t suitableLv, int32_t tables);
// The strength divisor of the score.
int32_t strengthDivisor(int32_t point);

struct Chances {
  double combo = 0, critical = 0, drop = 0, gold = 0;
};
// Combo and critical chance, drop factor and gold factor from the player's speed and luck.
Chances chancesOf(int32_t point, int32_t speed, int32_t luck, double speedShare, double luckShare);
double dropFactorOf(double value);
double goldFactorOf(double value);

// The enemy row with every scaling of the set-up applied.
struct EnemyIn {
  int32_t HP = 0, ATK = 0, G = 0;
  double pEXP = 0;
  int32_t tekiseiLvBai = 0;     // -2: pEXP is the EXP itself
  double oneLevelExp = 0;       // one level's EXP at the zone's suitable level
  int32_t suitableLv = 0;
  bool hard = false;
  int32_t BossSyu = -1;
  int32_t tables = 0;           // drop tables in force, 0 to 3
  int32_t speed = 0, luck = 0;
  double speedShare = 0, luckShare = 0;
  double expbairitu = 1, renzokuPlus = 0, crihPlus = 0;
  int32_t BounasSyu = -1;
};
struct EnemyOut {
  int32_t enehp = 0, enehpm = 0, eneatk = 0, g = 0, enePoint = 0;
  double exp = 0;
  Chances chances;
};
EnemyOut scaleEnemy(const EnemyIn& in);

// The drop tables in force: a first hard table replaces all three in a hard run.
std::array<std::optional<EneDrop>, 3> dropTables(bool hard, const std::array<std::optional<EneDrop>, 3>& normal,
                                                 const std::array<std::optional<EneDrop>, 3>& hardTables);
int32_t tableCount(const std::array<std::optional<EneDrop>, 3>& t);

// The owned count of an item by kind and id, -1 when out of range.
using OwnedCount = std::function<int32_t(int32_t kind, int32_t id)>;
struct DropResult {
  int32_t kind = -1, id = -1;
};
DropResult dropRoll(const std::array<std::optional<EneDrop>, 3>& tables, double dropFactor, const OwnedCount& owned,
                    const Draw& draw);

}  // namespace zen::battle
