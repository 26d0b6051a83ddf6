#include "toolkit/raster/round_rect.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "toolkit/raster/ellipse.h"
#include "toolkit/raster/line.h"
#include "toolkit/raster/wide_pen.h"

namespace kit::raster {
namespace {

std::int64_t Abs(std::int64_t v) { return v < 0 ? -v : v; }

// The outline's vertices, in GDI's order: a rounded box from the middle of
// its right edge up and round anticlockwise, or the four corners of a
// square one.
std::vector<Step> Outline(const Box& box, std::int64_t ew, std::int64_t eh, bool rounded) {
    if (!rounded) {
        const std::int64_t r = box.right - 1, b = box.bottom - 1;
        return {{r, box.top}, {box.left, box.top}, {box.left, b}, {r, b}};
    }
    std::vector<Step> points = QuarterOutline(ew, eh);
    points.reserve(4 * points.size());  // appending below reads the vector itself
    for (Step& p : points) p = {box.right - ew + p.x, box.top + eh - 1 - p.y};
    // The left half mirrors the right, then the lower half the upper, each
    // walked back; an odd ellipse as wide (or tall) as the box shares its
    // middle point.
    const auto mirror = [&](bool across, bool shareMiddle) {
        const std::size_t n = points.size();
        for (std::size_t i = shareMiddle ? n - 1 : n; i-- > 0;) {
            const Step p = points[i];
            points.push_back(across ? Step{box.left + box.right - 1 - p.x, p.y} : Step{p.x, box.top + box.bottom - 1 - p.y});
        }
    };
    mirror(true, ew % 2 == 1 && ew == box.right - box.left);
    mirror(false, eh % 2 == 1 && eh == box.bottom - box.top);
    return points;
}

}  // namespace

void DrawRoundRect(const Target& t, std::int64_t left, std::int64_t top, std::int64_t right,
                   std::int64_t bottom, std::int64_t ellipseWidth, std::int64_t ellipseHeight,
                   std::int64_t penWidth, bool insideFrame, Colour pen, std::optional<Colour> fill) {
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    if (right == left || bottom == top) return;

    const std::int64_t w = std::clamp<std::int64_t>(penWidth, 1, kWidestPen);
    const bool wide = w > 1;
    const Box window = ClipBounds(t).Intersect({left - w - 1, top - w - 1, right + w + 1, bottom + w + 1});
    if (window.Empty()) return;

    Box box{left, top, right, bottom};
    if (insideFrame) box = {left + w / 2, top + w / 2, right - (w - 1) / 2, bottom - (w - 1) / 2};
    const std::int64_t ew = std::min({box.right - box.left, Abs(ellipseWidth), kLargestEllipse});
    const std::int64_t eh = std::min({box.bottom - box.top, Abs(ellipseHeight), kLargestEllipse});
    const bool rounded = ew > 2 && eh > 2;
    const std::vector<Step> outline = Outline(box, ew, eh, rounded);

    // The brush's rows: the rounded region of the box, or for a square box
    // its inside (a thin pen) or the box less its last column and row (a
    // wide pen's region, the stroke taken out below).
    std::vector<std::int64_t> insets;
    Box inside;
    if (rounded) {
        if (fill) insets = RegionInsets(ew, eh);
        inside = box;
    } else if (wide) {
        inside = {std::min(box.left, box.right - 1), std::min(box.top, box.bottom - 1),
                  std::max(box.left, box.right - 1), std::max(box.top, box.bottom - 1)};
    } else {
        inside = {box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
    }
    const auto row = [&](std::int64_t y) {
        return rounded ? RegionRow(inside, eh, insets, y) : Span{inside.left, inside.right};
    };
    const std::int64_t yFrom = std::max(inside.top, window.top), yTo = std::min(inside.bottom, window.bottom);

    if (!wide) {
        if (fill)
            for (std::int64_t y = yFrom; y < yTo; ++y) {
                const Span s = row(y);
                FillBox(t, {s.from, y, s.to, y + 1}, *fill);
            }
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Step& a = outline[i];
            const Step& b = outline[(i + 1) % outline.size()];
            if (std::max(a.x, b.x) < window.left || std::min(a.x, b.x) >= window.right ||
                std::max(a.y, b.y) < window.top || std::min(a.y, b.y) >= window.bottom)
                continue;  // a corner step far from anything drawable
            DrawLine(t, a.x, a.y, b.x, b.y, 1, pen);
        }
        return;
    }
    PenStroke stroke(window, w);
    stroke.AddClosedPath(outline);
    if (fill)
        for (std::int64_t y = yFrom; y < yTo; ++y)
            stroke.ForEachGap(y, row(y), [&](const Span& s) { FillBox(t, {s.from, y, s.to, y + 1}, *fill); });
    stroke.Paint(t, pen);
}

}  // namespace kit::raster
