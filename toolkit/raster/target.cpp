#include "toolkit/raster/target.h"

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

// Fills n pixels from p.  A long run goes fastest as one string store, a
// short one (up to a few thousand pixels) as a loop.
void FillRun(Colour* p, std::size_t n, Colour c) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    if (n >= 4096) {
        asm volatile("rep stosl" : "+D"(p), "+c"(n) : "a"(c) : "memory");
        return;
    }
#endif
    std::fill(p, p + n, c);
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
