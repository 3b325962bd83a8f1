#pragma once

namespace zen {

class Game;

// The online leaderboard service. Until the leaderboard screens exist the hub only keeps it.
class Ranking {
 public:
  explicit Ranking(Game* ga) : ga(ga) {}
  Game* ga;
};

}  // namespace zen
