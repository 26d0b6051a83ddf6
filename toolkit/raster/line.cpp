#include "toolkit/raster/line.h"

#include <algorithm>

#include "toolkit/base/arith.h"
#include "toolkit/raster/wide_pen.h"

namespace kit::raster {
namespace {

// One line seen along its major axis u (the one that steps by one pixel).
struct MajorLine {
    std::int64_t u0, v0;  // start
    std::int64_t su;      // +1 or -1
    std::int64_t dv;      // total change of the minor coordinate
    std::int64_t n;       // pixel count, also |du|

    std::int64_t U(std::int64_t i) const { return u0 + su * i; }
    // Nearest pixel to v0 + dv * i / n, halves down.  With dv * i = q n + r,
    // 0 <= r < n, that is q, or q + 1 when r / n is over one half.  The
    // coordinates are 32-bit, so |dv| <= n < 2^32 and |dv| * i < 2^64.
    std::int64_t V(std::int64_t i) const {
        const FloorDivision f = FloorDivProduct(dv, i, n);
        return v0 + f.quotient + (2 * f.remainder > n ? 1 : 0);
    }
};

}  // namespace

namespace {

void DrawWideLine(const Target& t, Step from, Step to, std::int64_t width, Colour c) {
    const std::int64_t reach = std::min(width, kWidestPen);
    const Box around{std::min(from.x, to.x) - reach, std::min(from.y, to.y) - reach,
                     std::max(from.x, to.x) + reach + 1, std::max(from.y, to.y) + reach + 1};
    const Box window = ClipBounds(t).Intersect(around);
    if (window.Empty()) return;
    PenStroke stroke(window, width);
    stroke.AddSegment(from, to);
    stroke.AddDot(from);
    stroke.AddDot(to);
    stroke.Paint(t, c);
}

}  // namespace

void DrawLine(const Target& t, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
              std::int64_t width, Colour c) {
    if (width > 1) return DrawWideLine(t, {x0, y0}, {x1, y1}, width, c);
    const std::int64_t dx = x1 - x0;
    const std::int64_t dy = y1 - y0;
    const std::int64_t adx = dx < 0 ? -dx : dx;
    const std::int64_t ady = dy < 0 ? -dy : dy;
    const std::int64_t n = std::max(adx, ady);
    if (n == 0) return;

    const bool xMajor = adx >= ady;
    const MajorLine line = xMajor ? MajorLine{x0, y0, dx < 0 ? -1 : 1, dy, n}
                                  : MajorLine{y0, x0, dy < 0 ? -1 : 1, dx, n};
    const std::int64_t uFirst = std::min(line.U(0), line.U(n - 1));
    const std::int64_t uLast = std::max(line.U(0), line.U(n - 1));

    // A horizontal or vertical line (every frame edge) is one box.
    if (line.dv == 0) {
        const std::int64_t v = line.v0;
        FillBox(t, xMajor ? Box{uFirst, v, uLast + 1, v + 1} : Box{v, uFirst, v + 1, uLast + 1}, c);
        return;
    }

    // Walk the major coordinates of each clip piece only, so a line of four
    // billion pixels costs no more than the piece it crosses.
    ForEachClipBox(t, [&](const Box& clip) {
        const Box piece = xMajor ? clip : Box{clip.top, clip.left, clip.bottom, clip.right};
        const std::int64_t cFrom = std::max(piece.left, uFirst);
        const std::int64_t cTo = std::min(piece.right - 1, uLast);
        for (std::int64_t cu = cFrom; cu <= cTo; ++cu) {
            const std::int64_t cv = line.V(line.su > 0 ? cu - line.u0 : line.u0 - cu);
            if (cv < piece.top || cv >= piece.bottom) continue;
            if (xMajor) t.Put(cu, cv, c);
            else t.Put(cv, cu, c);
        }
    });
}

}  // namespace kit::raster
