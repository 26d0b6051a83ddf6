// The editor's picture as the drawing rules describe it, built pixel by
// pixel from those rules (not from the program's own output), to compare
// against what the editor paints.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/raster/surface.h"

struct ExpectedMarker {
    double column;      // the stop column, possibly fractional
    kit::Colour colour;
};

struct ExpectedEditor {
    int width = 400;
    int height = 70;
    kit::Colour background = 0;
    // Colour of a gradient column; empty: the gradient is not checked
    // (the pixels are then taken from the actual picture).
    std::function<kit::Colour(int column)> gradient{};
    std::vector<ExpectedMarker> markers;  // in drawing order
    // The column of the marker the keyboard's focus cue surrounds, if it
    // shows: dots on every other pixel of a rectangle from 6 columns left
    // of the marker to 6 right of it, rows S to S+15.
    std::optional<double> focusCue{};
};

// A marker around column X, rows S+1 to S+14: '#' black, 'g' the light grey
// of the inner frame, 'c' the boundary's colour, '.' left as it was.
inline const char* const kMarkerMap[] = {
    "....#....",  // S+1: tip of the roof
    "...#.#...",
    "..#...#..",
    ".#.....#.",  // S+4: each slope stops short of the box's corner
    "#########",  // S+5: outer frame
    "#ggggggg#",  // S+6: inner frame
    "#gcccccg#",
    "#gcccccg#",
    "#gcccccg#",
    "#gcccccg#",
    "#gcccccg#",
    "#gcccccg#",  // S+12
    "#ggggggg#",
    "#########",  // S+14
};

// Builds the expected picture; where `gradient` is empty, the bar's inside
// is copied from `actual` so that only the rest is compared.
kit::Surface BuildExpected(const ExpectedEditor& e, const kit::Surface* actual = nullptr);

// The same picture at `dpi` dots per inch, from the rule for scaled
// painting: S(v) = MulDiv(v, dpi, 96), lines t = S(1) pixels across.  The
// frame's box is columns S(10) to S(W) - S(10) - 1 and rows S(1) to S(T) - 1
// (T the strip's first row), a ring t wide; the gradient fills what lies
// inside it, one colour a device column; a marker at stop column x centres
// on c = S(x truncated): an outer box of columns c - S(4) to
// c + S(4) + t - 1 and rows S(T) + S(5) to S(T) + S(14) + t - 1, black, a
// grey ring t wide inside that, the colour within, and a roof of two
// strokes t wide falling one column a row from row S(T) + S(1) at column c
// to the box.  The focus cue's dots and gaps are t wide, a line off the
// box at the sides and below, on the row above the roof's tip.  The four corners of the frame, S(3) each way, are marked
// kUnchecked: their rounding is the rasteriser's ellipse.
inline constexpr kit::Colour kUnchecked = 0xFF000000u;
kit::Surface BuildExpectedAtDpi(const ExpectedEditor& e, int dpi);

// Empty when equal; otherwise the count of differing pixels and the first
// few, as text.
std::string ComparePictures(const kit::Surface& expected, const kit::Surface& actual);
