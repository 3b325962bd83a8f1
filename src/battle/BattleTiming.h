#pragma once
#include <cstdint>

#include "battle/BattleChances.h"

namespace zen::battle {

// The frame of an action on which its damage lands, for a sheet of n frames.
int32_t damageFrame(int32_t n);
// The combo number shows half-way to the hit of an extra attack (action counter c).
bool comboNumberDue(int32_t combo, int32_t c, int32_t dametiming);
// An action ends on the first frame its counter is 9 or more.
inline constexpr int32_t kActionEndFrame = 9;
inline bool actionEnds(int32_t c) { return c >= kActionEndFrame; }
// The booked heal: twelve frames, the HP full on its fourth (frame index 3).
inline constexpr int32_t kHealFrames = 12;
inline constexpr int32_t kHealLandsFrame = 3;

// What follows the end of an action: after the player's, a combo roll (drawn only while the
// enemy stands) or the enemy's turn, or the win; after the enemy's, the player's turn, the
// booked heal first, or the loss.
struct TurnEnd {
  int32_t mode = 3;       // 3 the next action, 6 the booked heal, 110 the win, 160 the loss
  int32_t whichTurn = 0;  // the side acting next
  bool comboUp = false;   // the player acts again: the combo count + 1
  bool comboReset = false;
  bool healTaken = false;  // the booking is used up
  bool save = false;       // the battle state is written
};
TurnEnd turnEnd(int32_t whichTurn, int32_t enehp, int32_t myhp, bool booked, double renzoKukakuritu, double fill,
                const Draw& draw);
// The mode a tap on a resumed battle goes to: the turn logic at once when the fight was
// already decided, so it enters that result again.
int32_t resumeMode(int32_t enehp, int32_t myhp);
// The intro's wipe width on frame f (0 to 7).
double introWipeWidth(int32_t f);
// The enemy's drop-in on intro frame f from y: its new y, and whether it has settled on 300.
struct DropIn {
  double y = 0;
  bool settled = false;
};
DropIn introEnemyStep(double y, int32_t f, double restY = 300);
// The first gauge row's width after intro frame f (from frame 8).
double introGaugeWidth(double width, int32_t f);
// The enemy's bobbing line.
double bobY(int32_t counter, double restY = 300);
// The paid full heal's cost.
int32_t healCost(int32_t gold, int32_t hpm);
// Whether the pause sells the heal: none booked yet, the gold covers the cost, and the player
// still stands (a heal bought after the fatal blow would be paid for a turn that never comes).
bool healForSale(int32_t cost, int32_t gold, bool booked, int32_t hp);

// The hit numbers' places, from the base point and the enemy picture's displayed size.
int32_t damageNumberX(int32_t x, double W, double draw);
int32_t damageNumberY(int32_t y, bool critical, double draw);
int32_t comboNumberX(double draw);
int32_t comboNumberY(double eneY, double H, double draw);

}  // namespace zen::battle
