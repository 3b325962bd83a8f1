#pragma once
#include <cstdint>
#include <string>

namespace zen {

// One row of a leaderboard list: the place shown, the name and the registered level.
struct RankingData {
  int32_t rank = 0;
  std::string name;
  int32_t score = 0;
};

}  // namespace zen
