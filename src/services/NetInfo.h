#pragma once

namespace zen {

class Game;

// Notices pushed by the game server. Until the notices exist the hub only keeps it.
class NetInfo {
 public:
  explicit NetInfo(Game* ga) : ga(ga) {}
  Game* ga;
};

}  // namespace zen
