/*
 * Works out what a target's clip boxes let through: their common bounds, whether one pixel shows,
 * and a fill cut to each box in turn.
 */
#include "raster_target.h"

#include <optional>

namespace kit::raster {

Box ClipBounds(const Target& t) {
    std::optional<Box> bounds;
    ForEachClipBox(t, [&](const Box& b) {
        // The first box seeds the bounds, so no default value can widen them. A target without
        // clip boxes gives Box{}.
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
        // Right and bottom are exclusive: a box from 0 to 10 holds column 9, not 10.
        if (x >= b.left && x < b.right && y >= b.top && y < b.bottom) found = true;
    });
    return found;
}

void FillBox(const Target& t, const Box& box, Colour c) {
    if (box.Empty()) return;
    ForEachClipBox(t, [&](const Box& clip) {
        const Box part = box.Intersect(clip);
        if (!part.Empty()) FillInside(*t.surface, t.originX, t.originY, part, c);
    });
}

}  // namespace kit::raster
