// The default-sized editor's picture for a list of colour stops, from the
// drawing rules: the stop layout puts the markers, the multi-segment fill
// colours the bar's columns, and the painting tests' rule-built picture
// (tests/support/expected_picture.h) puts it all together.
#pragma once

#include <optional>
#include <vector>

#include "tests/e2e/harness/run_variant.h"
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
// After a press in the strip at column 124: the bar shows grey 76 there at
// 1x, what it shows on the device column the program reads at another dpi.
Stops SplitAt124();

// After presses at 124 and then at 300: a second inner marker on column 298
// (10 + 378 x 290 / 380), its box in the colour the bar showed at 300.
Stops SplitAt124And300();

// A pressed column as a fraction of the bar: the pointer handling measures
// it over 380 columns from column 10 (the layout spreads fractions over 378).
constexpr double FractionAt(int column) { return (column - 10) / 380.0; }

// What the fill paints on a client column of the bar (11 to 388), or
// nothing where it leaves the column as it was.  At another dpi than 96
// (the run's, unless told), the colour of the device column the program
// reads for it, the bar as the rule for scaled painting fills it
// (tests/support/expected_picture.h).
std::optional<kit::Colour> BarColourAt(const Stops& stops, int column, int dpi = variant::ProgramDpi());
// The stops' marker columns, left to right, as the layout places them.
std::vector<double> MarkerColumns(const Stops& stops);

// At the run's dpi unless told; at 96 the 1x picture, corners and all.
ExpectedEditor EditorShowing(const Stops& stops, int dpi = variant::ProgramDpi());
kit::Surface PictureOf(const Stops& stops, int dpi = variant::ProgramDpi());

// The main window's client area of the given size, in device pixels at
// `dpi`: the background, with the editor's picture at (10, 10) scaled, cut
// off where the client ends.
kit::Surface ClientShowing(int width, int height, const kit::Surface& editor, int dpi = variant::ProgramDpi());

}  // namespace e2e
