#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace zen {

// Leaderboard names as both the game and the game server treat them.
class RankingName {
 public:
  // What the name entry takes: 10 characters.
  static constexpr std::size_t EntryLimit = 10;

  // The name entry's rule: every "#", "%" and "&" removed, nothing else touched.
  static std::string stripEntry(std::string_view typed);

  // A name as it may be stored and drawn: ill-formed UTF-8 replaced; control and format
  // characters (direction controls, zero widths, tags), variation selectors, noncharacters,
  // blank fillers and terminal escapes removed; at most two combining marks kept on a letter;
  // then cut to maxUnits 16-bit units without splitting a pair.
  static std::string clean(std::string_view raw, std::size_t maxUnits);
};

}  // namespace zen
