#include "services/DeviceText.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace zen {

namespace {

// A text read as a number the way the phone runtime reads it: surrounding white space is
// ignored, nothing but white space is 0, anything that is not wholly a decimal number is NaN.
double readNumber(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  if (b == e) return 0;
  const std::string t = s.substr(b, e - b);
  for (char c : t)
    if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '+' && c != 'e' && c != 'E')
      return std::numeric_limits<double>::quiet_NaN();
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  if (end != t.c_str() + t.size()) return std::numeric_limits<double>::quiet_NaN();
  return v;
}

}  // namespace

double deviceTextValue(const std::string& text, const std::string& key) {
  if (text.empty() || key.empty()) return 0;
  const std::size_t at = text.find(key);
  if (at == std::string::npos) return 0;
  const std::size_t start = at + key.size() + 1;  // past the separator
  if (start > text.size()) return 0;
  const std::size_t comma = text.find(',', start);
  if (comma == std::string::npos) return 0;
  return readNumber(text.substr(start, comma - start));
}

}  // namespace zen
