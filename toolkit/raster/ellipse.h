// GDI's pixel ellipses: the midpoint steps (after Alois Zingl's algorithm)
// that give a rounded rectangle its corner outline and an elliptic region
// its rows.  Both walk one quadrant of an ellipse w x h laid in a w x h box.
#pragma once

#include <cstdint>
#include <vector>

namespace kit::raster {

struct Step {
    std::int64_t x, y;
};

// The outline of the top-right quarter, from the middle of the right edge
// (x = w-1, y = h/2) up to the top, as offsets within the box counted from
// its left and its bottom: each point one pixel on from the one before.
std::vector<Step> QuarterOutline(std::int64_t w, std::int64_t h);

// The rows of an elliptic region: for row k of the lower half (k = h/2 ..
// h-1, counted from the box's top), how many pixels the region leaves out
// at either end; the upper half mirrors it.  Rows the walk does not reach,
// as in a tall narrow ellipse, are -1: the region leaves them empty.
std::vector<std::int64_t> RegionInsets(std::int64_t w, std::int64_t h);

// A walk takes one step per pixel, so callers keep sizes to this, far
// beyond the corners of any figure a screen shows.
inline constexpr std::int64_t kLargestEllipse = 1 << 12;

}  // namespace kit::raster
