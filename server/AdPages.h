#pragma once
#include <string>

namespace zen::server {

// The house pages built into the server, shown while the operator gives no folder of pages.
// They advertise the game's own leaderboard: a banner ("32050"), a rectangle ("300250") and
// icons ("icon": a strip of one or two 80-pixel squares), in the game's languages (ja, en,
// zh-TW, zh-CN, ko, es, id; English for any other). Their links lead to the leaderboard
// page below, which the game hands to the browser; nothing else is linked.
std::string houseAdPage(const std::string& kind, const std::string& language);
// Where a tap on any of them leads: how the leaderboard works, in the page's language.
std::string houseLeaderboardPage(const std::string& language);
// Japanese or English, for a caller that knows only whether the language is Japanese.
inline std::string houseLeaderboardPage(bool japanese) { return houseLeaderboardPage(std::string(japanese ? "ja" : "en")); }
// A string literal would take the bool overload: name the language as a std::string.
std::string houseLeaderboardPage(const char*) = delete;

}  // namespace zen::server
