/*
 * Forwards both leaderboard calls to the RankingAndroid it owns.
 */
#include "services/Ranking.h"

#include "services/RankingAndroid.h"

namespace zen {

Ranking::Ranking(Game* g) : ga(g), android_(std::make_unique<RankingAndroid>(g)) {}
// Defined here because unique_ptr needs the complete RankingAndroid to delete it.
Ranking::~Ranking() = default;

void Ranking::AddScore(int32_t score, int32_t check) { android_->AddScore(score, check); }
void Ranking::Open(std::function<void()> endFunc, int32_t syu) { android_->Open(std::move(endFunc), syu); }

}  // namespace zen
