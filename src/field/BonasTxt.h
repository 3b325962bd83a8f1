#pragma once
#include <string>
#include <vector>

namespace zen {

// The display names of the 17 zone-bonus kinds, by kind, in the current language.
std::vector<std::string> makeBonasTxt();

}  // namespace zen
