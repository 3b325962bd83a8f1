#include "scripts/RankingReach.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "catalog/EneTables.h"
#include "catalog/ItemData_rows.h"
#include "core/GData.h"
#include "core/GameVar.h"
#include "field/StageMapVar_world.h"

namespace zen::server {
namespace {

constexpr int32_t kAccessorySlots = 6;
constexpr int32_t kExpGem = 60;            // the accessory effect that adds to the EXP factor
constexpr double kBestBonusFactor = 2;     // the richest zone bonus doubles the EXP
constexpr double kHardFactor = 10 * 2;     // hard runs: ten times, twice more below boss 32

int32_t highestSuitableLevel() {
  int32_t top = 0;
  for (const auto& block : worldBlockRows())
    for (const auto& zone : block.zones) top = std::max(top, zone[0]);
  for (const auto& zone : latticeZoneRecords()) top = std::max(top, zone[0]);
  return top;
}

double bestExpFactor() {
  int32_t best = 0;
  for (const auto& row : item_rows::accessories())
    if (row.t1 == kExpGem) best = std::max(best, row.t2);
  return 1 + kAccessorySlots * best / 100.0;
}

// Experience from level 1 to level `level`, never more than the game asks (for the table's
// formula part each level's floor is taken as one below the exact value).
class ExpTotals {
 public:
  ExpTotals() {
    GameVar ga;
    ga.OneExpTableSet();
    totals_.assign(GameVar::ExpTableSize + 1, 0.0);
    for (int32_t l = 1; l < GameVar::ExpTableSize; ++l) totals_[l + 1] = totals_[l] + ga.OneExpTableFunc(l);
  }
  double toLevel(int64_t level) const {
    if (level <= 1) return 0;
    if (level <= GameVar::ExpTableSize) return totals_[size_t(level)];
    // The levels from the table's end a = ExpTableSize to level - 1, each
    // floor(l (0.0022385 l + 6.35)) >= l (0.0022385 l + 6.35) - 1.
    auto squares = [](double n) { return n * (n + 1) * (2 * n + 1) / 6; };
    auto sums = [](double n) { return n * (n + 1) / 2; };
    const double a = GameVar::ExpTableSize, b = double(level - 1);
    return totals_.back() + 0.0022385 * (squares(b) - squares(a - 1)) + 6.35 * (sums(b) - sums(a - 1)) - (b - a + 1);
  }

 private:
  std::vector<double> totals_;
};

const ExpTotals& expTotals() {
  static const ExpTotals totals;
  return totals;
}

}  // namespace

double maxBattleExp(int32_t hardmode) {
  static const double normal = [] {
    GameVar ga;
    ga.OneExpTableSet();
    const double topLevelExp = ga.OneExpTableFunc(highestSuitableLevel());
    double best = 0;
    const EneZoneTable& zones = eneZoneTable();
    for (const EneRowGroup& g : zones.groups)
      for (const EneRow& r : g.rows)
        best = std::max(best, g.tekiseiLvBai == -2 ? r.pEXP : topLevelExp * g.tekiseiLvBai * (1 + r.pEXP / 50));
    for (const EneSpecial& s : eneSpecialTable()) best = std::max(best, s.row.pEXP);
    for (const EneMapBoss& b : eneMapBossTable()) best = std::max(best, b.row.pEXP);
    return best * kBestBonusFactor * bestExpFactor();
  }();
  return hardmode == 1 ? normal * kHardFactor : normal;
}

int64_t maxReachableLevel(int64_t battles, int32_t hardmode) {
  if (battles <= 0) return 1;
  const double exp = maxBattleExp(hardmode) * double(battles);
  const int64_t cap = hardmode == 1 ? int64_t(GData::MaxLvHard) + 1 : int64_t(GData::MaxLvNormal) + 1;
  int64_t lo = 1, hi = cap;  // lo is reachable; find the last level whose total is within exp
  if (expTotals().toLevel(hi) <= exp) return hi;
  while (hi - lo > 1) {
    const int64_t mid = lo + (hi - lo) / 2;
    (expTotals().toLevel(mid) <= exp ? lo : hi) = mid;
  }
  return lo;
}

}  // namespace zen::server
