// A set of pixels described as disjoint rectangles: update regions and clip
// regions (a parent with WS_CLIPCHILDREN is its client area minus children).
#pragma once

#include <vector>

#include "toolkit/base/types.h"

namespace kit {

class Region {
public:
    Region() = default;
    explicit Region(const PixelRect& r) { Add(r); }

    bool Empty() const { return rects_.empty(); }
    const std::vector<PixelRect>& Rects() const { return rects_; }
    PixelRect Bounds() const;
    bool Contains(int x, int y) const;

    void Add(const PixelRect& r);          // union
    void Subtract(const PixelRect& r);     // difference
    void Intersect(const PixelRect& r);    // keep only what lies inside r
    void Intersect(const Region& other);
    void Offset(int dx, int dy);
    void Clear() { rects_.clear(); }

private:
    std::vector<PixelRect> rects_;  // pairwise disjoint, none empty
};

}  // namespace kit
