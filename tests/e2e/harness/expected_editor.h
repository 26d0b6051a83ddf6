// The default-sized editor's picture for a list of colour stops, from the
// drawing rules: the stop layout puts the markers, the multi-segment fill
// colours the bar's columns, and the painting tests' rule-built picture
// (tests/support/expected_picture.h) puts it all together.
#pragma once

#include <optional>
#include <vector>

#include "tests/support/expected_picture.h"
#include "toolkit/raster/surface.h"

namespace e2e {

struct Stop {
    double fraction;
    kit::Colour start;
    kit::Colour end;
};
using Stops = std::vector<Stop>;

inline constexpr kit::Colour kBlack = 0x000000;
inline constexpr kit::Colour kWhite = 0xFFFFFF;
constexpr kit::Colour Grey(int level) { return static_cast<kit::Colour>(level) * 0x010101u; }
constexpr kit::Colour Rgb(int r, int g, int b) {
    return static_cast<kit::Colour>(r) | static_cast<kit::Colour>(g) << 8 | static_cast<kit::Colour>(b) << 16;
}

// The window's background: the system window colour, which Qt's own palette
// makes white on a bare X server.
inline constexpr kit::Colour kBackground = kWhite;

// The editor as MAIN creates it: 400 x 70 pixels at (10, 10) of the client.
inline constexpr int kEditorWidth = 400;
inline constexpr int kEditorHeight = 70;
inline constexpr int kEditorLeft = 10;
inline constexpr int kEditorTop = 10;
// Rows of the marker strip's boxes, and a row inside the bar.
inline constexpr int kMarkerRow = 56;
inline constexpr int kBarRow = 20;

// The one black-to-white stop the editor starts with.
inline const Stops kDefaultStops{{1, kBlack, kWhite}};
// After a press in the strip at column 124: the bar shows grey 76 there.
inline const Stops kSplitAt124{{0.3, kBlack, Grey(76)}, {0.7, Grey(76), kWhite}};

// After presses at 124 and then at 300: a second inner marker on column 298
// (10 + 378 x 290 / 380), its box in the colour the bar showed at 300.
Stops SplitAt124And300();

// A pressed column as a fraction of the bar: the pointer handling measures
// it over 380 columns from column 10 (the layout spreads fractions over 378).
constexpr double FractionAt(int column) { return (column - 10) / 380.0; }

// What the fill paints on a column of the bar (11 to 388 at 96 dpi), or
// nothing where it leaves the column as it was.  At another dpi the column
// is a device column of the editor, the bar those the rule for scaled
// painting gives it (tests/support/expected_picture.h).
std::optional<kit::Colour> BarColourAt(const Stops& stops, int column, int dpi = 96);
// The stops' marker columns, left to right, as the layout places them.
std::vector<double> MarkerColumns(const Stops& stops);

ExpectedEditor EditorShowing(const Stops& stops, int dpi = 96);
// At 96 dpi the 1x picture, corners and all; at another, the scaled one.
kit::Surface PictureOf(const Stops& stops, int dpi = 96);

// The main window's client area of the given size: the background, with
// the editor's picture at (10, 10), cut off where the client ends.
kit::Surface ClientShowing(int width, int height, const kit::Surface& editor);

}  // namespace e2e
