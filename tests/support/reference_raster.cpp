#include "tests/support/reference_raster.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "toolkit/base/arith.h"

namespace kit::reference {
namespace {

std::int64_t Abs(std::int64_t v) { return v < 0 ? -v : v; }

// Calls fn(x, y, pixel) for every visible device pixel.
template <class Fn>
void EachVisible(Canvas& c, Fn&& fn) {
    for (int sy = 0; sy < c.pixels.Height(); ++sy)
        for (int sx = 0; sx < c.pixels.Width(); ++sx)
            if (c.clip.Contains(sx, sy)) fn(std::int64_t{sx} - c.origin.x, std::int64_t{sy} - c.origin.y, c.pixels.At(sx, sy));
}

// GDI's ellipse walk for an ellipse w x h: at each step the error term
// says whether x moves, y moves, or both.
struct Walk {
    std::int64_t asq, bsq, dx, dy, err;
    Walk(std::int64_t w, std::int64_t h)
        : asq(8 * (w - 1) * (w - 1)), bsq(8 * (h - 1) * (h - 1)), dx(4 * (h - 1) * (h - 1) * (1 - (w - 1))),
          dy(4 * (w - 1) * (w - 1) * (1 + (h - 1) % 2)), err(dx + dy + (w - 1) * (w - 1) * ((h - 1) % 2)) {}
    bool stepX = false, stepY = false;
    void Next() {
        const std::int64_t e2 = 2 * err;
        stepX = e2 >= dx;
        stepY = e2 <= dy;
        if (stepX) dx += bsq, err += dx;
        if (stepY) dy += asq, err += dy;
    }
};

// How many pixels the region of an ellipse w x h leaves out at each end of
// row k of its lower half, or -1 when the walk never reaches that row.
std::int64_t RegionInset(std::int64_t w, std::int64_t h, std::int64_t k) {
    std::int64_t x = 0, y = h / 2;
    if (k == y) return 0;
    for (Walk walk(w, h); x <= w / 2;) {
        walk.Next();
        if (walk.stepX) ++x;
        if (walk.stepY && ++y == k) return x;
    }
    return -1;
}

// The vertices of a rounded rectangle's outline, anticlockwise from the
// middle of the right edge, or the corners of a square one.
std::vector<Point64> OutlineVertices(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b, std::int64_t ew,
                                     std::int64_t eh, bool rounded) {
    if (!rounded) return {{r - 1, t}, {l, t}, {l, b - 1}, {r - 1, b - 1}};
    std::vector<Point64> quarter;
    Walk walk(ew, eh);
    for (std::int64_t px = ew - 1, py = eh / 2; px >= ew / 2;) {
        quarter.push_back({r - ew + px, t + eh - 1 - py});
        walk.Next();
        if (walk.stepX) --px;
        if (walk.stepY) ++py;
    }
    std::vector<Point64> upper = quarter;  // then the top-left corner, mirrored
    for (std::size_t i = quarter.size(); i-- > 0;)
        if (!(i == quarter.size() - 1 && ew % 2 == 1 && ew == r - l)) upper.push_back({l + r - 1 - quarter[i].x, quarter[i].y});
    std::vector<Point64> all = upper;  // then the lower half, mirrored
    for (std::size_t i = upper.size(); i-- > 0;)
        if (!(i == upper.size() - 1 && eh % 2 == 1 && eh == b - t)) all.push_back({upper[i].x, t + b - 1 - upper[i].y});
    return all;
}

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
    const std::int64_t v = xMajor ? y - y0 : x - x0;
    const std::int64_t dv = xMajor ? y1 - y0 : x1 - x0;
    const std::int64_t twice = 2 * (v * n - dv * i);  // 2n (v - exact)
    return twice >= -n && twice < n;
}

bool InDot(Point64 p, std::int64_t w, std::int64_t x, std::int64_t y) {
    // GDI's elliptic region w x h of the box p - w/2 .. p + ceil(w/2) - 1.
    return InRoundRegion(p.x - w / 2, p.y - w / 2, p.x + CeilDiv(w, 2), p.y + CeilDiv(w, 2), w, w, x, y);
}

bool InBand(Point64 p, Point64 q, std::int64_t w, std::int64_t x, std::int64_t y) {
    const std::int64_t dx = q.x - p.x, dy = q.y - p.y;
    if (dx == 0 && dy == 0) return false;
    if (dy == 0) return x >= std::min(p.x, q.x) && x < std::max(p.x, q.x) && y >= p.y - w / 2 && y < p.y - w / 2 + w;
    if (dx == 0) return y >= std::min(p.y, q.y) && y < std::max(p.y, q.y) && x >= p.x - w / 2 && x < p.x - w / 2 + w;
    // A four-cornered band, half the width to each side, the halves rounded
    // as GDI rounds them.
    const double len = std::hypot(double(dx), double(dy));
    const double across[2] = {double(w) * double(Abs(dy)) / len, double(w) * double(Abs(dx)) / len};
    const auto round = [](double f) { return static_cast<std::int64_t>(f + 0.5); };
    Point64 narrow{round(across[0] / 2), round(across[1] / 2)}, wide{round((across[0] + 1) / 2), round((across[1] + 1) / 2)};
    if (dx < 0) narrow.y = -narrow.y, wide.y = -wide.y;
    if (dy < 0) {
        std::swap(narrow, wide);
        narrow.x = -narrow.x, wide.x = -wide.x;
    }
    const Point64 corner[4] = {{p.x - narrow.x, p.y + narrow.y}, {p.x + wide.x, p.y - wide.y},
                               {q.x + wide.x, q.y - wide.y}, {q.x - narrow.x, q.y + narrow.y}};
    // Polygon scan rule: an edge crosses rows top.y .. bottom.y - 1, row y at
    // top.x + ceil((y - top.y) dx / dy); a pixel is inside when an odd number
    // of crossings lie at or left of it.
    int crossings = 0;
    for (int e = 0; e < 4; ++e) {
        Point64 top = corner[e], bottom = corner[(e + 1) % 4];
        if (top.y > bottom.y) std::swap(top, bottom);
        if (top.y == bottom.y || y < top.y || y >= bottom.y) continue;
        const std::int64_t at = top.x + CeilDiv((y - top.y) * (bottom.x - top.x), bottom.y - top.y);
        if (at <= x) ++crossings;
    }
    return crossings % 2 == 1;
}

bool InRoundRegion(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom, std::int64_t w,
                   std::int64_t h, std::int64_t x, std::int64_t y) {
    if (x < left || x >= right || y < top || y >= bottom) return false;
    // Rows of the upper corners mirror those of the lower ones; rows
    // between the corners are whole.
    std::int64_t k;
    if (y - top < h / 2) k = h - 1 - (y - top);
    else if (y <= bottom - h + h / 2) return true;
    else k = y - (bottom - h);
    const std::int64_t inset = RegionInset(w, h, k);
    return inset >= 0 && x >= left + inset && x < right - inset;
}

void Line(Canvas& c, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, std::int64_t width,
          Colour colour) {
    const std::int64_t w = std::max<std::int64_t>(width, 1);
    EachVisible(c, [&](std::int64_t x, std::int64_t y, Colour& pixel) {
        const bool on = w == 1 ? OnThinLine(x0, y0, x1, y1, x, y)
                               : InBand({x0, y0}, {x1, y1}, w, x, y) || InDot({x0, y0}, w, x, y) || InDot({x1, y1}, w, x, y);
        if (on) pixel = colour;
    });
}

void FillBox(Canvas& c, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
             Colour colour) {
    // Swapped edges: the run between them, moved on by one.
    if (right < left) std::tie(left, right) = std::pair(right + 1, left + 1);
    if (bottom < top) std::tie(top, bottom) = std::pair(bottom + 1, top + 1);
    EachVisible(c, [&](std::int64_t x, std::int64_t y, Colour& pixel) {
        if (x >= left && x < right && y >= top && y < bottom) pixel = colour;
    });
}

void RoundRect(Canvas& c, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
               std::int64_t ellipseWidth, std::int64_t ellipseHeight, int penStyle, std::int64_t penWidth,
               Colour pen, std::optional<Colour> fill) {
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    if (right == left || bottom == top) return;
    const std::int64_t w = std::max<std::int64_t>(penWidth, 1);
    std::int64_t l = left, t = top, r = right, b = bottom;
    if (penStyle == kInsideFrame) l += w / 2, t += w / 2, r -= (w - 1) / 2, b -= (w - 1) / 2;
    const std::int64_t ew = std::min(r - l, Abs(ellipseWidth)), eh = std::min(b - t, Abs(ellipseHeight));
    const bool rounded = ew > 2 && eh > 2;
    const std::vector<Point64> v = OutlineVertices(l, t, r, b, ew, eh, rounded);

    // The outline: a thin pen's pixels along the closed path, or a wide
    // pen's bands along it and dots on its vertices.
    const auto onOutline = [&](std::int64_t x, std::int64_t y) {
        for (std::size_t i = 0; i < v.size(); ++i) {
            const Point64 p = v[i], q = v[(i + 1) % v.size()];
            if (w == 1 ? OnThinLine(p.x, p.y, q.x, q.y, x, y) : InBand(p, q, w, x, y) || InDot(p, w, x, y)) return true;
        }
        return false;
    };
    // The brush's part: GDI's rounded region, or the inside of a square
    // outline (a thin pen) or the box less its last column and row.
    const auto inRegion = [&](std::int64_t x, std::int64_t y) {
        if (rounded) return InRoundRegion(l, t, r, b, ew, eh, x, y);
        if (w == 1) return x > l && x < r - 1 && y > t && y < b - 1;
        return x >= std::min(l, r - 1) && x < std::max(l, r - 1) && y >= std::min(t, b - 1) && y < std::max(t, b - 1);
    };
    EachVisible(c, [&](std::int64_t x, std::int64_t y, Colour& pixel) {
        if (onOutline(x, y)) pixel = pen;
        else if (fill && inRegion(x, y)) pixel = *fill;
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
