#pragma once
#include <cstdint>
#include <string_view>

namespace zen {

// Deterministic noise for the field's generated art and walls: the same name and position
// always give the same value, on every machine.
uint32_t fieldSeed(std::string_view name);
uint32_t fieldHash(int32_t x, int32_t y, uint32_t seed);
// Smooth value noise in [0, 1) over a unit lattice.
double valueNoise(double x, double y, uint32_t seed);

}  // namespace zen
