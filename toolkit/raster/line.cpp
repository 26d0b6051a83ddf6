#include "toolkit/raster/line.h"

#include <algorithm>

namespace kit::raster {
namespace {

using i128 = __int128;

// ceil(num / den) for den > 0.
std::int64_t CeilDiv(i128 num, i128 den) {
    // Lines of ordinary length fit 64 bits; the 128-bit division is a
    // library call per pixel.
    constexpr i128 kFits = i128{1} << 62;
    if (num > -kFits && num < kFits && den < kFits) {
        const auto n = static_cast<std::int64_t>(num), d = static_cast<std::int64_t>(den);
        std::int64_t q = n / d;
        if (n % d != 0 && n > 0) ++q;
        return q;
    }
    i128 q = num / den;
    if (num % den != 0 && num > 0) ++q;
    return static_cast<std::int64_t>(q);
}

// One line seen along its major axis u (the one that steps by one pixel).
struct MajorLine {
    std::int64_t u0, v0;  // start
    std::int64_t su;      // +1 or -1
    std::int64_t dv;      // total change of the minor coordinate
    std::int64_t n;       // pixel count, also |du|

    std::int64_t U(std::int64_t i) const { return u0 + su * i; }
    // Nearest pixel to v0 + dv * i / n, halves down: ceil(dv*i/n - 1/2).
    std::int64_t V(std::int64_t i) const {
        return v0 + CeilDiv(i128{2} * dv * i - n, i128{2} * n);
    }
};

}  // namespace

void DrawLine(const Target& t, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
              std::int64_t width, Colour c) {
    const std::int64_t dx = x1 - x0;
    const std::int64_t dy = y1 - y0;
    const std::int64_t adx = dx < 0 ? -dx : dx;
    const std::int64_t ady = dy < 0 ? -dy : dy;
    const std::int64_t n = std::max(adx, ady);
    if (n == 0) return;

    const bool xMajor = adx >= ady;
    const MajorLine line = xMajor ? MajorLine{x0, y0, dx < 0 ? -1 : 1, dy, n}
                                  : MajorLine{y0, x0, dy < 0 ? -1 : 1, dx, n};

    const std::int64_t w = std::max<std::int64_t>(width, 1);
    const std::int64_t before = w / 2;          // square reach towards smaller coordinates
    const std::int64_t after = w - 1 - before;  // and towards larger ones

    const std::int64_t uFirst = std::min(line.U(0), line.U(n - 1));
    const std::int64_t uLast = std::max(line.U(0), line.U(n - 1));

    // A horizontal or vertical line (every frame edge) covers one box: its
    // pixels' squares side by side.
    if (line.dv == 0) {
        const std::int64_t v = line.v0;
        FillBox(t, xMajor ? Box{uFirst - before, v - before, uLast + after + 1, v + after + 1}
                          : Box{v - before, uFirst - before, v + after + 1, uLast + after + 1},
                c);
        return;
    }

    // Walk the major coordinates of each clip piece only, so a line of four
    // billion pixels costs no more than the piece it crosses.  Every major
    // coordinate c is covered by the squares of a run of consecutive pixels;
    // the minor coordinate is monotone in i, so that run covers one span.
    ForEachClipBox(t, [&](const Box& clip) {
        const Box piece = xMajor ? clip : Box{clip.top, clip.left, clip.bottom, clip.right};
        const std::int64_t cFrom = std::max(piece.left, uFirst - before);
        const std::int64_t cTo = std::min(piece.right - 1, uLast + after);
        for (std::int64_t cu = cFrom; cu <= cTo; ++cu) {
            // Pixels i whose square covers cu: cu - after <= U(i) <= cu + before.
            std::int64_t iLo, iHi;
            if (line.su > 0) {
                iLo = cu - after - line.u0;
                iHi = cu + before - line.u0;
            } else {
                iLo = line.u0 - (cu + before);
                iHi = line.u0 - (cu - after);
            }
            iLo = std::max<std::int64_t>(iLo, 0);
            iHi = std::min(iHi, n - 1);
            if (iLo > iHi) continue;
            const std::int64_t va = line.V(iLo);
            const std::int64_t vb = line.V(iHi);
            const std::int64_t vFrom = std::max(std::min(va, vb) - before, piece.top);
            const std::int64_t vTo = std::min(std::max(va, vb) + after, piece.bottom - 1);
            for (std::int64_t cv = vFrom; cv <= vTo; ++cv) {
                if (xMajor) t.Put(cu, cv, c);
                else t.Put(cv, cu, c);
            }
        }
    });
}

}  // namespace kit::raster
