/*
 * Lower-cases a copy of the string and looks for known software renderer names anywhere in it, so
 * surrounding version text does not matter.
 */
#include "platform/app/SoftwareGl.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace zen {

bool isSoftwareGl(std::string_view glRenderer) {
  std::string s(glRenderer);
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  for (const char* name : {"llvmpipe", "softpipe", "software rasterizer", "swrast", "lavapipe"})
    if (s.find(name) != std::string::npos) return true;
  return false;
}

}  // namespace zen
