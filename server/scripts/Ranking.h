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

// Registrations one player may make on one board in a minute from one address; more are
// answered 503.
constexpr int kRankWritesPerPlayerMinute = 10;

// The operator's side. Deletes the flagged registrations older than the moment given; returns
// how many went.
int64_t pruneFlaggedRegistrations(Database& db, int64_t beforeMs);
// Takes a player off a board's lists (every week and all time) and flags the player's
// registrations on it, so that none of them is listed again; returns the list rows removed.
int64_t removeRankedPlayer(Database& db, int32_t board, int64_t sid);
// A leaderboard name is kept to the entry's 10 characters once cleaned.
constexpr size_t kRankNameUnits = 10;

}  // namespace zen::server
