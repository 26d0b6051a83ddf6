// The program's arithmetic rules: numbers passed to the kit are truncated
// toward zero, and a division by zero yields 0 instead of failing.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace kit {

// Truncates toward zero to a 32-bit integer.  Out-of-range values saturate
// and NaN reads as 0, so no caller can provoke undefined behaviour.
inline std::int32_t nInt(double value) {
    if (std::isnan(value)) return 0;
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    if (value <= lo) return std::numeric_limits<std::int32_t>::min();
    if (value >= hi) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

// Division that yields 0 when the divisor is 0.
inline double nDiv(double dividend, double divisor) {
    return divisor == 0 ? 0.0 : dividend / divisor;
}

// Integer division and remainder with the same rule; C++ truncates toward zero.
inline std::int64_t nIntDiv(std::int64_t dividend, std::int64_t divisor) {
    if (divisor == 0) return 0;
    if (divisor == -1) return dividend == std::numeric_limits<std::int64_t>::min() ? dividend : -dividend;
    return dividend / divisor;
}

inline std::int64_t nMod(std::int64_t dividend, std::int64_t divisor) {
    if (divisor == 0 || divisor == -1) return 0;
    return dividend % divisor;
}

}  // namespace kit
