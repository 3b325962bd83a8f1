#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "services/RankingDataGroup.h"

namespace zen {

class Game;
class RankingWin;
struct HttpReply;

// One board's side of the leaderboard: its weekly and all-time lists, the page requests that
// fill them, and the board's window.
class RankingAndroidRead {
 public:
  // board 0 normal, 1 hard.
  RankingAndroidRead(Game* ga, int32_t board);
  ~RankingAndroidRead();
  RankingAndroidRead(const RankingAndroidRead&) = delete;
  RankingAndroidRead& operator=(const RankingAndroidRead&) = delete;

  void Android_Open(std::function<void()> endFunc);
  // Sends the page request of the window's selected list after `deley` frames; `func` gets
  // true when the request failed.
  void RanReadStart(int32_t deley, std::function<void(bool)> func);
  void deleteData();

  RankingDataGroup& group(int32_t weekAll) { return weekAll == 0 ? week : all; }
  const std::shared_ptr<RankingWin>& win() const { return win_; }
  std::string script(int32_t weekAll) const;
  int32_t board() const { return board_; }

  RankingDataGroup week, all;

  // How long a leaderboard request may take before it ends as a failure: a server that
  // never answers must not hold the window's overlay (and so its CLOSE) for ever.
  static double requestTimeoutSeconds;

  // A reply is a failure when no reply came, or its status is not 2xx, or it does not read as
  // URL-encoded variables.
  static bool failed(const HttpReply& reply, bool needVariables);

 private:
  void ReadDataStart();

  Game* ga;
  int32_t board_;
  std::shared_ptr<RankingWin> win_;
  std::function<void(bool)> func_;
  bool busy_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zen
