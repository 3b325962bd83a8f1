/*
 * Decides whether a leaderboard registration may be listed. readFigures turns the form's text into
 * bounded whole numbers, and registrationProblem tests those against each other and the game's
 * limits, relying on that bound. Neither touches the database: rankWriteScript stores the outcome
 * with the row and lists only a registration without a problem.
 */
#include "scripts/RankingCheck.h"

#include <charconv>

#include "core/ScoreCheck.h"
#include "scripts/RankingReach.h"
#include "services/RankingConsistency.h"

namespace zen::server {
namespace {

// Below 2^53, so a player id converts to double exactly for the check value.
constexpr int64_t kFigureMax = 1000000000000000;  // 10^15

std::optional<int64_t> whole(const UrlVariables& form, const char* name) {
  auto v = form.get(name);
  if (!v || v->empty() || v->size() > 20) return std::nullopt;
  const char* b = v->data();
  const char* e = v->data() + v->size();
  // from_chars takes a minus sign but no plus, so a leading plus is skipped here.
  if (*b == '+') ++b;
  int64_t out = 0;
  auto [p, ec] = std::from_chars(b, e, out);
  // p != e refuses trailing text: "12.5" stops at the point and gives nullopt.
  if (b == e || ec != std::errc() || p != e) return std::nullopt;
  // Nothing the game counts comes near this; bounding here keeps the checks' sums in range.
  if (out > kFigureMax || out < -kFigureMax) return std::nullopt;
  return out;
}

}  // namespace

std::optional<RankFigures> readFigures(const UrlVariables& form) {
  RankFigures f;
  struct Field {
    const char* name;
    int64_t* into;
  };
  const Field fields[] = {{"s_id", &f.sid},           {"s_score", &f.score},         {"s_check", &f.check},
                          {"s_nowlv", &f.nowlv},       {"s_nowbt", &f.nowbt},         {"s_nowdead", &f.nowdead},
                          {"s_nowusestpt", &f.nowusestpt}, {"s_nowhp", &f.nowhp},     {"s_nowatk", &f.nowatk},
                          {"s_nowdef", &f.nowdef},     {"s_nowspeed", &f.nowspeed},   {"s_nowluk", &f.nowluk},
                          {"s_sumplaytimes", &f.sumplaytimes}, {"s_sumplaysum", &f.sumplaysum}};
  for (const auto& fd : fields) {
    auto v = whole(form, fd.name);
    if (!v) return std::nullopt;
    *fd.into = *v;
  }
  return f;
}

// The first failing test names the reason.
std::optional<std::string> registrationProblem(const RankFigures& f, int32_t hardmode) {
  if (f.check != ScoreCheck::checkValue(f.score, double(f.sid), hardmode)) return "check value";
  if (f.sumplaysum != RankingConsistency::expected(f.sumplaytimes)) return "consistency value";
  if (f.sumplaytimes < 0) return "counts";
  if (f.score < 1 || f.score > ScoreCheck::maxLevel(hardmode) || f.score != f.nowlv) return "level";
  // With no battles only level 1 is reachable.
  if (f.nowbt < 0 || f.nowbt > kMaxRunBattles || f.nowdead < 0 || f.nowdead > f.nowbt ||
      f.score > maxReachableLevel(f.nowbt, hardmode))
    return "battles against level";
  // Level 1 allows no points, level 3 at most 6 * 2 = 12.
  if (f.nowusestpt < 0 || f.nowusestpt > kMaxPointsPerLevel * (f.score - 1)) return "status points against level";
  // Base stats grow only by allotted points: each point gives 5 HP, 3 ATK, 3 DEF, 2 AGI or
  // 1 LUC over a run's start (100, 10, 10, 5, 1). In thirtieths of a point, to stay whole.
  if (f.nowhp < 100 || f.nowatk < 10 || f.nowdef < 10 || f.nowspeed < 5 || f.nowluk < 1) return "stats against level";
  // HP 110 and ATK 13 with the rest at the start need 60 + 30 = 90 thirtieths, so at least 3
  // points spent.
  const int64_t need = 6 * (f.nowhp - 100) + 10 * (f.nowatk - 10) + 10 * (f.nowdef - 10) + 15 * (f.nowspeed - 5) +
                       30 * (f.nowluk - 1);
  if (need > 30 * f.nowusestpt) return "stats against level";
  return std::nullopt;
}

}  // namespace zen::server
