// The kit's drawing services: GDI objects (pens, brushes, bitmaps, device
// contexts) in one handle table, drawn by the kit's own rasteriser with
// Win32's pixel coverage.  Numeric arguments are truncated toward zero.
#pragma once

#include <cstdint>

#include "toolkit/base/types.h"

namespace kit {

// --- objects -------------------------------------------------------------
// Every style draws solid (0 is the solid style); width 0 and 1 both draw
// one pixel.
Handle CreatePen(double style, double width, Colour colour);
Handle CreateSolidBrush(Colour colour);
// HOLLOW_BRUSH (NULL_BRUSH) paints nothing.  Stock objects are never deleted.
Handle GetStockObject(int which);
// True only for a live, non-stock pen, brush or bitmap that is not selected
// into a DC; 0 and anything else give false.
bool DeleteObject(Handle object);
// Returns the object previously selected of the same kind, 0 on failure.
Handle SelectObject(Handle hDC, Handle object);

// Memory DC with the stock 1x1 bitmap selected, at the scale of `like`
// (96 dpi when `like` is no DC).
Handle CreateCompatibleDC(Handle like);
Handle CreateCompatibleBitmap(Handle like, double width, double height);
bool DeleteDC(Handle hDC);
// Copies a w x h block from (srcX, srcY) of `src` to (x, y) of `dst`,
// clipped by both DCs' clip regions and surfaces.
bool BitBlt(Handle dst, double x, double y, double w, double h, Handle src, double srcX, double srcY);

// --- drawing -------------------------------------------------------------
bool MoveTo(Handle hDC, double x, double y);
// From the current position up to, not including, (x, y), with a pen of
// width 0 or 1; a wider pen is centred on the line with round ends.
bool LineTo(Handle hDC, double x, double y);
// Fills left..right-1 by top..bottom-1; brush 0 paints nothing.  Swapped
// edges fill right+1..left (bottom+1..top).
void FillRect(Handle hDC, const Rect& rect, Handle brush);
// FillRect for edges that are already whole pixels, with nothing to
// truncate.
void FillBox(Handle hDC, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom, Handle brush);
// Outline with the selected pen, inside with the selected brush; columns
// left..right-1 and rows top..bottom-1 with a thin or an inside-frame pen,
// a wide solid pen centred on that outline.
bool RoundRect(Handle hDC, double left, double top, double right, double bottom,
               double ellipseWidth, double ellipseHeight);
// CLR_INVALID outside the surface or the clip region.
Colour GetPixel(Handle hDC, double x, double y);
Point GetCurrentPosition(Handle hDC);

// LOGPIXELSX or LOGPIXELSY: the dots per inch of what the DC draws on, 96
// at one device pixel per client pixel; 0 for anything else.
int GetDeviceCaps(Handle hDC, int index);

// The smallest rectangle, in device pixels, holding every pixel that drawing
// on hDC can change (clip region within the surface); empty for an unknown
// DC or when nothing is drawable.  Edges saturate at the int range.
PixelRect GetClipBox(Handle hDC);

}  // namespace kit
