#pragma once
#include <cstdint>

namespace zen::server {

// The most experience one battle can give under the game's own battle rules: the richest
// enemy of the catalogue at the highest suitable level of the world, in the mode's scaling,
// with the best zone bonus and six of the best experience gems. No run gets this much from
// every battle; the bound only has to be one that no battle passes.
double maxBattleExp(int32_t hardmode);

// The highest level a run can stand at after `battles` battles: every one of them giving
// maxBattleExp, spent on the game's experience table from level 1.
int64_t maxReachableLevel(int64_t battles, int32_t hardmode);

}  // namespace zen::server
