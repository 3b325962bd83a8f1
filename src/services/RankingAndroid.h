#pragma once
#include <cstdint>
#include <functional>
#include <memory>

namespace zen {

class Game;
class RankingAndroidRead;
class RankingAndroidWrite;

// Owns the writer, a reader per board and the board choice.
class RankingAndroid {
 public:
  explicit RankingAndroid(Game* ga);
  ~RankingAndroid();

  // Opens the name entry and at once clears both lists of the board of the run being
  // registered, so the next look at that board asks the server again.
  void AddScore(double score, int32_t check);
  // syu -1: the board choice; 0 the normal board; any other value the hard board.
  void Open(std::function<void()> endFunc, int32_t syu);

  RankingAndroidWrite& writer() { return *write_; }
  RankingAndroidRead& reader(int32_t board) { return board == 0 ? *read0_ : *read1_; }

 private:
  Game* ga;
  std::unique_ptr<RankingAndroidWrite> write_;
  std::unique_ptr<RankingAndroidRead> read0_, read1_;
  std::function<void()> endFunc_;
};

}  // namespace zen
