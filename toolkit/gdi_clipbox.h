// The visible part of a DC, for drawing code that wants to skip work that
// would be clipped away anyway.
#pragma once

#include "types.h"

namespace kit {

// The smallest rectangle, in device pixels, holding every pixel that drawing
// on hDC can change (clip region within the surface); empty for an unknown
// DC or when nothing is drawable.  Edges saturate at the int range.
PixelRect GetClipBox(Handle hDC);

}  // namespace kit
