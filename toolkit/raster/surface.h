// A block of 32-bit pixels: the storage behind memory bitmaps and behind the
// client area of every top-level window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "toolkit/base/types.h"

namespace kit {

class Surface {
public:
    Surface() = default;
    Surface(int width, int height, Colour fill = 0);
    // Pixels left as they come from the allocator, for a buffer that is
    // painted over before it is read.
    struct Uninitialised {};
    Surface(int width, int height, Uninitialised);

    int Width() const { return width_; }
    int Height() const { return height_; }
    PixelRect Bounds() const { return {0, 0, width_, height_}; }

    // Unchecked access; callers clip first.  Rows lie end to end, Width()
    // pixels apart.
    Colour* Address(std::ptrdiff_t x, std::ptrdiff_t y) { return pixels_.data() + y * width_ + x; }
    const Colour* Address(std::ptrdiff_t x, std::ptrdiff_t y) const { return pixels_.data() + y * width_ + x; }
    Colour& At(int x, int y) { return *Address(x, y); }
    Colour At(int x, int y) const { return *Address(x, y); }

    // Resizes, keeping the pixels that still fit; new pixels take `fill`.
    void Resize(int width, int height, Colour fill = 0);

    const Colour* Data() const { return pixels_.data(); }
    Colour* Data() { return pixels_.data(); }

private:
    int width_ = 0;
    int height_ = 0;
    // Growing the vector leaves new pixels default-initialised, that is
    // untouched; Resize fills them itself.
    struct NoInitAllocator : std::allocator<Colour> {
        template <class U> struct rebind { using other = NoInitAllocator; };
        void construct(Colour* p) noexcept { (void)p; }
        void construct(Colour* p, Colour v) noexcept { *p = v; }
    };
    std::vector<Colour, NoInitAllocator> pixels_;
};

}  // namespace kit
