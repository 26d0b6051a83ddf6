// Reads a fuzzer's input bytes as the values a target needs.  Once the bytes
// run out every read gives 0, so any input, the empty one included, decodes
// to something.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

namespace fuzz {

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool Empty() const { return pos_ >= size_; }
    // For reading the same values twice.
    std::size_t Position() const { return pos_; }
    void Rewind(std::size_t position) { pos_ = position; }

    std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }

    std::uint16_t U16() { return static_cast<std::uint16_t>(Byte() | (Byte() << 8)); }

    std::uint32_t U32() { return static_cast<std::uint32_t>(U16()) | (static_cast<std::uint32_t>(U16()) << 16); }

    // A whole number in [lo, hi].
    std::int64_t Range(std::int64_t lo, std::int64_t hi) {
        const std::uint64_t span = static_cast<std::uint64_t>(hi - lo) + 1;
        const std::uint64_t raw = span <= 256 ? Byte() : span <= 65536 ? U16() : U32();
        return lo + static_cast<std::int64_t>(raw % span);
    }

    bool Flag() { return Byte() & 1; }

    // A number the way a hostile caller would pass one: mostly near
    // `around` (the size of what is drawn on), sometimes at the edges of the
    // 16- and 32-bit ranges, fractional, enormous, infinite or NaN.
    double Number(double around) {
        switch (Byte() % 16) {
            case 0: return std::numeric_limits<double>::quiet_NaN();
            case 1: return Byte() & 1 ? std::numeric_limits<double>::infinity()
                                      : -std::numeric_limits<double>::infinity();
            case 2: {
                static constexpr double kEdges[] = {65535, 65536, -65536, 32767, -32768, 2147483647.0,
                                                    -2147483648.0, 4294967296.0, 1e300, -1e300, 1e-300, -0.0};
                return kEdges[Byte() % (sizeof kEdges / sizeof kEdges[0])];
            }
            case 3: return static_cast<std::int32_t>(U32());
            case 4: return static_cast<std::int16_t>(U16());
            case 5: {
                double raw;
                const std::uint64_t bits = static_cast<std::uint64_t>(U32()) | (std::uint64_t{U32()} << 32);
                std::memcpy(&raw, &bits, sizeof raw);
                return raw;
            }
            case 6: return Range(-16, 16) + Byte() / 256.0;
            default: return Range(-16, static_cast<std::int64_t>(around) + 16) + (Byte() % 4) / 4.0;
        }
    }

    // A fraction of a segment array: mostly ordinary shares, sometimes zero,
    // negative, above 1, or any of the numbers above.
    double Fraction() {
        switch (Byte() % 8) {
            case 0: return Number(1);
            case 1: return 0;
            case 2: return -Byte() / 100.0;
            case 3: return 1 + Byte() / 50.0;
            default: return Byte() / 255.0;
        }
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

}  // namespace fuzz
