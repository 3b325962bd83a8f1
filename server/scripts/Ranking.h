#pragma once
#include <cstdint>
#include <string>

#include "Script.h"

namespace zen::server {

// The leaderboard: per board (0 normal "S1", 1 hard "S2") a registration script and a weekly
// and an all-time list. Each list keeps one row per player, the best score the player
// registered in it, ordered by score (highest first), then by the earlier registration of that
// score, then by player id. Every registration is kept; one that fails the checks is kept
// flagged and never listed, and is answered like any other.
ScriptRoute rankWriteScript(int32_t board);
ScriptRoute rankReadScript(int32_t board, bool week);

// The weekly lists begin on Mondays at 00:00 UTC: the day number (days since 1970-01-01) of
// the Monday that starts the week holding this moment.
int64_t rankWeekStart(int64_t nowMs);

// Registrations one player may make on one board in a minute; more are answered 503.
constexpr int kRankWritesPerPlayerMinute = 10;
// A leaderboard name is kept to the entry's 10 characters once cleaned.
constexpr size_t kRankNameUnits = 10;

}  // namespace zen::server
