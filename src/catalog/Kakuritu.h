#pragma once
#include <cstdint>
#include <vector>

namespace zen {

// The game's weighted pick over integer weights w0..w(n-1) with total W: draws
// k = int(W * u + 0.5) from the uniform source and returns the first index whose running sum
// reaches k. The rounding gives the first index (w0 + 0.5)/W, the last (w(n-1) - 0.5)/W; a
// zero weight is never picked except at index 0. An empty list gives 0.
int32_t kakuritu(const std::vector<int32_t>& weights);

}  // namespace zen
