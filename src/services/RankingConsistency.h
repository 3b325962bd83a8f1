#pragma once
#include <cstdint>
#include <vector>

namespace zen {

// The consistency value of a registration, shared by the game and the game server. The record
// keeps the last 50 finished-run counts newest first (N, N-1, ..., 0 where none), so while the
// save is untouched their sum follows from the finished-run count N alone; a save edited in
// one of the two no longer agrees.
class RankingConsistency {
 public:
  static constexpr int32_t Kept = 50;
  // What the game sends: the sum of the kept counts.
  static int64_t sumplaysum(const std::vector<int32_t>& gameovercountV);
  // What the server expects for N finished runs.
  static int64_t expected(int64_t gameovercount);
};

}  // namespace zen
