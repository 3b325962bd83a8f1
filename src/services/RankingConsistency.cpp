/*
 * Computes the sum of the kept run counts, directly and from N alone.
 */
#include "services/RankingConsistency.h"

#include <algorithm>

namespace zen {

int64_t RankingConsistency::sumplaysum(const std::vector<int32_t>& v) {
  int64_t s = 0;
  for (std::size_t i = 0; i < v.size() && i < std::size_t(Kept); ++i) s += v[i];
  return s;
}

int64_t RankingConsistency::expected(int64_t n) {
  if (n <= 0) return 0;
  // For n = 60 the counts run from 11 to 60: (11 + 60) * 50 / 2 = 1775.
  const int64_t low = std::max<int64_t>(1, n - Kept + 1);
  return (low + n) * (n - low + 1) / 2;
}

}  // namespace zen
