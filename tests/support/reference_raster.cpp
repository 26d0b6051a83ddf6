#include "support/reference_raster.h"

#include <algorithm>
#include <utility>

namespace kit::reference {
namespace {

using i128 = __int128;

std::int64_t Abs(std::int64_t v) { return v < 0 ? -v : v; }

// Calls fn(x, y, pixel) for every visible device pixel.
template <class Fn>
void EachVisible(Canvas& c, Fn&& fn) {
    for (int sy = 0; sy < c.pixels.Height(); ++sy)
        for (int sx = 0; sx < c.pixels.Width(); ++sx)
            if (c.clip.Contains(sx, sy)) fn(std::int64_t{sx} - c.origin.x, std::int64_t{sy} - c.origin.y, c.pixels.At(sx, sy));
}

// The rounded rectangle's figure: inside the box, and in a corner inside
// the corner ellipse laid through the pixel centres of its bounding box.
struct Figure {
    std::int64_t left, top, right, bottom;  // right and bottom exclusive, in order
    std::int64_t ew, eh;                    // corner ellipse, at most the box

    bool Contains(std::int64_t x, std::int64_t y) const {
        if (x < left || x >= right || y < top || y >= bottom) return false;
        if (ew <= 2 || eh <= 2) return true;  // square corners
        // Fold the pixel into the top-left corner; the others mirror it.
        const std::int64_t fx = std::min(x, left + right - 1 - x);
        const std::int64_t fy = std::min(y, top + bottom - 1 - y);
        // Doubled offsets from the ellipse centre (left + (ew-1)/2, top + (eh-1)/2).
        const i128 dx = 2 * fx - (2 * left + ew - 1);
        const i128 dy = 2 * fy - (2 * top + eh - 1);
        if (dx >= 0 || dy >= 0) return true;  // between the corners
        const i128 rx = ew - 1, ry = eh - 1;  // doubled radii
        return dx * dx * ry * ry + dy * dy * rx * rx <= rx * rx * ry * ry;
    }
};

}  // namespace

bool Canvas::Visible(std::int64_t x, std::int64_t y) const {
    const std::int64_t sx = x + origin.x, sy = y + origin.y;
    return sx >= 0 && sy >= 0 && sx < pixels.Width() && sy < pixels.Height() &&
           clip.Contains(static_cast<int>(sx), static_cast<int>(sy));
}

void Canvas::Put(std::int64_t x, std::int64_t y, Colour c) {
    if (Visible(x, y)) pixels.At(static_cast<int>(x + origin.x), static_cast<int>(y + origin.y)) = c;
}

bool OnThinLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, std::int64_t x,
                std::int64_t y) {
    const std::int64_t n = std::max(Abs(x1 - x0), Abs(y1 - y0));
    if (n == 0) return false;
    const bool xMajor = Abs(x1 - x0) >= Abs(y1 - y0);
    // Along the major axis u the pixel is the i-th; the minor one, v, must
    // be v0 + dv * i / n rounded: v - exact in [-1/2, 1/2).
    const std::int64_t u = xMajor ? x - x0 : y - y0;
    const std::int64_t du = xMajor ? x1 - x0 : y1 - y0;
    const std::int64_t i = du > 0 ? u : -u;
    if (i < 0 || i >= n) return false;
    const i128 v = xMajor ? y - y0 : x - x0;
    const i128 dv = xMajor ? y1 - y0 : x1 - x0;
    const i128 twice = 2 * (v * n - dv * i);  // 2n (v - exact)
    return twice >= -n && twice < n;
}

void Line(Canvas& c, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, std::int64_t width,
          Colour colour) {
    const std::int64_t w = std::max<std::int64_t>(width, 1);
    // A pixel is covered when the w x w square stamped on some line pixel p,
    // p - w/2 .. p - w/2 + w - 1 on both axes, holds it.
    EachVisible(c, [&](std::int64_t x, std::int64_t y, Colour& pixel) {
        for (std::int64_t px = x - (w - 1 - w / 2); px <= x + w / 2; ++px)
            for (std::int64_t py = y - (w - 1 - w / 2); py <= y + w / 2; ++py)
                if (OnThinLine(x0, y0, x1, y1, px, py)) {
                    pixel = colour;
                    return;
                }
    });
}

void FillBox(Canvas& c, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
             Colour colour) {
    EachVisible(c, [&](std::int64_t x, std::int64_t y, Colour& pixel) {
        if (x >= left && x < right && y >= top && y < bottom) pixel = colour;
    });
}

void RoundRect(Canvas& c, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
               std::int64_t ellipseWidth, std::int64_t ellipseHeight, int /*penStyle*/, std::int64_t penWidth,
               Colour pen, std::optional<Colour> fill) {
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    const Figure f{left, top, right, bottom, std::min(Abs(ellipseWidth), right - left),
                   std::min(Abs(ellipseHeight), bottom - top)};
    const std::int64_t p = std::max<std::int64_t>(penWidth, 1);
    // Outline: a pixel of the figure with the figure's edge within p pixels
    // of it, left, right, above or below.  The rest is the brush's.
    EachVisible(c, [&](std::int64_t x, std::int64_t y, Colour& pixel) {
        if (!f.Contains(x, y)) return;
        bool outline = false;
        for (std::int64_t k = 1; k <= p && !outline; ++k)
            outline = !f.Contains(x - k, y) || !f.Contains(x + k, y) || !f.Contains(x, y - k) || !f.Contains(x, y + k);
        if (outline) pixel = pen;
        else if (fill) pixel = *fill;
    });
}

void BitBlt(Canvas& dst, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h, const Canvas& src,
            std::int64_t sx, std::int64_t sy) {
    const Canvas before = src;  // a copy, so a block copied onto itself reads the old pixels
    EachVisible(dst, [&](std::int64_t dx, std::int64_t dy, Colour& pixel) {
        if (dx < x || dx >= x + w || dy < y || dy >= y + h) return;
        const std::int64_t fromX = dx - x + sx, fromY = dy - y + sy;
        if (before.Visible(fromX, fromY))
            pixel = before.pixels.At(static_cast<int>(fromX + before.origin.x), static_cast<int>(fromY + before.origin.y));
    });
}

Colour GetPixel(const Canvas& c, std::int64_t x, std::int64_t y) {
    if (!c.Visible(x, y)) return CLR_INVALID;
    return c.pixels.At(static_cast<int>(x + c.origin.x), static_cast<int>(y + c.origin.y));
}

}  // namespace kit::reference
