// Multi-segment gradient fill: consecutive bands, each a linear colour ramp,
// painted one brush per pixel step along the gradient axis.
#pragma once

#include "draw/segment.h"
#include "toolkit/base/types.h"

namespace draw {

// Paints the rectangle top..bottom by left..right with one band per entry,
// top to bottom when `vertical`, else left to right.  Along the axis both
// edges are inclusive; across it the far edge is exclusive, and swapped
// edges cover what FillRect covers (far + 1 .. near).  The last entry
// always reaches the far edge; a band passing the far edge is cut there and
// the entries after it are not painted.
void GradientFill(kit::Handle hDC, double top, double left, double bottom, double right,
                  const SegmentArray& segments, bool vertical = true);

// One linear ramp from `start` to `end` over `rect` (edges truncated toward
// zero), in 8-bit fixed point: position near + i shows step i's colour, the
// far edge repeats the last step.  A ramp of one pixel or less paints nothing.
void Gradient(kit::Handle hDC, const kit::Rect& rect, kit::Colour start, kit::Colour end, bool vertical = false);

}  // namespace draw
