// A memory DC on a fresh bitmap for drawing tests, with readers for what was
// drawn.  It releases everything it created, so tests can count live objects.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/base/types.h"
#include "toolkit/gdi/api.h"
#include "toolkit/gdi/surface_dc.h"

namespace kit::test {

using Pixels = std::vector<std::pair<int, int>>;  // (x, y), row-major order

inline constexpr Colour kPaper = 0x00F0E0D0;

class Canvas {
public:
    Canvas(int width, int height, Colour paper = kPaper)
        : dc_(CreateCompatibleDC(0)), bitmap_(CreateCompatibleBitmap(0, width, height)) {
        oldBitmap_ = SelectObject(dc_, bitmap_);
        Fill(paper);
    }
    ~Canvas() {
        SelectObject(dc_, oldBitmap_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    Handle dc() const { return dc_; }
    const Surface& surface() const { return *BitmapSurface(bitmap_); }
    int width() const { return surface().Width(); }
    int height() const { return surface().Height(); }
    Colour At(int x, int y) const { return surface().At(x, y); }

    void Fill(Colour c) {
        const Handle brush = CreateSolidBrush(c);
        FillRect(dc_, Rect{0, 0, double(height()), double(width())}, brush);
        DeleteObject(brush);
    }

    // Every pixel of colour c.
    Pixels With(Colour c) const {
        Pixels out;
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x)
                if (At(x, y) == c) out.emplace_back(x, y);
        return out;
    }

    // Every pixel that is no longer paper.
    Pixels Changed(Colour paper = kPaper) const {
        Pixels out;
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x)
                if (At(x, y) != paper) out.emplace_back(x, y);
        return out;
    }

    // A block of the picture as text, '#' for colour c and '.' otherwise,
    // one string per row.
    std::vector<std::string> Picture(int left, int top, int right, int bottom, Colour c) const {
        std::vector<std::string> rows;
        for (int y = top; y < bottom; ++y) {
            std::string row;
            for (int x = left; x < right; ++x) row += At(x, y) == c ? '#' : '.';
            rows.push_back(row);
        }
        return rows;
    }

private:
    Handle dc_;
    Handle bitmap_;
    Handle oldBitmap_ = 0;
};

// Sorts (x, y) pairs row-major, the order Canvas reports them in.
inline Pixels RowMajor(Pixels p) {
    std::sort(p.begin(), p.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second < b.second : a.first < b.first;
    });
    return p;
}

// Selects a pen into a DC for the lifetime of the object, then restores and
// deletes it.
class ScopedPen {
public:
    ScopedPen(Handle dc, double width, Colour c) : dc_(dc), pen_(CreatePen(0, width, c)) {
        old_ = SelectObject(dc_, pen_);
    }
    ~ScopedPen() {
        SelectObject(dc_, old_);
        DeleteObject(pen_);
    }
    ScopedPen(const ScopedPen&) = delete;
    ScopedPen& operator=(const ScopedPen&) = delete;
    Handle pen() const { return pen_; }

private:
    Handle dc_;
    Handle pen_;
    Handle old_;
};

}  // namespace kit::test
