#pragma once
#include <cstdint>
#include <string>

#include "core/ScoreCheck.h"
#include "platform/net/UrlCodec.h"
#include "services/RankingConsistency.h"

namespace zen::test {

// A leaderboard registration as a game that played its figures honestly sends it: the check
// value and the run counts agree with the rest. What a caller leaves out is a modest run's.
struct Registration {
  int64_t sid = 1;
  std::string name;
  int64_t score = 1;
  int32_t board = 0;
  int64_t battles = 30;
  int64_t dead = 0;
  int64_t usedPoints = 0;
  int64_t hp = 100;
  int64_t runs = 0;

  UrlVariables form() const {
    return {{"s_id", std::to_string(sid)},
            {"s_name", name},
            {"s_score", std::to_string(score)},
            {"s_check", std::to_string(ScoreCheck::checkValue(score, double(sid), board))},
            {"s_nowlv", std::to_string(score)},
            {"s_nowbt", std::to_string(battles)},
            {"s_nowdead", std::to_string(dead)},
            {"s_nowusestpt", std::to_string(usedPoints)},
            {"s_nowhp", std::to_string(hp)},
            {"s_nowatk", "10"},
            {"s_nowdef", "10"},
            {"s_nowspeed", "5"},
            {"s_nowluk", "1"},
            {"s_sumplaytimes", std::to_string(runs)},
            {"s_sumplaysum", std::to_string(RankingConsistency::expected(runs))}};
  }
};

}  // namespace zen::test
