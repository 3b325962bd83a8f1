/*
 * Walks the running sum of the weights until it reaches a randomly drawn threshold, and traces an
 * error for an empty list.
 */
#include "catalog/Kakuritu.h"

#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/base/Trace.h"

namespace zen {

int32_t kakuritu(const std::vector<int32_t>& weights) {
  if (weights.empty()) {
    Trace::line("エラー:kakuritu(),重みがない");
    return 0;
  }
  double total = 0;
  for (int32_t w : weights) total += w;
  // Weights {2, 3} with a draw of 0.5 give k = 3: the sum 2 falls short, 5 reaches it, so the
  // result is index 1.
  const int32_t k = toInt(total * Random::next() + 0.5);
  double sum = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    sum += weights[i];
    if (sum >= k) return int32_t(i);
  }
  // Only reachable with negative weights, which no table holds.
  return int32_t(weights.size() - 1);
}

}  // namespace zen
