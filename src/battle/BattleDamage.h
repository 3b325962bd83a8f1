#pragma once
#include <cstdint>

#include "battle/BattleChances.h"

namespace zen::battle {

// Critical levels 0 to 5: damage factor 1.75 + level / 5, player's sheet 5 + level.
inline constexpr int32_t kCriticalSheet0 = 5;
inline constexpr int32_t kHealSheet = 4;

// The low-HP bonuses by the displayed HP fill: nothing above a quarter, the most at a
// twentieth or less.
double lowHpCriticalBonus(double fill);
double lowHpComboBonus(double fill);

struct PlayerActionIn {
  double criKakuritu = 0;
  double fill = 1;              // displayed HP fill
  int32_t TurnEndCount = 0;
  int32_t TimesDamageCrihOn = 0;
  int32_t myatk = 0;
  double crihplusdamage = 1;
  int32_t enePoint = 0;
  bool hard = false;
  int32_t enehpm = 0;
};
struct Action {
  int32_t tdame = 0;
  bool crih = false;
  int32_t SkNum = 0;
};
Action playerAction(const PlayerActionIn& in, const Draw& draw);
// The enemy's guard against a hit, before the hit's spread.
int32_t enemyGuard(int32_t point, bool hard, int32_t damage, double draw);
// What passes a guard, cut by 12 % and spread.
int32_t spread(int32_t damage, int32_t guard, double draw1, double draw2);
// The least hit when a hit would do 0 or less.
int32_t minimumHit(int32_t targetMaxHp, double draw);

Action enemyAction(int32_t eneatk, int32_t mydef, int32_t myhpm, const Draw& draw);
// The enemy's base damage with its soft floors.
int32_t enemyBase(int32_t A, int32_t def);

// The player's HP after life steal on a hit of `damage`.
int32_t lifeSteal(int32_t hp, int32_t hpm, int32_t damage, bool small, bool large);
// The chance of surviving a fatal blow with this survival counter.
double survivalChance(int32_t counter);
// The player's HP after an enemy's hit; a fatal blow may leave 1 HP.
int32_t enemyHitLands(int32_t hp, int32_t damage, int32_t counter, const Draw& draw);
// Whether the player acts again.
bool comboRoll(double renzoKukakuritu, double fill, double draw);

}  // namespace zen::battle
