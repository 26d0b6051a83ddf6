// Random figures for the rasteriser's tests: one drawing call (a line, a
// fill, a rounded rectangle, a block copy, a read-back) on a small canvas of
// random size and pixels, through a clip of a few pieces with holes, its
// coordinates around the canvas and now and then far out, with random pens
// and brushes.  The reference test draws every figure with the kit and with
// the per-pixel reference rasteriser; the GDI differential program draws
// those of one canvas with the kit and with GDI.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/base/types.h"

// The union of `added`, less `taken`, in canvas pixels.
struct FigureClip {
    std::vector<kit::PixelRect> added, taken;
    bool IsWholeCanvas(int width, int height) const;
};

struct Figure {
    enum class Op { Line, Fill, RoundRect, BitBlt, BitBltSelf, GetPixel };

    std::uint64_t number = 0;
    Op op = Op::Line;
    int width = 0, height = 0;  // of the canvas
    kit::Point origin;          // the canvas pixel of device (0, 0)
    FigureClip clip;
    // The call's numbers in its order, in device pixels.  GetPixel: a 4 x 4
    // fill at (e, f) with the brush, then the pixels at (a, b), (c, b),
    // (a, d) and (c, d).
    std::int64_t a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    int penStyle = 0;
    std::int64_t penWidth = 1;
    bool hollow = false;
    kit::Colour ink = 0, brush = 0;
    // The second canvas a BitBlt reads from.
    int srcWidth = 0, srcHeight = 0;
    kit::Point srcOrigin;
    FigureClip srcClip;
    std::uint64_t paperSeed = 0;  // the canvases' pixels

    // How big the figure is, to report the smallest failing one.
    std::int64_t Size() const;
    std::string Text() const;
};

// Figure `number` of the run `seed`, the same on every machine.
Figure RandomFigure(std::uint64_t seed, std::uint64_t number);
