// Where the editor's markers are on the screen, read from the tip of each
// marker's roof: one dark pixel on the strip's second row, whatever the
// colours of the stops.
#pragma once

#include <vector>

#include "tests/e2e/harness/run_variant.h"
#include "toolkit/raster/surface.h"

namespace e2e {

// The row of the roofs' tips in the default-sized editor.
inline constexpr int kMarkerTipRow = 48;

// The client columns of the marker tips in a picture of the editor, left
// to right.  At another dpi than 96 (the run's, unless told) the picture is
// in device pixels, the tips a run of lines' width there.
std::vector<int> MarkerTipColumns(const kit::Surface& editor, int dpi = variant::ProgramDpi());

}  // namespace e2e
