#include "toolkit/gdi/fill_batch.h"

#include <cstring>
#include <span>

#include "toolkit/gdi/device_context.h"

namespace kit::gdi {

constinit FillBatch FillBatch::batch_;

void FillBatch::Open(Handle hDC, const DeviceContext& dc, const raster::Box& box, const raster::Box& part, Colour c) {
    Flush();
    const raster::Box& drawable = *dc.DrawBox();
    dc_ = hDC;
    top_ = box.top;
    bottom_ = box.bottom;
    clipLeft_ = drawable.left;
    clipRight_ = drawable.right;
    originX_ = dc.origin.x;
    stride_ = dc.surface->Width();
    firstRow_ = dc.surface->Address(0, part.top + dc.origin.y);
    rows_ = part.bottom - part.top;
    count_ = 0;
    StartGroup(part.left + originX_, part.right + originX_, c);
}

void FillBatch::StartGroup(std::int64_t x, std::int64_t end, Colour c) {
    WriteFills();
    left_ = x;
    right_ = end;
    contiguous_ = true;
    Append(x, end, c);
}

void FillBatch::FillRow(Colour* row) const {
    for (const Fill& fill : std::span(fills_.data(), count_)) {
        Colour* at = row + fill.x;
        if (fill.width == 2) {
            const std::uint64_t pair = fill.colour | (std::uint64_t{fill.colour} << 32);
            std::memcpy(at, &pair, sizeof pair);
        } else {
            *at = fill.colour;
        }
    }
}

void FillBatch::WriteFills() {
    if (count_ == 0) return;
    FillRow(firstRow_);
    if (contiguous_) {
        // Every column from left_ to right_ is some fill's, so the first
        // row, now done, is what every other row becomes.
        const Colour* done = firstRow_ + left_;
        const std::size_t bytes = static_cast<std::size_t>(right_ - left_) * sizeof(Colour);
        for (std::ptrdiff_t r = 1; r < rows_; ++r) std::memcpy(firstRow_ + r * stride_ + left_, done, bytes);
    } else {
        for (std::ptrdiff_t r = 1; r < rows_; ++r) FillRow(firstRow_ + r * stride_);
    }
    count_ = 0;
}

void FillBatch::FlushPending() {
    WriteFills();
    dc_ = 0;
}

}  // namespace kit::gdi
