#pragma once
#include <string>

namespace zen::server {

// The house pages built into the server, shown while the operator gives no folder of pages:
// the game's own leaderboard, as a banner ("32050") and a rectangle ("300250"); the icon strip
// gets the empty page.
std::string houseAdPage(const std::string& kind, bool japanese);
// Where a tap on either leads: the leaderboard and how to climb it.
std::string houseLeaderboardPage(bool japanese);

}  // namespace zen::server
