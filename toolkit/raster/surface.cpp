/*
 * Changing a surface's size builds a filled buffer, copies over the top-left part common to both
 * sizes, then replaces the old buffer, so pixel addresses obtained earlier go stale.
 */
#include "toolkit/raster/surface.h"

#include <algorithm>

#include "toolkit/raster/target.h"

namespace kit {

Surface::Surface(int width, int height, Colour fill) { Resize(width, height, fill); }

Surface::Surface(int width, int height, Uninitialised)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
}

void Surface::Resize(int width, int height, Colour fill) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    // An unchanged size leaves the pixels as they are, and `fill` goes unused.
    if (width == width_ && height == height_) return;

    // Filled as the rasteriser fills, not pixel by pixel as the vector would.
    std::vector<Colour, NoInitAllocator> resized(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    raster::FillWideRows(resized.data(), width, width, height, fill);
    // Going from 4 x 3 to 6 x 2 keeps 4 x 2 pixels.
    const int keepW = std::min(width, width_);
    const int keepH = std::min(height, height_);
    for (int y = 0; y < keepH; ++y) {
        const Colour* from = pixels_.data() + static_cast<std::size_t>(y) * width_;
        std::copy(from, from + keepW, resized.data() + static_cast<std::size_t>(y) * width);
    }
    // The copy steps through the old rows by width_, so the members change only after it.
    pixels_ = std::move(resized);
    width_ = width;
    height_ = height;
}

}  // namespace kit
