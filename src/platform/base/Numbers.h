#pragma once
#include <cstdint>
#include <string>

namespace zen {

// Stores a real value into a 32-bit integer field: truncates toward zero and saturates,
// NaN gives 0. A plain cast of an out-of-range double is undefined behaviour in C++.
int32_t toInt(double v);

// Adds to a 32-bit counter or amount, holding it at the int limits instead of wrapping
// (signed overflow is undefined behaviour in C++).
void addSaturating(int32_t& field, double v);

// Unsigned counterpart for colours and masks: truncates, wraps like a 32-bit store.
uint32_t toUint(double v);

// Whole numbers held in doubles (experience, levels) as plain decimal: no exponent, no ".0".
// Fractions are printed with the shortest form that reads back as the same double.
std::string formatNumber(double v);

}  // namespace zen
