/*
 * Brings a converted copy of the kit's pixels up to date and works out what it leaves bare in a
 * client area.
 */
#include "toolkit/platform/native/presented_pixels.h"

#include <algorithm>

namespace kit {

PresentedPixels::Update PresentedPixels::Take(const Surface& pixels, const PixelRect& changed) {
    Update update{changed.Intersect(pixels.Bounds()), false};
    // Rows lie width_ apart, so going from 200x100 to 100x200 needs every pixel converted again,
    // though the count is equal.
    if (pixels.Width() != width_ || pixels.Height() != height_) {
        width_ = pixels.Width();
        height_ = pixels.Height();
        pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
        update = {pixels.Bounds(), true};
    }
    const PixelRect& area = update.area;
    if (area.Empty()) return update;
    for (int y = area.top; y < area.bottom; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        const Colour* from = pixels.Data() + row;
        std::uint32_t* to = pixels_.data() + row;
        ToNativePixels(from + area.left, static_cast<std::size_t>(area.Width()), to + area.left);
    }
    return update;
}

PresentedPixels::Uncovered PresentedPixels::UncoveredIn(const PixelRect& client) const {
    Uncovered uncovered;
    if (client.right > width_) uncovered.right = {width_, 0, client.right, client.bottom};
    // Stops at the copy's width, so the strips never overlap: a 100x50 copy in a 120x60 client
    // leaves {100, 0, 120, 60} and {0, 50, 100, 60}.
    if (client.bottom > height_) uncovered.below = {0, height_, std::min(width_, client.right), client.bottom};
    return uncovered;
}

}  // namespace kit
