#include "toolkit/raster/ellipse.h"

#include <algorithm>

namespace kit::raster {
namespace {

// The walk's error terms, for an ellipse of radii (w-1)/2 and (h-1)/2 in
// doubled units: stepping the x coordinate adds bsq to dx, stepping y adds
// asq to dy, and each step adds the new term to the error.
struct Walk {
    std::int64_t asq, bsq, dx, dy, err;

    Walk(std::int64_t w, std::int64_t h) {
        const std::int64_t a = w - 1, b = h - 1;
        asq = 8 * a * a;
        bsq = 8 * b * b;
        dx = 4 * b * b * (1 - a);
        dy = 4 * a * a * (1 + b % 2);
        err = dx + dy + a * a * (b % 2);
    }
    // One step: whether x moves, whether y moves.
    std::pair<bool, bool> Next() {
        const std::int64_t e2 = 2 * err;
        const bool stepX = e2 >= dx, stepY = e2 <= dy;
        if (stepX) err += dx += bsq;
        if (stepY) err += dy += asq;
        return {stepX, stepY};
    }
};

}  // namespace

std::vector<Step> QuarterOutline(std::int64_t w, std::int64_t h) {
    std::vector<Step> points;
    Walk walk(w, h);
    Step at{w - 1, h / 2};
    while (at.x >= w / 2) {
        points.push_back(at);
        const auto [stepX, stepY] = walk.Next();
        if (stepX) --at.x;
        if (stepY) ++at.y;
    }
    return points;
}

std::vector<std::int64_t> RegionInsets(std::int64_t w, std::int64_t h) {
    std::vector<std::int64_t> insets(static_cast<std::size_t>(h), -1);
    Walk walk(w, h);
    std::int64_t x = 0, y = h / 2;
    insets[static_cast<std::size_t>(y)] = 0;
    while (x <= w / 2) {
        const auto [stepX, stepY] = walk.Next();
        if (stepX) ++x;
        if (stepY && ++y < h) insets[static_cast<std::size_t>(y)] = x;
    }
    return insets;
}

}  // namespace kit::raster
