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

// Empty when equal; otherwise the count of differing pixels and the first
// few, as text.
std::string ComparePictures(const kit::Surface& expected, const kit::Surface& actual);
