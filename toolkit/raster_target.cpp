#include "raster_target.h"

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

void FillBox(const Target& t, const Box& box, Colour c) {
    if (box.Empty()) return;
    const std::ptrdiff_t stride = t.surface ? t.surface->Width() : 0;
    ForEachClipBox(t, [&](const Box& clip) {
        const Box part = box.Intersect(clip);
        if (part.Empty()) return;
        const std::ptrdiff_t width = part.right - part.left;
        Colour* row = t.surface->Data() + (part.top + t.originY) * stride + (part.left + t.originX);
        Colour* const end = row + (part.bottom - part.top) * stride;
        // Narrow boxes (a gradient step is two columns) get plain stores
        // instead of a fill loop per row.
        switch (width) {
            case 1:
                for (; row != end; row += stride) row[0] = c;
                return;
            case 2:
                for (; row != end; row += stride) row[0] = row[1] = c;
                return;
            default:
                for (; row != end; row += stride) std::fill(row, row + width, c);
        }
    });
}

}  // namespace kit::raster
