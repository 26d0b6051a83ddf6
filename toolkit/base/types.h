// Plain-number types shared by every layer of the kit.
#pragma once

#include <cstdint>
#include <optional>

namespace kit {

// Windows, device contexts, pens, brushes and bitmaps are all named by a
// plain number; 0 names nothing.
using Handle = std::uint32_t;

// Packed colour: red in bits 0-7, green 8-15, blue 16-23.
using Colour = std::uint32_t;
inline constexpr Colour CLR_INVALID = 0xFFFFFFFFu;

// A message handler's answer: a number settles the message, none lets the
// default processing run.
using Result = std::optional<std::int64_t>;
inline constexpr Result NONE = std::nullopt;

// The kit's rectangle, in the order top, left, bottom, right.  Values may be
// fractional; drawing operations truncate them toward zero.
struct Rect {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;
    bool operator==(const Rect&) const = default;
};

// Whole-pixel rectangle used inside the kit: right and bottom are exclusive.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool Empty() const { return right <= left || bottom <= top; }
    // Extents and moves saturate, so no rectangle can overflow an int.
    int Width() const { return Clamp(std::int64_t(right) - left); }
    int Height() const { return Clamp(std::int64_t(bottom) - top); }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    PixelRect Intersect(const PixelRect& o) const;
    PixelRect Offset(int dx, int dy) const {
        return {Clamp(std::int64_t(left) + dx), Clamp(std::int64_t(top) + dy), Clamp(std::int64_t(right) + dx),
                Clamp(std::int64_t(bottom) + dy)};
    }
    // The rectangle of the given size at (x, y); a negative size is empty.
    static PixelRect At(int x, int y, int width, int height) {
        return {x, y, Clamp(std::int64_t(x) + (width > 0 ? width : 0)),
                Clamp(std::int64_t(y) + (height > 0 ? height : 0))};
    }
    static int Clamp(std::int64_t v) {
        return v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : static_cast<int>(v);
    }
    bool operator==(const PixelRect&) const = default;
};

inline PixelRect PixelRect::Intersect(const PixelRect& o) const {
    PixelRect r{left > o.left ? left : o.left, top > o.top ? top : o.top,
                right < o.right ? right : o.right, bottom < o.bottom ? bottom : o.bottom};
    if (r.Empty()) return {};
    return r;
}

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

}  // namespace kit
