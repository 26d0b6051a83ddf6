#include "toolkit/raster/wide_pen.h"

#include <algorithm>
#include <cmath>

#include "toolkit/base/arith.h"

namespace kit::raster {
namespace {

// GDI's rounding of a non-negative half width.
std::int64_t Round(double f) { return static_cast<std::int64_t>(f + 0.5); }

}  // namespace

Span RegionRow(const Box& box, std::int64_t h, const std::vector<std::int64_t>& insets, std::int64_t y) {
    const std::int64_t fromTop = y - box.top;
    std::int64_t inset;
    if (fromTop < h / 2) inset = insets[static_cast<std::size_t>(h - 1 - fromTop)];  // mirrors the lower half
    else if (y <= box.bottom - h + h / 2) inset = 0;                                  // between the corners
    else inset = insets[static_cast<std::size_t>(y - (box.bottom - h))];
    if (inset < 0) return {box.left, box.left};  // a row the ellipse walk did not reach
    return {box.left + inset, box.right - inset};
}

PenStroke::PenStroke(const Box& window, std::int64_t width)
    : window_(window), width_(std::min(width, kWidestPen)), dotInsets_(RegionInsets(width_, width_)) {
    const std::int64_t rows = window_.Empty() ? 0 : window_.bottom - window_.top;
    rows_.resize(static_cast<std::size_t>(rows));
    tidy_.assign(static_cast<std::size_t>(rows), true);
}

void PenStroke::Add(std::int64_t y, std::int64_t from, std::int64_t to) {
    if (y < window_.top || y >= window_.bottom) return;
    from = std::max(from, window_.left);
    to = std::min(to, window_.right);
    if (from >= to) return;
    const auto row = static_cast<std::size_t>(y - window_.top);
    rows_[row].push_back({from, to});
    tidy_[row] = false;
}

void PenStroke::AddDot(Step p) {
    if (p.y + width_ < window_.top || p.y - width_ >= window_.bottom || p.x + width_ < window_.left ||
        p.x - width_ >= window_.right)
        return;
    const Box box{p.x - width_ / 2, p.y - width_ / 2, p.x + CeilDiv(width_, 2), p.y + CeilDiv(width_, 2)};
    const std::int64_t yFrom = std::max(box.top, window_.top), yTo = std::min(box.bottom, window_.bottom);
    for (std::int64_t y = yFrom; y < yTo; ++y) {
        const Span s = RegionRow(box, width_, dotInsets_, y);
        Add(y, s.from, s.to);
    }
}

void PenStroke::AddSegment(Step p, Step q) {
    const std::int64_t dx = q.x - p.x, dy = q.y - p.y;
    const std::int64_t half = width_ / 2;
    if (dx == 0 && dy == 0) return;
    if (std::max(p.y, q.y) + width_ < window_.top || std::min(p.y, q.y) - width_ >= window_.bottom ||
        std::max(p.x, q.x) + width_ < window_.left || std::min(p.x, q.x) - width_ >= window_.right)
        return;
    if (dy == 0) {
        for (std::int64_t y = std::max(p.y - half, window_.top); y < std::min(p.y - half + width_, window_.bottom); ++y)
            Add(y, std::min(p.x, q.x), std::max(p.x, q.x));
        return;
    }
    if (dx == 0) {
        for (std::int64_t y = std::max(std::min(p.y, q.y), window_.top); y < std::min(std::max(p.y, q.y), window_.bottom); ++y)
            Add(y, p.x - half, p.x - half + width_);
        return;
    }
    // The band's corners: half the pen's width across the segment on each
    // side, the wider half (rounded up) on one side and the narrower on the
    // other, chosen by the segment's direction.
    const double len = std::hypot(double(dx), double(dy));
    const double acrossX = double(width_) * double(dy < 0 ? -dy : dy) / len;
    const double acrossY = double(width_) * double(dx < 0 ? -dx : dx) / len;
    Step narrow{Round(acrossX / 2), Round(acrossY / 2)};
    Step wide{Round((acrossX + 1) / 2), Round((acrossY + 1) / 2)};
    if (dx < 0) {
        wide.y = -wide.y;
        narrow.y = -narrow.y;
    }
    if (dy < 0) {
        std::swap(narrow, wide);
        wide.x = -wide.x;
        narrow.x = -narrow.x;
    }
    const Step corners[4] = {{p.x - narrow.x, p.y + narrow.y},
                             {p.x + wide.x, p.y - wide.y},
                             {q.x + wide.x, q.y - wide.y},
                             {q.x - narrow.x, q.y + narrow.y}};
    AddPolygon(corners);
}

// The scan rule of GDI's polygon regions: an edge from its upper end
// `top` down to `bottom` crosses the rows top.y .. bottom.y - 1, row y at
// column top.x + ceil((y - top.y) * dx / dy); horizontal edges cross none.
// In each row the crossings, in order, pair up into runs, the first of a
// pair included and the second not.
//
// Two edges of the band are the segment moved across, so their dx and dy
// are the segment's, below 2^32 for 32-bit end points; the other two span
// the pen's width.  So |(y - top.y) * dx| < |dy * dx| < 2^64, which
// CeilDivProduct divides exactly.
void PenStroke::AddPolygon(const Step (&corners)[4]) {
    std::int64_t yMin = corners[0].y, yMax = corners[0].y;
    for (const Step& c : corners) yMin = std::min(yMin, c.y), yMax = std::max(yMax, c.y);
    for (std::int64_t y = std::max(yMin, window_.top); y < std::min(yMax, window_.bottom); ++y) {
        std::int64_t crossings[4];
        int n = 0;
        for (int e = 0; e < 4; ++e) {
            Step top = corners[e], bottom = corners[(e + 1) % 4];
            if (top.y == bottom.y) continue;
            if (top.y > bottom.y) std::swap(top, bottom);
            if (y < top.y || y >= bottom.y) continue;
            crossings[n++] = top.x + CeilDivProduct(y - top.y, bottom.x - top.x, bottom.y - top.y);
        }
        for (int i = 1; i < n; ++i)  // at most four: put in order by hand
            for (int j = i; j > 0 && crossings[j - 1] > crossings[j]; --j) std::swap(crossings[j - 1], crossings[j]);
        for (int i = 0; i + 1 < n; i += 2) Add(y, crossings[i], crossings[i + 1]);
    }
}

void PenStroke::AddClosedPath(const std::vector<Step>& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        AddSegment(points[i], points[(i + 1) % points.size()]);
        AddDot(points[i]);
    }
}

const std::vector<Span>& PenStroke::Row(std::int64_t y) {
    static const std::vector<Span> kNone;
    if (y < window_.top || y >= window_.bottom) return kNone;
    const auto row = static_cast<std::size_t>(y - window_.top);
    std::vector<Span>& spans = rows_[row];
    if (!tidy_[row]) {
        std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.from < b.from; });
        std::size_t out = 0;
        for (const Span& s : spans) {
            if (out > 0 && s.from <= spans[out - 1].to) spans[out - 1].to = std::max(spans[out - 1].to, s.to);
            else spans[out++] = s;
        }
        spans.resize(out);
        tidy_[row] = true;
    }
    return spans;
}

void PenStroke::Paint(const Target& t, Colour c) {
    for (std::int64_t y = window_.top; y < window_.bottom; ++y)
        for (const Span& s : Row(y)) FillBox(t, Box{s.from, y, s.to, y + 1}, c);
}

}  // namespace kit::raster
