// The rasteriser's integer division: ceilings, and floor divisions of
// products that need all 64 bits of magnitude plus a sign.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "toolkit/base/arith.h"

namespace kit {
namespace {

constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
// The largest difference of two 32-bit coordinates.
constexpr std::int64_t kSpan = (std::int64_t{1} << 32) - 1;

TEST(CeilDiv, RoundsUpOnBothSidesOfZero) {
    struct Case {
        std::int64_t dividend, divisor, ceiling;
    };
    const Case cases[] = {{7, 2, 4},   {-7, 2, -3},       {6, 3, 2},        {0, 5, 0},         {1, 5, 1},
                          {-1, 5, 0},  {-5, 5, -1},       {kMax64, 1, kMax64}, {kMin64, 1, kMin64}, {kMax64, 2, kMax64 / 2 + 1},
                          {kMin64, kMax64, -1}, {kMax64, kMax64, 1}, {3, 2, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(CeilDiv(c.dividend, c.divisor), c.ceiling) << c.dividend << " / " << c.divisor;
}

TEST(FloorDivProduct, KnownQuotientsAndRemainders) {
    struct Case {
        std::int64_t a, b, divisor;
        FloorDivision expected;
    };
    const Case cases[] = {
        {7, 1, 2, {3, 1}},
        {-7, 1, 2, {-4, 1}},
        {7, -1, 2, {-4, 1}},
        {-7, -1, 2, {3, 1}},
        {0, -5, 3, {0, 0}},
        {-6, 1, 3, {-2, 0}},
        {kSpan, kSpan, kSpan, {kSpan, 0}},
        // Magnitudes past 2^63, where a signed 64-bit product wraps.
        {-kSpan, kSpan, 2, {-9223372032559808513, 1}},
        {kSpan, -(kSpan - 1), kSpan - 2, {-4294967297, 4294967291}},
        {4'000'000'000, -4'000'000'000, 3, {-5333333333333333334, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FloorDivProduct(c.a, c.b, c.divisor), c.expected) << c.a << " * " << c.b << " / " << c.divisor;
        EXPECT_EQ(CeilDivProduct(c.a, c.b, c.divisor), c.expected.quotient + (c.expected.remainder != 0 ? 1 : 0))
            << c.a << " * " << c.b << " / " << c.divisor;
    }
}

// Whether quotient * divisor + remainder is a * b exactly, checked without a
// wider integer: the two agree modulo 2^64 (unsigned arithmetic wraps) and
// lie within 2^62 of each other in floating point, whose error here is a few
// thousand.  Both are below 2^65 in magnitude, so they are equal.
::testing::AssertionResult IsExact(std::int64_t a, std::int64_t b, std::int64_t divisor, FloorDivision f) {
    const auto u = [](std::int64_t v) { return static_cast<std::uint64_t>(v); };
    const bool sameModulo = u(f.quotient) * u(divisor) + u(f.remainder) == u(a) * u(b);
    const double gap = double(f.quotient) * double(divisor) + double(f.remainder) - double(a) * double(b);
    const bool inRange = f.remainder >= 0 && f.remainder < divisor;
    if (sameModulo && std::abs(gap) < 0x1p62 && inRange) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " * " << b << " / " << divisor << " gave quotient " << f.quotient
                                         << ", remainder " << f.remainder;
}

// The ranges the rasteriser's callers produce (32-bit coordinates: factors
// and divisors up to 2^32 - 1, the first factor below the divisor), their
// ends, and any factors whose quotient fits 64 bits.
TEST(FloorDivProduct, ExactOverTheRangesTheRasteriserUses) {
    std::mt19937_64 rng(20261225);
    const auto pick = [&](std::int64_t lo, std::int64_t hi) {
        return std::uniform_int_distribution<std::int64_t>(lo, hi)(rng);
    };
    const std::int64_t ends[] = {-kSpan, -kSpan + 1, -1, 0, 1, kSpan - 1, kSpan};
    for (std::int64_t a : ends)
        for (std::int64_t b : ends)
            for (std::int64_t d : {std::int64_t{1}, std::int64_t{2}, std::int64_t{3}, kSpan - 1, kSpan})
                if (std::abs(double(a) * double(b) / double(d)) < 0x1p62) {  // the quotient fits
                    ASSERT_TRUE(IsExact(a, b, d, FloorDivProduct(a, b, d)));
                }
    for (int n = 0; n < 200'000; ++n) {
        const std::int64_t d = n % 2 ? pick(1, kSpan) : pick(1, 1 << 12);
        const std::int64_t a = pick(0, d - 1), b = pick(-kSpan, kSpan);
        ASSERT_TRUE(IsExact(a, b, d, FloorDivProduct(a, b, d)));
        const std::int64_t x = pick(-kSpan, kSpan), y = pick(-kSpan, kSpan), e = pick(2, kMax64);
        ASSERT_TRUE(IsExact(x, y, e, FloorDivProduct(x, y, e)));
    }
}

}  // namespace
}  // namespace kit
