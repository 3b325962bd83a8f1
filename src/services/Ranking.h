#pragma once
#include <cstdint>
#include <functional>
#include <memory>

namespace zen {

class Game;
class RankingAndroid;

// The online leaderboard as the game's screens reach it through the hub: registering a run's
// level, and opening a board's window.
class Ranking {
 public:
  explicit Ranking(Game* ga);
  ~Ranking();

  void AddScore(int32_t score, int32_t check);
  // syu -1 lets the player choose the board; 0 normal, any other value hard.
  void Open(std::function<void()> endFunc = nullptr, int32_t syu = -1);

  Game* ga;
  RankingAndroid& android() { return *android_; }

 private:
  std::unique_ptr<RankingAndroid> android_;
};

}  // namespace zen
