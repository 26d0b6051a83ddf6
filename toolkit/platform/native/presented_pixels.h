// The copy of a window's pixels that a backend keeps, converted once to the
// layout native pixel buffers share (0xFFRRGGBB in a 32-bit word: Qt's
// RGB32, a 32-bit top-down DIB), so that the system can repaint any part of
// the window at any time without calling into the kit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "toolkit/base/types.h"
#include "toolkit/raster/surface.h"

namespace kit {

// The kit's colour (red in the low byte) as a native pixel (blue in the low
// byte, the top byte opaque; a DIB does not read it).
constexpr std::uint32_t ToNativePixel(Colour c) {
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

// A run of them, converted eight at a time through a local block: the
// block cannot overlap `to`, so the compiler vectorises the conversion
// without a run-time overlap check, which it does not make at -O2 (a plain
// loop stays at one pixel a step there).
inline void ToNativePixels(const Colour* from, std::size_t count, std::uint32_t* to) {
    constexpr std::size_t kBlock = 8;
    std::size_t k = 0;
    for (; k + kBlock <= count; k += kBlock) {
        std::uint32_t block[kBlock];
        for (std::size_t j = 0; j < kBlock; ++j) block[j] = ToNativePixel(from[k + j]);
        std::memcpy(to + k, block, sizeof block);
    }
    for (; k < count; ++k) to[k] = ToNativePixel(from[k]);
}

class PresentedPixels {
public:
    struct Update {
        PixelRect area;        // what changed and must reach the screen
        bool resized = false;  // the copy took a new size: all of it is new
    };

    // Converts the changed part of `pixels`, or all of it when their size
    // differs from the copy's.
    Update Take(const Surface& pixels, const PixelRect& changed);

    int Width() const { return width_; }
    int Height() const { return height_; }
    PixelRect Bounds() const { return {0, 0, width_, height_}; }
    // Rows lie end to end, Width() pixels apart; null when empty.
    const std::uint32_t* Data() const { return pixels_.empty() ? nullptr : pixels_.data(); }
    const std::uint32_t* Row(int y) const {
        return Data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    }

    // The parts of a client area of this size that the copy does not cover
    // (after a resize, before the kit presents again): the strip to the
    // right, full height, then the strip below.  Either may be empty.
    struct Uncovered {
        PixelRect right;
        PixelRect below;
    };
    Uncovered UncoveredIn(const PixelRect& client) const;

private:
    std::vector<std::uint32_t> pixels_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace kit
