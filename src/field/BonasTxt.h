#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zen {

// The display names of the 17 zone-bonus kinds, by kind, in the given language number
// (0 Japanese, 1 English, 2 and 3 Chinese, 4 Korean, 5 Spanish, 6 Indonesian).
std::vector<std::string> makeBonasTxt(int32_t language);

}  // namespace zen
