// Narrow box fills held back and done row by row, as GDI batches drawing
// calls until something needs the pixels.  A box one or two pixels wide
// costs one store per row, each on a cache line of its own; many such boxes
// side by side over the same rows (a gradient's steps) cost far less done a
// whole row at a time, and less again when they leave no gap between them:
// the first row is done and copied to the others.
//
// Only memory DCs batch.  Their pixels are reached through GDI alone, and
// GDI reaches pixels only through DeviceContext::Target and Bitmap::Pixels,
// which flush first, as does anything that changes a DC's surface or clip,
// or destroys the DC.  So every reader sees every fill made before it.  A
// window's surface is also read by the window layer directly, so window DCs
// never batch.  Single-threaded, like the rest of the kit.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "toolkit/base/types.h"
#include "toolkit/raster/target.h"

namespace kit::gdi {

class DeviceContext;

class FillBatch {
public:
    // Boxes at most this many pixels wide are batched.
    static constexpr std::int64_t kMaxWidth = 2;

    static FillBatch& Instance() { return batch_; }

    // Whether a fill of `box` on `dc` joins the pending fills: same DC, same
    // rows, at most kMaxWidth wide and not empty.  Only a DC that batches is
    // ever pending, and it cannot change its bitmap or clip meanwhile.
    bool Joins(Handle dc, const raster::Box& box) const {
        return dc == dc_ && box.top == top_ && box.bottom == bottom_ &&
               static_cast<std::uint64_t>(box.right) - static_cast<std::uint64_t>(box.left) - 1 <
                   static_cast<std::uint64_t>(kMaxWidth);
    }
    // Adds the fill of columns left..right-1 of the pending rows, clipped as
    // the first of them was; `Joins` said yes.
    void Add(std::int64_t left, std::int64_t right, Colour c) {
        left = std::max(left, clipLeft_);
        right = std::min(right, clipRight_);
        if (right <= left) return;
        if (count_ == kCapacity) [[unlikely]] return StartGroup(left + originX_, right - left, c);
        fills_[count_++] = {static_cast<std::int32_t>(left + originX_), static_cast<std::int32_t>(right - left), c};
    }
    // Whether `dc` batches a fill of `part`, a non-empty box within its
    // drawable box.
    static bool Batches(bool memoryDc, const raster::Box& part) {
        return memoryDc && part.right - part.left <= kMaxWidth;
    }
    // Does the pending fills, then starts a batch on dc's rows with this
    // fill: `box` as asked (its rows are the batch's key), `part` its part
    // within the DC's drawable box, which `Batches` accepted.
    void Open(Handle hDC, const DeviceContext& dc, const raster::Box& box, const raster::Box& part, Colour c);

    // Does the pending fills.
    void Flush() {
        if (dc_) [[unlikely]] FlushPending();
    }

private:
    constexpr FillBatch() = default;
    static FillBatch batch_;

    // Does the fills so far and goes on with this one, on the same rows.
    void StartGroup(std::int64_t x, std::int64_t width, Colour c);
    // One row of the fills, in the order they were made.
    void FillRow(Colour* row) const;
    // The first row, the same way; whether the fills cover their columns
    // without a gap, from *left to *right.
    bool FillFirstRow(std::int64_t* left, std::int64_t* right) const;
    void WriteFills();
    void FlushPending();

    struct Fill {
        std::int32_t x;      // surface column
        std::int32_t width;  // 1 or 2
        Colour colour;
    };
    static constexpr std::size_t kCapacity = 1024;
    std::array<Fill, kCapacity> fills_{};
    std::size_t count_ = 0;

    // The key, while fills are pending: the DC and the rows it was asked for.
    Handle dc_ = 0;
    std::int64_t top_ = 0;
    std::int64_t bottom_ = 0;
    // The DC's drawable columns, device pixels, and its device origin.
    std::int64_t clipLeft_ = 0;
    std::int64_t clipRight_ = 0;
    std::int64_t originX_ = 0;
    // The rows within the surface: column 0 of the first, their distance
    // and count.
    Colour* firstRow_ = nullptr;
    std::ptrdiff_t stride_ = 0;
    std::ptrdiff_t rows_ = 0;
};

}  // namespace kit::gdi
