// The drawing services that only the window layers (the window system
// and the framework's windows) and the tests call: device contexts on a
// window's surface, bitmaps left uninitialised.  What ramp/ and draw/
// call is in toolkit/gdi/api.h.
#pragma once

#include "toolkit/base/dpi.h"
#include "toolkit/base/types.h"
#include "toolkit/gdi/api.h"
#include "toolkit/raster/region.h"
#include "toolkit/raster/surface.h"

namespace kit {

// A DC drawing on `surface` (owned by the caller, which must outlive the DC)
// with device (0, 0) at `origin` and drawing limited to `clip`, given in
// surface pixels, at the surface's scale `dpi`.
Handle CreateSurfaceDC(Surface* surface, Point origin, const Region& clip, int dpi = kDefaultDpi);
// Every live DC drawing on `surface` follows its new size; the owner calls
// it after resizing a surface that DCs may be drawing on.
void SurfaceResized(const Surface& surface);
// A bitmap whose pixels are left as allocated, for a buffer painted over
// before it is read (the off-screen buffer of a paint).
Handle CreateUninitialisedBitmap(double width, double height);
// The surface of a bitmap, or null.
const Surface* BitmapSurface(Handle bitmap);
// Whether a drawing operation (a line, a fill, a rounded rectangle, a copy
// into it) has run on the DC, whatever its clip let through.
bool HasDrawn(Handle hDC);

}  // namespace kit
