#include "toolkit/raster/round_rect.h"

#include <algorithm>
#include <utility>

namespace kit::raster {
namespace {

using i128 = __int128;

struct Span {
    std::int64_t from = 0;  // inclusive
    std::int64_t to = -1;   // inclusive
    bool Empty() const { return to < from; }
};

// The figure row by row.  Doubled coordinates keep the half-pixel ellipse
// centres in integers, so the inside test is exact.
class Figure {
public:
    Figure(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom, std::int64_t ew,
           std::int64_t eh)
        : left_(left), top_(top), lastCol_(right - 1), lastRow_(bottom - 1) {
        ew = std::min(ew < 0 ? -ew : ew, right - left);
        eh = std::min(eh < 0 ? -eh : eh, bottom - top);
        rounded_ = ew > 2 && eh > 2;
        rx2_ = ew - 1;
        ry2_ = eh - 1;
        cx2_ = 2 * left + ew - 1;
        cyTop2_ = 2 * top + eh - 1;
        cyBottom2_ = 2 * lastRow_ - (eh - 1);
    }

    // Rows cut by no corner, as an inclusive range (empty when to < from).
    Span StraightRows() const {
        if (!rounded_) return {top_, lastRow_};
        // 2y >= cyTop2 and 2y <= cyBottom2; the shifts round toward minus
        // infinity, so this holds for negative coordinates too.
        return {std::max(top_, (cyTop2_ + 1) >> 1), std::min(lastRow_, cyBottom2_ >> 1)};
    }
    std::int64_t Left() const { return left_; }
    std::int64_t LastColumn() const { return lastCol_; }

    Span Row(std::int64_t y) const {
        if (y < top_ || y > lastRow_) return {};
        if (!rounded_) return {left_, lastCol_};
        std::int64_t ry;  // doubled vertical distance from the corner centre
        if (2 * y < cyTop2_) ry = cyTop2_ - 2 * y;
        else if (2 * y > cyBottom2_) ry = 2 * y - cyBottom2_;
        else return {left_, lastCol_};
        const std::int64_t from = FirstColumn(ry);
        return {from, left_ + lastCol_ - from};  // right corner mirrors left
    }

private:
    bool Inside(std::int64_t x, std::int64_t ry) const {
        const i128 dx = cx2_ - 2 * x;
        const i128 a = i128{rx2_} * rx2_;
        const i128 b = i128{ry2_} * ry2_;
        return dx * dx * b + i128{ry} * ry * a <= a * b;
    }

    // The first column of a corner row: the first one inside the left
    // ellipse, or else the first one past its centre, where the straight
    // edge between the corners runs.
    std::int64_t FirstColumn(std::int64_t ry) const {
        const std::int64_t centreFloor = (cx2_ - (cx2_ & 1)) / 2;
        const std::int64_t centreCeil = (cx2_ + (cx2_ & 1)) / 2;
        if (!Inside(centreFloor, ry)) return centreCeil;
        std::int64_t lo = left_, hi = centreFloor;  // Inside(hi) holds
        while (lo < hi) {
            const std::int64_t mid = lo + (hi - lo) / 2;
            if (Inside(mid, ry)) hi = mid;
            else lo = mid + 1;
        }
        return lo;
    }

    std::int64_t left_, top_, lastCol_, lastRow_;
    bool rounded_ = false;
    std::int64_t rx2_ = 0, ry2_ = 0, cx2_ = 0, cyTop2_ = 0, cyBottom2_ = 0;
};

// Fills the part of rows y..yLast (inclusive) and columns s.from..s.to
// (inclusive) that lies within `clip`.
void FillClipped(const Target& t, const Box& clip, std::int64_t y, std::int64_t yLast, Span s, Colour c) {
    const Box part = Box{s.from, y, s.to + 1, yLast + 1}.Intersect(clip);
    if (part.Empty()) return;
    FillRows(t.surface->Address(part.left + t.originX, part.top + t.originY), t.surface->Width(),
             part.right - part.left, part.bottom - part.top, c);
}

}  // namespace

void DrawRoundRect(const Target& t, std::int64_t left, std::int64_t top, std::int64_t right,
                   std::int64_t bottom, std::int64_t ellipseWidth, std::int64_t ellipseHeight,
                   std::int64_t penWidth, Colour pen, std::optional<Colour> fill) {
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    if (right == left || bottom == top) return;

    const Figure figure(left, top, right, bottom, ellipseWidth, ellipseHeight);
    const std::int64_t p = std::max<std::int64_t>(penWidth, 1);

    // Rows whose row p above and row p below are both straight have the
    // same outline: the first and last p columns (the whole row when they
    // meet).  They go as boxes; only the rows near the corners and the top
    // and bottom edges are worked out one by one.
    const Span straight = figure.StraightRows();
    const Span band{straight.from + p, straight.to - p};
    const Span whole{figure.Left(), figure.LastColumn()};
    const Span bandInner{whole.from + p, whole.to - p};

    ForEachClipBox(t, [&](const Box& clip) {
        const std::int64_t yFrom = std::max(top, clip.top);
        const std::int64_t yTo = std::min(bottom, clip.bottom);
        if (!band.Empty()) {
            if (bandInner.Empty()) {
                FillClipped(t, clip, band.from, band.to, whole, pen);
            } else {
                FillClipped(t, clip, band.from, band.to, {whole.from, bandInner.from - 1}, pen);
                FillClipped(t, clip, band.from, band.to, {bandInner.to + 1, whole.to}, pen);
                if (fill) FillClipped(t, clip, band.from, band.to, bandInner, *fill);
            }
        }
        for (std::int64_t y = yFrom; y < yTo; ++y) {
            if (y >= band.from && y <= band.to) {
                y = band.to;  // done above
                continue;
            }
            const Span row = figure.Row(y);
            // The inner part: at least p pixels from the row's ends and from
            // the figure's edge straight above and below.  Rows and columns
            // of the figure are both unbroken runs, so looking p rows away
            // is enough.
            const Span above = figure.Row(y - p);
            const Span below = figure.Row(y + p);
            Span inner{std::max({row.from + p, above.from, below.from}),
                       std::min({row.to - p, above.to, below.to})};
            if (above.Empty() || below.Empty()) inner = {};
            if (inner.Empty()) {
                FillClipped(t, clip, y, y, row, pen);
                continue;
            }
            FillClipped(t, clip, y, y, {row.from, inner.from - 1}, pen);
            FillClipped(t, clip, y, y, {inner.to + 1, row.to}, pen);
            if (fill) FillClipped(t, clip, y, y, inner, *fill);
        }
    });
}

}  // namespace kit::raster
