#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace zen {

class Game;

// The name entry and the score registration: asks for the leaderboard name, keeps it in the
// save, and posts the score under a cover that shows until the one message of the outcome.
class RankingAndroidWrite {
 public:
  explicit RankingAndroidWrite(Game* ga);
  ~RankingAndroidWrite();
  RankingAndroidWrite(const RankingAndroidWrite&) = delete;
  RankingAndroidWrite& operator=(const RankingAndroidWrite&) = delete;

  // Frames between the name and the request, while the cover shows.
  static constexpr int32_t SendDelay = 30;

  void Android_AddScore(double score, int32_t check);

  double pendingScore() const { return score_; }
  bool coverShown() const { return cover_->parent() != nullptr; }
  // The board of the pending registration: 0 normal, 1 hard.
  int32_t board() const { return board_; }

 private:
  void nameEntry();
  void nameDone(const std::string& typed);
  void send();
  void finish(bool ok);

  Game* ga;
  std::shared_ptr<Sprite> cover_;
  double score_ = -1;
  int32_t check_ = -1;
  int32_t board_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zen
