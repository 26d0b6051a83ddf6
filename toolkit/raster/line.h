// Lines with Win32's pixel coverage.
#pragma once

#include <cstdint>

#include "toolkit/raster/target.h"

namespace kit::raster {

// Draws the n = max(|dx|, |dy|) pixels i = 0 .. n-1 from (x0, y0); the end
// point is never drawn.  Along the major axis the line steps by one; the
// minor coordinate is minor0 + dminor * i / n rounded to the nearest pixel,
// exact halves going to the smaller coordinate.
//
// Widths below 2 draw those pixels.  A wider pen is centred on the line
// and gives it round ends, the end point's included (see wide_pen.h).
//
// The end points are 32-bit values, as every drawing call of the kit
// passes them, which is what keeps the arithmetic of either exact.
void DrawLine(const Target& t, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
              std::int64_t width, Colour c);

}  // namespace kit::raster
