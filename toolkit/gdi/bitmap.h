// A bitmap object's pixels.  They are reached through Pixels() alone, which
// first does the fills held back (fill_batch.h), so whoever reads them, or
// draws on them through a DC, sees every fill made before.
#pragma once

#include <memory>
#include <utility>

#include "toolkit/gdi/fill_batch.h"
#include "toolkit/raster/surface.h"

namespace kit::gdi {

class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(std::unique_ptr<Surface> pixels) : pixels_(std::move(pixels)) {}

    // Null for an object that is not a bitmap.  The address stays the same
    // for the bitmap's life: a DC it is selected into keeps it.
    Surface* Pixels() const {
        FillBatch::Instance().Flush();
        return pixels_.get();
    }

private:
    std::unique_ptr<Surface> pixels_;
};

}  // namespace kit::gdi
