#pragma once
#include <string>

namespace zen {

// The device-facts text of the device-information extension: items of a key, one separator
// character, the value and a comma ("density:2.0,model:X,"). The number stored under key:
// the value runs from one character past the key's first occurrence up to the next comma.
// An empty value, a value with no comma after it, a missing key and an empty text read 0;
// a value that is no number reads NaN.
double deviceTextValue(const std::string& text, const std::string& key);

}  // namespace zen
