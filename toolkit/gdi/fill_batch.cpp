/*
 * Gathers narrow fills that share a DC and a row range, then writes them together. Open finishes
 * the previous batch and records the rows and drawable columns; later fills are appended until the
 * array is full or a flush is needed. WriteFills paints the first row in call order, so later
 * fills cover earlier ones, and then either copies that row down or repeats the fills on each row.
 */
#include "toolkit/gdi/fill_batch.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "toolkit/gdi/device_context.h"

namespace kit::gdi {

constinit FillBatch FillBatch::batch_;

void FillBatch::Open(Handle hDC, const DeviceContext& dc, const raster::Box& box, const raster::Box& part, Colour c) {
    // Has to stay ahead of the assignments below, because pending fills are written through the
    // old firstRow_, stride_ and rows_.
    const raster::Target pixels = dc.Target();  // does the pending fills
    const raster::Box& drawable = *dc.DrawBox();
    dc_ = hDC;
    // The key keeps the rows as asked, while rows_ counts the clipped ones. A box of rows -5 to 9
    // clipped at 0 has ten rows to write, yet the next box asking for -5 to 9 still matches.
    top_ = box.top;
    bottom_ = box.bottom;
    clipLeft_ = drawable.left;
    clipRight_ = drawable.right;
    originX_ = pixels.originX;
    stride_ = pixels.surface->Width();
    firstRow_ = pixels.surface->Address(0, part.top + pixels.originY);
    rows_ = part.bottom - part.top;
    StartGroup(part.left + originX_, part.right - part.left, c);
}

void FillBatch::StartGroup(std::int64_t x, std::int64_t width, Colour c) {
    // Does nothing when called from Open, whose flush left count_ at 0; when Add finds the array
    // full, it empties it for reuse.
    WriteFills();
    fills_[count_++] = {static_cast<std::int32_t>(x), static_cast<std::int32_t>(width), c};
}

namespace {

template <class Fill>
void Put(Colour* row, const Fill& fill) {
    Colour* at = row + fill.x;
    if (fill.width == 2) {
        // Both halves hold the same colour, so byte order does not matter; memcpy allows an
        // address that is not 8-byte aligned.
        const std::uint64_t pair = fill.colour | (std::uint64_t{fill.colour} << 32);
        std::memcpy(at, &pair, sizeof pair);
    } else {
        *at = fill.colour;
    }
}

}  // namespace

void FillBatch::FillRow(Colour* row) const {
    for (const Fill& fill : std::span(fills_.data(), count_)) Put(row, fill);
}

bool FillBatch::FillFirstRow(std::int64_t* left, std::int64_t* right) const {
    std::int64_t from = fills_[0].x, to = from;
    bool contiguous = true;
    for (const Fill& fill : std::span(fills_.data(), count_)) {
        Put(firstRow_, fill);
        const std::int64_t end = fill.x + fill.width;
        // After fills of columns 4-5 and 6-7, to is 8: a fill at 8 touches the run, one at 9
        // leaves a gap. A gap filled later still counts, which only costs the slower path.
        if (fill.x > to || end < from) contiguous = false;
        from = std::min<std::int64_t>(from, fill.x);
        to = std::max(to, end);
    }
    *left = from;
    *right = to;
    return contiguous;
}

void FillBatch::WriteFills() {
    if (count_ == 0) return;
    std::int64_t left, right;
    if (FillFirstRow(&left, &right)) {
        // Every column from left to right is some fill's, so the first
        // row, now done, is what every other row becomes.
        const Colour* done = firstRow_ + left;
        const std::size_t bytes = static_cast<std::size_t>(right - left) * sizeof(Colour);
        for (std::ptrdiff_t r = 1; r < rows_; ++r) std::memcpy(firstRow_ + r * stride_ + left, done, bytes);
    } else {
        for (std::ptrdiff_t r = 1; r < rows_; ++r) FillRow(firstRow_ + r * stride_);
    }
    // dc_ stays set, so further fills can join the same rows.
    count_ = 0;
}

void FillBatch::FlushPending() {
    WriteFills();
    dc_ = 0;
}

}  // namespace kit::gdi
