// What a pen wider than one pixel covers, as GDI strokes it: centred on the
// path, each segment a band `width` pixels across (a box when the segment
// is horizontal or vertical, else a four-cornered polygon filled by the
// scan rule below), with a round dot, an elliptic region `width` across,
// on every vertex and at both ends.
#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/raster/ellipse.h"
#include "toolkit/raster/target.h"

namespace kit::raster {

// Half-open run of columns.
struct Span {
    std::int64_t from = 0;
    std::int64_t to = 0;
};

// The rows of a rounded-rectangle region (GDI's CreateRoundRectRgn of the
// box, whose right column and bottom row it leaves out): the box with
// `insets` (RegionInsets of an ellipse w x h) cut from its corners.
Span RegionRow(const Box& box, std::int64_t h, const std::vector<std::int64_t>& insets, std::int64_t y);

// Pens are taken as at most this wide, which covers any screen many times.
inline constexpr std::int64_t kWidestPen = 1 << 12;

class PenStroke {
public:
    // Only the pixels within `window` are worked out.
    PenStroke(const Box& window, std::int64_t width);

    // The band of the segment from p to q; nothing when they are one point.
    // Points are 32-bit values, as for DrawLine.
    void AddSegment(Step p, Step q);
    // The round dot on p.
    void AddDot(Step p);
    // A closed path: every segment and a dot on every vertex.
    void AddClosedPath(const std::vector<Step>& points);

    // The covered runs of row y, in order and apart.
    const std::vector<Span>& Row(std::int64_t y);
    // Calls fn(span) for each part of `s` in row y that the stroke does not cover.
    template <class Fn>
    void ForEachGap(std::int64_t y, Span s, Fn&& fn) {
        if (s.from >= s.to) return;
        for (const Span& c : Row(y)) {
            if (c.from > s.from) fn(Span{s.from, std::min(c.from, s.to)});
            s.from = std::max(s.from, c.to);
            if (s.from >= s.to) return;
        }
        if (s.from < s.to) fn(s);
    }

    void Paint(const Target& t, Colour c);

private:
    void Add(std::int64_t y, std::int64_t from, std::int64_t to);
    void AddPolygon(const Step (&corners)[4]);

    Box window_;
    std::int64_t width_;
    std::vector<std::int64_t> dotInsets_;
    std::vector<std::vector<Span>> rows_;  // by row within the window
    std::vector<bool> tidy_;               // row sorted and merged
};

}  // namespace kit::raster
