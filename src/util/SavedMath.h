#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace gf {

// Arithmetic on amounts that may come straight from the save, which anyone can edit: results are held
// in the 32-bit range instead of wrapping, which would be undefined.

// The nearest 32-bit value.
constexpr std::int32_t saturate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

constexpr std::int32_t saturatingAdd(std::int32_t a, std::int64_t b) {
    return saturate(std::int64_t{a} + b);
}

// A clamp that tolerates a reversed range (max below min), as std::clamp does not: below min gives min,
// else above max gives max.
template <class T>
constexpr T clampTolerant(T value, T min, T max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

}  // namespace gf
