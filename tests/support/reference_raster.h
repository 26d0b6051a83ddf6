// A slow, per-pixel restatement of the kit's drawing rules, for checking the
// rasteriser on random figures.  Every operation visits each pixel of the
// canvas and asks one question of it (is it on the line? in the figure? on
// its outline?), written as plainly as the rule reads, with no spans, no
// clip pieces and no fast paths.  It is meant for arguments of ordinary
// size: coordinates within a few thousand pixels and pens a few dozen wide,
// whose products plain 64-bit arithmetic holds.
#pragma once

#include <cstdint>
#include <optional>

#include "toolkit/base/types.h"
#include "toolkit/raster/region.h"
#include "toolkit/raster/surface.h"

namespace kit::reference {

// What a device context draws on: pixels, the surface position of device
// (0, 0), and the clip region in surface pixels.
struct Canvas {
    Surface pixels;
    Point origin;
    Region clip;

    // Whether device pixel (x, y) may be drawn and read.
    bool Visible(std::int64_t x, std::int64_t y) const;
    // Sets device pixel (x, y) when it is visible.
    void Put(std::int64_t x, std::int64_t y, Colour c);
};

// Win32's pen styles that the kit tells apart: every style but the
// inside-frame one draws as the solid pen.
inline constexpr int kInsideFrame = 6;

struct Point64 {
    std::int64_t x, y;
};

// Whether device pixel (x, y) is one of the line's pixels: n = max(|dx|,
// |dy|) pixels i = 0 .. n-1 stepping by one along the major axis, the minor
// coordinate rounded to the nearest pixel with halves to the smaller one.
bool OnThinLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, std::int64_t x,
                std::int64_t y);

// Whether device pixel (x, y) is covered by a pen `width` (2 or more) wide
// along the segment from p to q: the band across it (without its ends), or
// by the round dot on p.
bool InBand(Point64 p, Point64 q, std::int64_t width, std::int64_t x, std::int64_t y);
bool InDot(Point64 p, std::int64_t width, std::int64_t x, std::int64_t y);

// Whether (x, y) lies in GDI's rounded-rectangle region of the box
// left..right-1 by top..bottom-1 with corner ellipse w x h (2 or more each
// way, at most the box).
bool InRoundRegion(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom, std::int64_t w,
                   std::int64_t h, std::int64_t x, std::int64_t y);

// LineTo from (x0, y0) to (x1, y1) with a pen `width` wide (below 1 is 1).
void Line(Canvas& c, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, std::int64_t width,
          Colour colour);

// FillRect of left..right-1 by top..bottom-1; swapped edges fill
// right+1..left (bottom+1..top).
void FillBox(Canvas& c, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
             Colour colour);

// RoundRect with a pen of `penStyle` and `penWidth`, and a brush (none:
// hollow).
void RoundRect(Canvas& c, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
               std::int64_t ellipseWidth, std::int64_t ellipseHeight, int penStyle, std::int64_t penWidth,
               Colour pen, std::optional<Colour> fill);

// BitBlt of a w x h block from (sx, sy) of `src` to (x, y) of `dst`; `src`
// may be `dst` itself, and the copy reads the pixels as they were before it.
void BitBlt(Canvas& dst, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h, const Canvas& src,
            std::int64_t sx, std::int64_t sy);

// GetPixel: the pixel, or CLR_INVALID where it is not visible.
Colour GetPixel(const Canvas& c, std::int64_t x, std::int64_t y);

}  // namespace kit::reference
