#include "toolkit/raster/target.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace kit::raster {

Box ClipBounds(const Target& t) {
    std::optional<Box> bounds;
    ForEachClipBox(t, [&](const Box& b) {
        if (!bounds) {
            bounds = b;
            return;
        }
        bounds->left = std::min(bounds->left, b.left);
        bounds->top = std::min(bounds->top, b.top);
        bounds->right = std::max(bounds->right, b.right);
        bounds->bottom = std::max(bounds->bottom, b.bottom);
    });
    return bounds.value_or(Box{});
}

bool Visible(const Target& t, std::int64_t x, std::int64_t y) {
    bool found = false;
    ForEachClipBox(t, [&](const Box& b) {
        if (x >= b.left && x < b.right && y >= b.top && y < b.bottom) found = true;
    });
    return found;
}

namespace {

// Fills n pixels from p, sixteen at a time from a local block: copies of a
// block the compiler knows the size of become vector stores, where a plain
// loop of stores (std::fill) stays at one pixel a store at -O2.
void FillRun(Colour* p, std::size_t n, Colour c) {
    constexpr std::size_t kBlock = 16;
    Colour block[kBlock];
    std::fill(block, block + kBlock, c);
    std::size_t k = 0;
    for (; k + kBlock <= n; k += kBlock) std::memcpy(p + k, block, sizeof block);
    std::fill(p + k, p + n, c);
}

}  // namespace

void FillWideRows(Colour* row, std::ptrdiff_t stride, std::ptrdiff_t width, std::ptrdiff_t rows, Colour c) {
    if (width == stride) {
        FillRun(row, static_cast<std::size_t>(rows * stride), c);  // whole rows lie end to end
        return;
    }
    for (; rows > 0; --rows, row += stride) FillRun(row, static_cast<std::size_t>(width), c);
}

void FillBox(const Target& t, const Box& box, Colour c) {
    if (box.Empty()) return;
    ForEachClipBox(t, [&](const Box& clip) {
        const Box part = box.Intersect(clip);
        if (part.Empty()) return;
        FillRows(t.surface->Address(part.left + t.originX, part.top + t.originY), t.surface->Width(),
                 part.right - part.left, part.bottom - part.top, c);
    });
}

}  // namespace kit::raster
