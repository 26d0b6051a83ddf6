// A window's scale, as Win32 gives it: dots per inch, 96 being one device
// pixel per client pixel.  Lengths go from client to device pixels as a
// DPI-aware Win32 program scales them, with MulDiv.
#pragma once

#include <cstdint>

#include "toolkit/base/types.h"

namespace kit {

inline constexpr int kDefaultDpi = 96;  // USER_DEFAULT_SCREEN_DPI

// number * numerator / denominator, rounded to the nearest, halves away
// from zero, through 64 bits; -1 when the denominator is 0 or the result
// does not fit, as Win32's MulDiv answers.
constexpr int MulDiv(int number, int numerator, int denominator) {
    if (denominator == 0) return -1;
    std::int64_t product = std::int64_t(number) * numerator;
    std::int64_t d = denominator;
    if (d < 0) {
        product = -product;
        d = -d;
    }
    const std::int64_t half = d / 2;
    const std::int64_t q = product >= 0 ? (product + half) / d : -((-product + half) / d);
    return q < INT32_MIN || q > INT32_MAX ? -1 : static_cast<int>(q);
}

// A client length at `dpi`.
constexpr int ToDevice(int length, int dpi) { return dpi == kDefaultDpi ? length : MulDiv(length, dpi, kDefaultDpi); }
// A device length at `dpi` in client pixels, rounded as MulDiv rounds.
constexpr int ToClient(int length, int dpi) { return MulDiv(length, kDefaultDpi, dpi); }

// floor(a / b) and ceil(a / b) for b > 0.
constexpr std::int64_t FloorOver(std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
constexpr std::int64_t CeilOver(std::int64_t a, std::int64_t b) { return a >= 0 ? (a + b - 1) / b : -(-a / b); }

// The client pixel a device pixel lies in, at `dpi`.
constexpr int ClientPixelOf(int device, int dpi) {
    return static_cast<int>(FloorOver(std::int64_t(device) * kDefaultDpi, dpi));
}

// The pixels of the other kind that a rectangle touches, its edges scaled
// by numerator / denominator outward.
inline PixelRect CoverScaled(const PixelRect& r, int numerator, int denominator) {
    const auto down = [=](int v) { return PixelRect::Clamp(FloorOver(std::int64_t(v) * numerator, denominator)); };
    const auto up = [=](int v) { return PixelRect::Clamp(CeilOver(std::int64_t(v) * numerator, denominator)); };
    return {down(r.left), down(r.top), up(r.right), up(r.bottom)};
}

// The device pixels a client rectangle touches.
inline PixelRect DeviceCover(const PixelRect& r, int dpi) {
    return dpi == kDefaultDpi || dpi <= 0 ? r : CoverScaled(r, dpi, kDefaultDpi);
}

// The client pixels a device rectangle touches, the other way round.
inline PixelRect ClientCover(const PixelRect& r, int dpi) {
    return dpi == kDefaultDpi || dpi <= 0 ? r : CoverScaled(r, kDefaultDpi, dpi);
}

}  // namespace kit
