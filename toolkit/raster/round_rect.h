// Rounded rectangles with GDI's pixel coverage.
#pragma once

#include <cstdint>
#include <optional>

#include "toolkit/raster/target.h"

namespace kit::raster {

// The figure's box covers columns left..right-1 and rows top..bottom-1;
// swapped edges are put in order first and an empty box draws nothing.
// An inside-frame pen first narrows the box by half its width on each side,
// so that its outline stays within the box.
//
// The corner ellipse (its size taken as magnitude, at most the box's size)
// rounds the corners when it is more than 2 pixels each way: the outline
// runs through the pixels of GDI's ellipse walk (ellipse.h) in the corners
// and along the box's edges between them, and the brush fills GDI's
// rounded-rectangle region of the box.  Otherwise the outline is the box's
// edge, which a 1 x 1 box does not have.
//
// A pen below 2 pixels wide draws that outline itself over the brush; a
// wider one strokes it, centred on it (wide_pen.h), and the brush fills
// what the stroke leaves of the region.
void DrawRoundRect(const Target& t, std::int64_t left, std::int64_t top, std::int64_t right,
                   std::int64_t bottom, std::int64_t ellipseWidth, std::int64_t ellipseHeight,
                   std::int64_t penWidth, bool insideFrame, Colour pen, std::optional<Colour> fill);

}  // namespace kit::raster
