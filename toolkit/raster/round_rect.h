// Rounded rectangles with Win32's pixel coverage.
#pragma once

#include <cstdint>
#include <optional>

#include "toolkit/raster/target.h"

namespace kit::raster {

// The figure covers columns left..right-1 and rows top..bottom-1; swapped
// edges are put in order first, as Win32 does, and an empty figure draws
// nothing.
//
// Corners: the corner ellipse (its size taken as magnitude, at most the
// figure's size) is laid through the pixel centres of its bounding box, so
// an ellipse w x h in the top-left corner is centred on (left + (w-1)/2,
// top + (h-1)/2) with radii (w-1)/2 and (h-1)/2, and a pixel belongs to the
// figure when its centre lies inside or on that ellipse.  A 3 x 3 ellipse
// thus cuts exactly the corner pixel; an ellipse of 2 or less on either axis
// gives square corners.
//
// The outline is drawn inside the figure, like Win32's PS_INSIDEFRAME: a
// pixel of the figure is outline when the figure ends within `penWidth`
// pixels of it to the left, right, above or below; widths below 1 draw one
// pixel.  The rest of the figure is filled with `fill` when there is one.
void DrawRoundRect(const Target& t, std::int64_t left, std::int64_t top, std::int64_t right,
                   std::int64_t bottom, std::int64_t ellipseWidth, std::int64_t ellipseHeight,
                   std::int64_t penWidth, Colour pen, std::optional<Colour> fill);

}  // namespace kit::raster
