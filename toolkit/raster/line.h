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
// Wide pens: a square of `width` x `width` pixels is stamped on each of those
// pixels, covering p - width/2 .. p - width/2 + width - 1 on both axes.
// Widths below 1 draw one pixel.
void DrawLine(const Target& t, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
              std::int64_t width, Colour c);

}  // namespace kit::raster
