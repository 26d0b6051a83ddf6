// What the rasteriser draws on: a surface seen through a device origin and a
// clip region.  Coordinates inside the rasteriser are 64-bit so that any
// pair of 32-bit arguments, and their differences, are representable.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "toolkit/raster/region.h"
#include "toolkit/raster/surface.h"

namespace kit::raster {

// Half-open box in device pixels.
struct Box {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;

    bool Empty() const { return right <= left || bottom <= top; }
    Box Intersect(const Box& o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
                std::min(bottom, o.bottom)};
    }
};

struct Target {
    Surface* surface = nullptr;
    std::int64_t originX = 0;  // surface position of device (0, 0)
    std::int64_t originY = 0;
    const Region* clip = nullptr;  // in surface pixels

    // Caller guarantees (x, y) lies in one of the boxes ForEachClipBox gave.
    void Put(std::int64_t x, std::int64_t y, Colour c) const {
        surface->At(static_cast<int>(x + originX), static_cast<int>(y + originY)) = c;
    }
    Colour Get(std::int64_t x, std::int64_t y) const {
        return surface->At(static_cast<int>(x + originX), static_cast<int>(y + originY));
    }
};

// Calls fn(box) for every drawable piece (clip region within the surface),
// in device pixels.  The pieces are disjoint, so a primitive that draws each
// piece separately never touches a pixel twice.
template <class Fn>
void ForEachClipBox(const Target& t, Fn&& fn) {
    if (!t.surface || !t.clip) return;
    const PixelRect bounds = t.surface->Bounds();
    for (const PixelRect& r : t.clip->Rects()) {
        const PixelRect inside = r.Intersect(bounds);
        if (inside.Empty()) continue;
        fn(Box{inside.left - t.originX, inside.top - t.originY, inside.right - t.originX,
               inside.bottom - t.originY});
    }
}

// The smallest box holding every drawable pixel; empty when nothing is.
Box ClipBounds(const Target& t);

bool Visible(const Target& t, std::int64_t x, std::int64_t y);

// Fills a box, clipped.
void FillBox(const Target& t, const Box& box, Colour c);

// Rows wider than two pixels: whole rows end to end as one run, else one
// run per row.  Out of line, so that FillRows' narrow cases, inlined, need
// no saved registers.
void FillWideRows(Colour* row, std::ptrdiff_t stride, std::ptrdiff_t width, std::ptrdiff_t rows, Colour c);

// Fills `rows` rows of `width` pixels, `stride` pixels apart, from `row`
// down; the caller has clipped them.
inline void FillRows(Colour* row, std::ptrdiff_t stride, std::ptrdiff_t width, std::ptrdiff_t rows, Colour c) {
    if (width == 2) {
        // Rows two pixels wide: one 64-bit store per row, four rows a turn.
        const std::uint64_t pair = c | (std::uint64_t{c} << 32);
        const auto put = [pair](Colour* at) { std::memcpy(at, &pair, sizeof pair); };
        for (; rows >= 4; rows -= 4, row += 4 * stride) {
            put(row);
            put(row + stride);
            put(row + 2 * stride);
            put(row + 3 * stride);
        }
        for (; rows > 0; --rows, row += stride) put(row);
    } else if (width == 1) {
        for (; rows > 0; --rows, row += stride) *row = c;
    } else {
        FillWideRows(row, stride, width, rows, c);
    }
}

}  // namespace kit::raster
