#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/net/UrlCodec.h"

namespace zen::server {

// The figures of a registration that the leaderboard checks before it lists a score.
struct RankFigures {
  int64_t sid = 0;
  int64_t score = 0;
  int64_t check = 0;
  int64_t nowlv = 0;
  int64_t nowbt = 0;        // battles started in the run
  int64_t nowdead = 0;      // battles lost in the run
  int64_t nowusestpt = 0;   // status points spent in the run
  int64_t nowhp = 0, nowatk = 0, nowdef = 0, nowspeed = 0, nowluk = 0;
  int64_t sumplaytimes = 0;  // runs finished ever
  int64_t sumplaysum = 0;    // the consistency value
};

// The figures as a registration carries them; nullopt when one is missing or not a whole
// number (such a registration is kept flagged).
std::optional<RankFigures> readFigures(const UrlVariables& form);

// Why a registration is not listed, or nullopt when it may be: a check value or consistency
// value that does not follow the shared rules, a negative run count, a level outside what a
// run of the board can reach or other than the run's, battles that cannot have led there (too
// few for the level under the game's experience rules, more lost than fought, more than any
// run can fight), or more status points spent than the level gave, or base stats beyond what
// the spent points buy.
std::optional<std::string> registrationProblem(const RankFigures& f, int32_t hardmode);

// The most battles one run can start: far above what battle points and refunds allow.
constexpr int64_t kMaxRunBattles = 1000;
// Status points a level can give at most (4 plus 2 from accessories).
constexpr int64_t kMaxPointsPerLevel = 6;

}  // namespace zen::server
