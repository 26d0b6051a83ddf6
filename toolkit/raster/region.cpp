#include "toolkit/raster/region.h"

#include <algorithm>
#include <cstdint>

namespace kit {
namespace {

// Appends the parts of `r` that lie outside `cut` (at most four pieces).
void AppendDifference(const PixelRect& r, const PixelRect& cut, std::vector<PixelRect>& out) {
    const PixelRect overlap = r.Intersect(cut);
    if (overlap.Empty()) {
        out.push_back(r);
        return;
    }
    if (r.top < overlap.top) out.push_back({r.left, r.top, r.right, overlap.top});
    if (overlap.bottom < r.bottom) out.push_back({r.left, overlap.bottom, r.right, r.bottom});
    if (r.left < overlap.left) out.push_back({r.left, overlap.top, overlap.left, overlap.bottom});
    if (overlap.right < r.right) out.push_back({overlap.right, overlap.top, r.right, overlap.bottom});
}

// Two disjoint rectangles that share a whole edge form one rectangle.
bool TryMerge(PixelRect& into, const PixelRect& other) {
    if (into.top == other.top && into.bottom == other.bottom) {
        if (into.right == other.left) { into.right = other.right; return true; }
        if (other.right == into.left) { into.left = other.left; return true; }
    }
    if (into.left == other.left && into.right == other.right) {
        if (into.bottom == other.top) { into.bottom = other.bottom; return true; }
        if (other.bottom == into.top) { into.top = other.top; return true; }
    }
    return false;
}

}  // namespace

PixelRect Region::Bounds() const {
    if (rects_.empty()) return {};
    PixelRect b = rects_.front();
    for (const PixelRect& r : rects_) {
        b.left = std::min(b.left, r.left);
        b.top = std::min(b.top, r.top);
        b.right = std::max(b.right, r.right);
        b.bottom = std::max(b.bottom, r.bottom);
    }
    return b;
}

bool Region::Contains(int x, int y) const {
    return std::any_of(rects_.begin(), rects_.end(), [&](const PixelRect& r) { return r.Contains(x, y); });
}

void Region::Add(const PixelRect& r) {
    if (r.Empty()) return;
    if (rects_.empty()) {  // the common first rectangle: nothing to cut or merge
        rects_.push_back(r);
        return;
    }
    // Keep only the parts of r not yet covered, so the set stays disjoint.
    std::vector<PixelRect> pieces{r};
    std::vector<PixelRect> next;
    for (const PixelRect& existing : rects_) {
        next.clear();
        for (const PixelRect& p : pieces) AppendDifference(p, existing, next);
        pieces.swap(next);
        if (pieces.empty()) return;
    }
    for (PixelRect piece : pieces) {
        // Merging keeps repeated invalidations of neighbouring areas from
        // fragmenting the set; a merged rectangle may merge again.
        for (bool merged = true; merged;) {
            merged = false;
            for (std::size_t i = 0; i < rects_.size(); ++i) {
                if (TryMerge(piece, rects_[i])) {
                    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
                    merged = true;
                    break;
                }
            }
        }
        rects_.push_back(piece);
    }
}

void Region::Subtract(const PixelRect& r) {
    if (r.Empty() || rects_.empty()) return;
    std::vector<PixelRect> out;
    out.reserve(rects_.size());
    for (const PixelRect& existing : rects_) AppendDifference(existing, r, out);
    rects_.swap(out);
}

// In place, so that clipping a region allocates nothing.
void Region::Intersect(const PixelRect& r) {
    std::size_t kept = 0;
    for (const PixelRect& existing : rects_) {
        const PixelRect part = existing.Intersect(r);
        if (!part.Empty()) rects_[kept++] = part;
    }
    rects_.resize(kept);
}

void Region::Intersect(const Region& other) {
    if (other.rects_.size() == 1 && &other != this) return Intersect(other.rects_.front());
    // Pieces of two disjoint sets intersected pairwise are disjoint again.
    std::vector<PixelRect> out;
    for (const PixelRect& a : rects_) {
        for (const PixelRect& b : other.rects_) {
            const PixelRect part = a.Intersect(b);
            if (!part.Empty()) out.push_back(part);
        }
    }
    rects_.swap(out);  // safe when &other == this: `out` was built first
}

void Region::Offset(int dx, int dy) {
    // Edges saturate at the int range; clamping is monotone, so the pieces
    // stay disjoint, and those squeezed to nothing are dropped.
    std::size_t kept = 0;
    for (const PixelRect& r : rects_) {
        const PixelRect moved = r.Offset(dx, dy);
        if (!moved.Empty()) rects_[kept++] = moved;
    }
    rects_.resize(kept);
}

}  // namespace kit
