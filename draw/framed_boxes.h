// Outline boxes: a one-pixel rectangular frame and a rounded frame.  Both
// leave the DC with the pen and brush it had and delete the pen they create.
#pragma once

#include <optional>

#include "toolkit/base/types.h"

namespace draw {

// A closed one-pixel frame on columns left..right and rows top..bottom, all
// four corners included; the inside is left alone.  The current position is
// left at (right, top - 1).
void WndBox2007(kit::Handle hDC, double top, double left, double bottom, double right, kit::Colour colour);

// The outline of a rounded rectangle on columns left..right-1 and rows
// top..bottom-1 with the hollow brush, so the inside is left alone.  Pen
// width 1 when absent; NaN reads as 0, which draws one pixel wide.  True
// when the rounded-rectangle service succeeded.
bool RoundBox(kit::Handle hDC, double left, double top, double right, double bottom, double ellipseWidth,
              double ellipseHeight, kit::Colour colour, std::optional<double> penWidth = std::nullopt);

}  // namespace draw
