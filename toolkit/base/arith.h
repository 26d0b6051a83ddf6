// The program's arithmetic rules: numbers passed to the kit are truncated
// toward zero, and a division by zero yields 0 instead of failing.  Below
// them, the exact integer division the rasteriser's pixel rules need.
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

// The rasteriser's exact integer division, for a divisor above 0.

// ceil(dividend / divisor).  C++ truncates toward zero, which is the
// ceiling already when the quotient is negative.
constexpr std::int64_t CeilDiv(std::int64_t dividend, std::int64_t divisor) {
    return dividend / divisor + (dividend % divisor > 0 ? 1 : 0);
}

// a * b = quotient * divisor + remainder with 0 <= remainder < divisor.
struct FloorDivision {
    std::int64_t quotient = 0;
    std::int64_t remainder = 0;
    bool operator==(const FloorDivision&) const = default;
};

// The floor division of a product that may need 64 bits of magnitude plus a
// sign, as the product of two 32-bit coordinate differences does.  Exact
// whenever |a| * |b| < 2^64 and the quotient fits 64 bits: the magnitude is
// worked out in unsigned 64-bit arithmetic, the sign put back after.
constexpr FloorDivision FloorDivProduct(std::int64_t a, std::int64_t b, std::int64_t divisor) {
    const auto magnitude = [](std::int64_t v) {
        return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    };
    const std::uint64_t product = magnitude(a) * magnitude(b);
    const auto d = static_cast<std::uint64_t>(divisor);
    const auto quotient = static_cast<std::int64_t>(product / d);
    const std::uint64_t remainder = product % d;
    if ((a < 0) == (b < 0)) return {quotient, static_cast<std::int64_t>(remainder)};
    // -(q d + r) = -(q + 1) d + (d - r)
    if (remainder == 0) return {-quotient, 0};
    return {-quotient - 1, static_cast<std::int64_t>(d - remainder)};
}

// ceil(a * b / divisor), under the same terms as FloorDivProduct.
constexpr std::int64_t CeilDivProduct(std::int64_t a, std::int64_t b, std::int64_t divisor) {
    const FloorDivision f = FloorDivProduct(a, b, divisor);
    return f.quotient + (f.remainder != 0 ? 1 : 0);
}

}  // namespace kit
